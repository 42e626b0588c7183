#pragma once
// Bounds on what a price list or an order may be given: far above any sale or board, so a larger
// number is surely a slip, and low enough that every value of a log stays a number each output
// writes in full.

namespace brevlin {

// The most a price may be: a board foot's, a piece's, the cant's, a thousand board feet of logs.
inline constexpr long double kMostPrice = 1e9L;
// The most inches a board thickness or a width class may be.
inline constexpr long double kMostBoardInches = 1000.0L;

}  // namespace brevlin
