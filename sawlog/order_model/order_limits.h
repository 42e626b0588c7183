#pragma once
// How large an order is planned: past these the planning's time and the solver's memory would
// outgrow a desktop machine (docs/order-model.md tells the figures they were measured from).

#include <cstddef>
#include <cstdint>

#include "utils/errors.h"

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

}  // namespace brevlin
