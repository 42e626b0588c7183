#pragma once
// The order filled from the log list's rows, as the window's worker runs it.

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_list/log_result.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"
#include "sawlog/prices/price_list.h"

namespace brevlin {

struct OrderFillRequest {
  std::string orderFile;       // the order file's path in the file system's bytes
  std::optional<Order> order;  // an order typed in the window, filled instead of a file
  std::string priceFile;  // the price list read when it is there; the order is in board feet else
  char decimalSeparator = '.';
  LogPlanSettings plan;
  OrderGoal goal = OrderGoal::Fill;
  double timeLimitSeconds = 60;  // the planning's and the solver's, so the job ends within this
};

// Everything the order's view shows and writes is made from the problem and its solution.
struct FilledOrder {
  OrderProblem problem;
  OrderSolution solution;
  std::optional<PriceList> prices;    // the price list the order was priced at, for the sheets
  std::vector<std::string> warnings;  // the order file's, such as a column it ignores
  double timeLimitSeconds = 60;       // the solve's
};

// Reads the order and the price list, plans the pile's candidates and solves, until `stop` asks
// it to stop: then it throws Stopped (utils/stop_check.h) within a second. Throws the Error of an
// order file that cannot be read (every bad line as "Line N: ..."), of a price list that cannot
// be read, of an order the price list cannot price, of an order too large (order_limits.h) or
// not planned within the time limit, and of the solver out of memory.
FilledOrder FillOrder(const OrderFillRequest& request, const std::vector<LogListEntry>& pile,
                      std::stop_token stop);

}  // namespace brevlin
