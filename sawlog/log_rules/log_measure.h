#pragma once
// The two measures a log rule reads: the small end's diameter class and the length in feet.

#include <optional>

#include "utils/extended.h"

namespace brevlin {

// The largest diameter class the rules here scale: the Forest Service's tables end at 120 inches.
inline constexpr int kLargestDiameterClass = 120;
inline constexpr int kShortestLogFeet = 1;
inline constexpr int kLongestLogFeet = 40;

// The whole-inch diameter class of a small-end diameter inside bark, as scalers record it: the
// nearest inch, an exact half going to the inch below. nullopt for a diameter that has no class
// from 1 to kLargestDiameterClass (up to 0.5 inch, negative, or above 120.5 inches).
//   15.5 -> 15    15.51 -> 16    0.5 -> nullopt    120.5 -> 120    120.51 -> nullopt
std::optional<int> DiameterClass(Extended diameterInches);

// Throws InputRefused ("The log length must be a whole number of feet from 1 to 40") unless
// lengthFeet lies from kShortestLogFeet to kLongestLogFeet.
void CheckLogLength(int lengthFeet);

// The same check for a length held as a number: returns it as whole feet, or throws InputRefused
// with the same text for a fraction of a foot or a length outside 1 to 40 feet.
//   8 -> 8    8.5 -> throws    0 -> throws    41 -> throws
int WholeLogLength(Extended lengthFeet);

}  // namespace brevlin
