#pragma once
// The board foot: a piece one inch thick, twelve wide and a foot long.

#include "utils/extended.h"

namespace brevlin {

// thickness (in) x width (in) x length (ft) / 12, as ((T x W) x L) / 12 in checked extended
// arithmetic.
//   BoardFeet(1, 12, 16) == 16    BoardFeet(2, 6, 8) == 8
Extended BoardFeet(Extended thicknessInches, Extended widthInches, Extended lengthFeet);

}  // namespace brevlin
