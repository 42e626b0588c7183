#pragma once
// The Scribner Decimal C log rule of the US Forest Service.

#include <optional>
#include <vector>

namespace brevlin {

// The table's smallest diameter class; its largest is kLargestDiameterClass (120 inches).
inline constexpr int kScribnerSmallestDiameter = 6;

// Board feet of a log by the Scribner Decimal C table: the table's value in tens of board feet,
// times 10. nullopt for a diameter class outside 6 to 120 inches. Throws InputRefused for a
// length outside 1 to 40 feet.
//   16 in x 16 ft -> 160    10 in x 12 ft -> 30    6 in x 16 ft -> 20    5 in x 16 ft -> nullopt
std::optional<int> ScribnerDecimalCBoardFeet(int diameterClass, int lengthFeet);

// The longest segment the Forest Service scales a log in: 20 feet east of the Rockies, 40 feet
// in the west (FSH 2409.11, ch. 10, 17.11).
inline constexpr int kEastScribnerSegmentFeet = 20;
inline constexpr int kWestScribnerSegmentFeet = 40;

// The segments a log of lengthFeet (1 or more) is scaled in, the longest maxSegmentFeet (even, 2
// or more), from the small end: the fewest that are not longer, as nearly equal as can be in even
// feet, the longer toward the butt; an odd foot goes to the segment nearest the butt that stays
// within maxSegmentFeet. One segment for a log not longer.
//   (22, 20) -> {10, 12}    (42, 20) -> {14, 14, 14}    (44, 20) -> {14, 14, 16}
//   (42, 40) -> {20, 22}    (16, 20) -> {16}
std::vector<int> ScribnerSegmentFeet(int lengthFeet, int maxSegmentFeet);

}  // namespace brevlin
