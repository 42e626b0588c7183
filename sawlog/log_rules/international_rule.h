#pragma once
// The International log rule, for a 1/4-inch and a 1/8-inch saw kerf.

#include <optional>

#include "utils/extended.h"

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

// The two rules with the taper the sawyer measured: the sections grow by taperPer4Feet inches of
// diameter (4 (dl - ds) / L for the large end dl) in place of the rule's 1/2 inch, worked in
// checked extended arithmetic and rounded as above. nullopt where the rule gives none, or for a
// taper so large the sum leaves the range of board feet a log can have.
//   12 in x 16 ft at 1 in per 4 ft -> 110 (1/4 inch)    at 1/2 in -> 95
std::optional<int> InternationalQuarterInchTaperedBoardFeet(int diameterClass, int lengthFeet,
                                                            Extended taperPer4Feet);
std::optional<int> InternationalEighthInchTaperedBoardFeet(int diameterClass, int lengthFeet,
                                                           Extended taperPer4Feet);

}  // namespace brevlin
