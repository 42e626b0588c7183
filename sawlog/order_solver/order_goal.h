#pragma once
// The goals' aims, in the order each is solved: every aim after the first is solved with the
// ones before it held at what the plan found reached. The only place the goals differ in how
// the order is solved.

#include <vector>

#include "sawlog/order_model/order_answer.h"
#include "sawlog/order_model/order_problem.h"

namespace brevlin {

enum class OrderAim {
  Fill,        // the most of the order filled (OrderTotals::fill)
  FewestLogs,  // the fewest logs sawn
  Margin,      // the most margin
};

// Fill: Fill, then Margin. Margin: Margin. FewestLogs: Fill, FewestLogs, then Margin.
std::vector<OrderAim> AimsOf(OrderGoal goal);

// What an aim held at a plan holds: its fill, its logs sawn, or its margin.
struct OrderHold {
  OrderAim aim = OrderAim::Fill;
  Extended value;
};
OrderHold HoldOf(OrderAim aim, const OrderTotals& totals);

// The relative gap at which the aim counts as proved: the fill and the logs exactly (within
// the solver's rounding), the margin within `marginGap`.
double AimGap(OrderAim aim, double marginGap);

}  // namespace brevlin
