#pragma once
// The International log rule, for a 1/4-inch and a 1/8-inch saw kerf.

#include <optional>

namespace brevlin {

// The smallest diameter class the International rule scales: below about 3.2 inches its section
// formula turns negative, and the Forest Service's routine gives no volume under 4 inches.
inline constexpr int kInternationalSmallestDiameter = 4;

// Board feet of a log by the International 1/4-inch rule: the log is taken as 4-foot sections
// growing 1/2 inch in diameter each, the remaining 1 to 3 feet at the small end; each 4-foot
// section of small-end diameter d gives (0.22 d^2 - 0.71 d) x 0.904762 and the remainder its share
// of a section at the log's own diameter. The sum is rounded to the nearest 5 board feet, a half
// upward. nullopt below kInternationalSmallestDiameter or above kLargestDiameterClass. Throws
// InputRefused for a length outside 1 to 40 feet.
//   16 in x 16 ft -> 180    16 in x 10 ft -> 110    12 in x 8 ft -> 45
std::optional<int> InternationalQuarterInchBoardFeet(int diameterClass, int lengthFeet);

// The same for the original 1/8-inch rule: the sections without the 0.904762 factor, rounded to
// the nearest 5 board feet in the same way.
//   16 in x 16 ft -> 200    12 in x 8 ft -> 50
std::optional<int> InternationalEighthInchBoardFeet(int diameterClass, int lengthFeet);

}  // namespace brevlin
