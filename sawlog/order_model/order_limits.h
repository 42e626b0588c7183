#pragma once
// How large an order is planned: past these the planning's time and the solver's memory would
// outgrow a desktop machine (docs/order-model.md tells the figures they were measured from).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "sawlog/order/order_line.h"
#include "sawlog/order_model/order_prices.h"
#include "utils/errors.h"
#include "utils/stop_check.h"

namespace brevlin {

// Order lines of one order.
inline constexpr std::size_t kMostOrderLines = 200;
// Board thicknesses tried on each log: the order's and the price list's, each counted once.
inline constexpr std::size_t kMostOrderThicknesses = 50;
// Variables of the solver's program; GLPK holds about a kilobyte for each while it solves.
inline constexpr std::int64_t kMostOrderVariables = 1'000'000;

// What to do about an order too large for the limits or for the memory there is.
inline constexpr char kSmallerOrderAdvice[] =
    "fill the order from a smaller pile, or with fewer lines or thicknesses, or a larger cant "
    "width step";
inline constexpr char kOrderOutOfMemory[] = "Not enough memory to fill the order";

// The order's program would not fit within kMostOrderVariables; the text gives both figures.
class OrderTooLarge : public Error {
 public:
  using Error::Error;
};

// Refuses (OrderError) an order of more than kMostOrderLines lines, or more than
// kMostOrderThicknesses thicknesses of its own and the price list's, each counted once (in
// n log n: a price list may name tens of thousands).
void CheckOrderSize(const Order& order, const std::optional<OrderPrices>& prices);

// The program's variables counted as the logs are planned, on any thread, to stop as soon as
// they pass `most`.
class VariableBudget {
 public:
  VariableBudget(std::size_t logs, std::int64_t most) : logs_(logs), most_(most) {}

  // Adds a planned log's variables; throws OrderTooLarge, with the figures, past the most.
  void Add(std::int64_t variables);
  // One log's patterns, before they are pruned, may not alone pass the most either.
  void CheckLog(std::int64_t variables, std::int64_t line) const;
  // The planning ran out of time: how far it came.
  TimeLimitReached OutOfTime() const;

 private:
  std::size_t logs_;
  std::int64_t most_;
  std::atomic<std::int64_t> variables_{0};
  std::atomic<std::size_t> planned_{0};
};

}  // namespace brevlin
