#pragma once
// Piles and orders for the order's tests.

#include <string>
#include <vector>

#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/order/order_line.h"
#include "sawlog/order_model/order_problem.h"

namespace brevlin::test {

// A log of the pile: its diameter and length; the other inputs the window's start values with a
// 1/8-inch kerf.
LogListEntry PileLog(std::int64_t line, const std::string& name, const std::string& diameter,
                     int lengthFeet);

OrderLine PiecesLine(std::int64_t line, long double thickness, long double leastWidth,
                     int lengthFeet, long double pieces, long double perPiece);
OrderLine BoardFeetLine(std::int64_t line, long double thickness, long double leastWidth,
                        int lengthFeet, long double boardFeet, long double perBoardFoot);

// Planned on one thread, the window's image size and decimal text, cant widths 2 inches apart.
OrderSettings SmallSettings(OrderGoal goal = OrderGoal::Margin);

}  // namespace brevlin::test
