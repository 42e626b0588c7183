#pragma once
// The one rule for a log's length in feet, read by the log rules, the plan and every input of a
// length: whole feet, as the rules' tables are made.

#include "utils/extended.h"

namespace brevlin {

inline constexpr int kShortestLogFeet = 1;
inline constexpr int kLongestLogFeet = 40;

// Throws InputRefused ("The log length must be a whole number of feet from 1 to 40") unless
// lengthFeet lies from kShortestLogFeet to kLongestLogFeet.
void CheckLogLength(int lengthFeet);

// The same check for a length held as a number: returns it as whole feet, or throws InputRefused
// with the same text for a fraction of a foot or a length outside 1 to 40 feet.
//   8 -> 8    8.5 -> throws    0 -> throws    41 -> throws
int WholeLogLength(Extended lengthFeet);

}  // namespace brevlin
