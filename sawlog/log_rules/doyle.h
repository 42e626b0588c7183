#pragma once
// The Doyle log rule.

#include <optional>

namespace brevlin {

// The smallest diameter class Doyle scales: below it the 4-inch slab allowance leaves next to
// nothing, and below 4 inches the formula would grow again.
inline constexpr int kDoyleSmallestDiameter = 6;

// Board feet of a log by Doyle: (D - 4)^2 x L / 16, D the diameter class (inches, small end inside
// bark) and L the length in feet, rounded to the nearest board foot, a half upward, as the
// published tables are. nullopt below kDoyleSmallestDiameter or above kLargestDiameterClass.
// Throws InputRefused for a length outside 1 to 40 feet.
//   16 in x 16 ft -> 144    10 in x 10 ft -> 23 (22.5)    5 in x 16 ft -> nullopt
std::optional<int> DoyleBoardFeet(int diameterClass, int lengthFeet);

}  // namespace brevlin
