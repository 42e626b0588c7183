#include "sawlog/log_rules/log_measure.h"

namespace brevlin {

std::optional<int> DiameterClass(Extended diameterInches) {
  const Extended half(0.5L);
  if (!(diameterInches > half) || diameterInches > Extended::FromInt(kLargestDiameterClass) + half)
    return std::nullopt;
  // The fraction d - trunc(d) is exact, so an exact half is recognised as one.
  const std::int64_t whole = Trunc64(diameterInches);
  const bool roundsUp = diameterInches - Extended::FromInt(whole) > half;
  return static_cast<int>(roundsUp ? whole + 1 : whole);
}

}  // namespace brevlin
