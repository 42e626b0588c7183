#include "sawlog/log_rules/log_measure.h"

#include "utils/errors.h"

namespace brevlin {

namespace {
constexpr const char* kLengthRefused = "The log length must be a whole number of feet from 1 to 40";
}  // namespace

std::optional<int> DiameterClass(Extended diameterInches) {
  const Extended half(0.5L);
  if (!(diameterInches > half) || diameterInches > Extended::FromInt(kLargestDiameterClass) + half)
    return std::nullopt;
  // The fraction d - trunc(d) is exact, so an exact half is recognised as one.
  const std::int64_t whole = Trunc64(diameterInches);
  const bool roundsUp = diameterInches - Extended::FromInt(whole) > half;
  return static_cast<int>(roundsUp ? whole + 1 : whole);
}

void CheckLogLength(int lengthFeet) {
  if (lengthFeet < kShortestLogFeet || lengthFeet > kLongestLogFeet)
    throw InputRefused(kLengthRefused);
}

int WholeLogLength(Extended lengthFeet) {
  if (lengthFeet < Extended::FromInt(kShortestLogFeet) ||
      lengthFeet > Extended::FromInt(kLongestLogFeet))
    throw InputRefused(kLengthRefused);
  const std::int64_t whole = Trunc64(lengthFeet);
  if (!(Extended::FromInt(whole) == lengthFeet))
    throw InputRefused(kLengthRefused);
  return static_cast<int>(whole);
}

}  // namespace brevlin
