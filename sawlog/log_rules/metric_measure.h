#pragma once
// How the metric scales take a measure down to their steps.

#include <cstdint>

#include "utils/extended.h"

namespace brevlin {

// The whole number of steps in x, rounded down, where a quotient within a millionth of a step
// below a whole number counts as that number: a measure typed in millimetres reaches the scales
// through inches, and 300 mm must not come back as 29.99999 cm.
//   (35.0, 2) -> 17    (29.99999999, 1) -> 30    (29.99, 1) -> 29    (-0.5, 1) -> -1
std::int64_t FloorWithin(Extended x, Extended step);

// x rounded to the nearest thousandth, a half upward (x >= 0): a log tallied to the litre.
//   1.45472 -> 1.455    0.0005 -> 0.001
Extended RoundToThousandth(Extended x);

}  // namespace brevlin
