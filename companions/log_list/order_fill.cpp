#include "companions/log_list/order_fill.h"

#include <optional>

#include "sawlog/order/order_file.h"
#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"
#include "sawlog/prices/price_list.h"

namespace brevlin {

FilledOrder FillOrder(const OrderFillRequest& request, const std::vector<LogListEntry>& pile,
                      const std::function<void()>& stopIfCancelled,
                      const std::function<bool()>& cancelled) {
  const Order order = ReadOrderFile(request.orderFile, request.decimalSeparator);
  // Kept while the problem is made: the order's prices point into it.
  const std::optional<PriceList> priceList = LoadPriceList(request.priceFile);
  std::optional<OrderPrices> prices;
  if (priceList)
    prices = OrderPricesOf(*priceList);
  stopIfCancelled();
  OrderSettings settings;
  settings.plan = request.plan;
  settings.goal = request.goal;
  const OrderProblem problem = MakeOrderProblem(order, pile, prices, settings);
  stopIfCancelled();
  SolveSettings solve;
  solve.timeLimitSeconds = request.timeLimitSeconds;
  solve.cancelled = cancelled;
  const OrderSolution solution = SolveOrder(problem, solve);
  stopIfCancelled();
  return {MakeOrderTables(problem, solution), order.warnings};
}

}  // namespace brevlin
