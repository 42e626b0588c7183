#include "sawlog/log_rules/overrun.h"

namespace brevlin {

std::optional<Extended> OverrunPercent(Extended tallyBoardFeet,
                                       std::optional<std::int64_t> scaleBoardFeet) {
  if (!scaleBoardFeet || *scaleBoardFeet == 0)
    return std::nullopt;
  const Extended scale = Extended::FromInt(*scaleBoardFeet);
  return (tallyBoardFeet - scale) / scale * Extended::FromInt(100);
}

}  // namespace brevlin
