/*
 * Turns a goal into its ordered list of aims, reads from a plan's totals the value at which an aim
 * is held, and gives each aim's proof gap.
 */
#include "sawlog/order_solver/order_goal.h"

namespace brevlin {

namespace {

// Below what any two plans' fill differ by, above the solver's double rounding.
constexpr double kExactGap = 1e-9;

}  // namespace

std::vector<OrderAim> AimsOf(OrderGoal goal) {
  switch (goal) {
    case OrderGoal::Fill:
      return {OrderAim::Fill, OrderAim::Margin};
    case OrderGoal::FewestLogs:
      return {OrderAim::Fill, OrderAim::FewestLogs, OrderAim::Margin};
    case OrderGoal::Margin:
      break;
  }
  // Margin leaves the switch to end here, so a value outside the enum is also solved for margin
  // alone.
  return {OrderAim::Margin};
}

OrderHold HoldOf(OrderAim aim, const OrderTotals& totals) {
  switch (aim) {
    case OrderAim::Fill:
      return {aim, totals.fill};
    case OrderAim::FewestLogs:
      return {aim, Extended::FromInt(totals.logsSawn)};
    case OrderAim::Margin:
      break;
  }
  return {aim, totals.Margin()};
}

double AimGap(OrderAim aim, double marginGap) {
  return aim == OrderAim::Margin ? marginGap : kExactGap;
}

}  // namespace brevlin
