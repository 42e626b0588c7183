#pragma once
// The Scribner Decimal C log rule of the US Forest Service.

#include <optional>

namespace brevlin {

// The table's smallest diameter class; its largest is kLargestDiameterClass (120 inches).
inline constexpr int kScribnerSmallestDiameter = 6;

// Board feet of a log by the Scribner Decimal C table: the table's value in tens of board feet,
// times 10. nullopt for a diameter class outside 6 to 120 inches. Throws InputRefused for a
// length outside 1 to 40 feet.
//   16 in x 16 ft -> 160    10 in x 12 ft -> 30    6 in x 16 ft -> 20    5 in x 16 ft -> nullopt
std::optional<int> ScribnerDecimalCBoardFeet(int diameterClass, int lengthFeet);

}  // namespace brevlin
