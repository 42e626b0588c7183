#pragma once
// One line of an order: so many pieces, or so many board feet, of boards of one thickness, at
// least so wide and so long, with the price the buyer pays, if the order says.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "utils/extended.h"

namespace brevlin {

// How a line's quantity is counted.
enum class OrderUnit { Pieces, BoardFeet };

// How the line's own price is given.
enum class OrderPriceUnit { PerPiece, PerBoardFoot };

struct OrderPrice {
  OrderPriceUnit unit = OrderPriceUnit::PerPiece;
  Extended amount;  // 0 or more
};

struct OrderLine {
  std::int64_t line = 0;  // the line of the order file it stands on; the file's first is 1
  Extended thickness;     // inches, above 0
  Extended leastWidth;    // inches, 0 or more
  int lengthFeet = 0;     // whole feet, kShortestLogFeet to kLongestLogFeet
  OrderUnit unit = OrderUnit::Pieces;
  Extended quantity;  // pieces (a whole number from 1) or board feet (above 0)
  std::optional<OrderPrice> price;
  // How much a whole line filled weighs against the others' in how much of the order is filled;
  // above 0.
  Extended priority = Extended(1);
  bool inQuarters = false;  // the thickness was written in quarters, as lumber is sold ("4/4")
  // The thickness a line in quarters is sawn at, as the sizes table saws it; nullopt: its own.
  std::optional<Extended> sawnThickness = std::nullopt;

  // The board thickness that fills the line.
  Extended SawnThickness() const { return sawnThickness.value_or(thickness); }
};

struct Order {
  std::vector<OrderLine> lines;       // in file order, at least one
  std::vector<std::string> warnings;  // about the header (the unknown columns ignored)
};

}  // namespace brevlin
