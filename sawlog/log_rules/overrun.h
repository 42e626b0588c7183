#pragma once
// How far a sawn tally runs over (or under) a log's scale.

#include <cstdint>
#include <optional>

#include "utils/extended.h"

namespace brevlin {

// The overrun in percent: (tally - scale) / scale x 100, in checked extended arithmetic. nullopt
// when the rule gives no scale or a scale of 0 board feet, where no ratio exists.
//   tally 200, scale 160 -> 25    tally 120, scale 160 -> -25    scale 0 -> nullopt
std::optional<Extended> OverrunPercent(Extended tallyBoardFeet,
                                       std::optional<std::int64_t> scaleBoardFeet);

}  // namespace brevlin
