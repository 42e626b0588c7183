#pragma once
// What the pile could give each order line if it were the only line.

#include <cstddef>
#include <vector>

#include "sawlog/order_model/order_problem.h"

namespace brevlin {

// The lines (indices) the pile cannot fill whatever is sawn: even with every log sawn the way
// that gives the line most, and every board that fits it given to it, the line stays short.
// Worked out exactly: a line alone is filled log by log.
std::vector<std::size_t> LinesThePileCannotFill(const OrderProblem& problem);

}  // namespace brevlin
