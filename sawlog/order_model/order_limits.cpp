#include "sawlog/order_model/order_limits.h"

#include <algorithm>
#include <string>
#include <vector>

#include "sawlog/order/order_error.h"

namespace brevlin {

namespace {

std::string TooLarge(const std::string& figures) {
  return "The order's program would be too large to solve: " + figures + "; " + kSmallerOrderAdvice;
}

}  // namespace

void CheckOrderSize(const Order& order, const std::optional<OrderPrices>& prices) {
  if (order.lines.size() > kMostOrderLines)
    throw OrderError("The order has " + std::to_string(order.lines.size()) +
                     " lines, more than the " + std::to_string(kMostOrderLines) +
                     " one order may have: split it into smaller orders");
  std::vector<Extended> all;
  for (const OrderLine& line : order.lines)
    all.push_back(line.SawnThickness());
  if (prices)
    all.insert(all.end(), prices->thicknesses.begin(), prices->thicknesses.end());
  std::sort(all.begin(), all.end());
  const auto distinct = std::unique(all.begin(), all.end()) - all.begin();
  if (static_cast<std::size_t>(distinct) > kMostOrderThicknesses)
    throw OrderError("The order and the price list name " + std::to_string(distinct) +
                     " board thicknesses, more than the " + std::to_string(kMostOrderThicknesses) +
                     " tried on each log: order fewer thicknesses, or price fewer");
}

void VariableBudget::Add(std::int64_t variables) {
  const std::int64_t total = variables_ += variables;
  const std::size_t planned = ++planned_;
  if (total > most_)
    throw OrderTooLarge(TooLarge(std::to_string(planned) + " of the pile's " +
                                 std::to_string(logs_) + " logs already give it " +
                                 std::to_string(total) + " variables, more than the " +
                                 std::to_string(most_) + " it may have"));
}

void VariableBudget::CheckLog(std::int64_t variables, std::int64_t line) const {
  if (variables > most_)
    throw OrderTooLarge(TooLarge("the log of line " + std::to_string(line) +
                                 " alone gives more than " + std::to_string(most_) + " variables"));
}

TimeLimitReached VariableBudget::OutOfTime() const {
  return TimeLimitReached("The time limit came before the pile's patterns were planned (" +
                          std::to_string(planned_) + " of " + std::to_string(logs_) +
                          " logs): give it more time, or fill the order from a smaller pile, "
                          "with fewer thicknesses or a larger cant width step");
}

}  // namespace brevlin
