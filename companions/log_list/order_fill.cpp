#include "companions/log_list/order_fill.h"

#include <optional>
#include <utility>

#include "sawlog/order/order_file.h"
#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"
#include "sawlog/prices/price_list.h"

namespace brevlin {

FilledOrder FillOrder(const OrderFillRequest& request, const std::vector<LogListEntry>& pile,
                      const std::function<void()>& stopIfCancelled) {
  const Order order = request.order ? *request.order
                                    : ReadOrderFile(request.orderFile, request.decimalSeparator,
                                                    InputPipes::Refused);
  // Kept while the problem is made: the order's prices point into it.
  std::optional<PriceList> priceList = LoadPriceList(request.priceFile);
  std::optional<OrderPrices> prices;
  if (priceList)
    prices = OrderPricesOf(*priceList);
  stopIfCancelled();
  OrderSettings settings;
  settings.plan = request.plan;
  OrderProblem problem = MakeOrderProblem(order, pile, prices, settings);
  stopIfCancelled();
  SolveSettings solve;
  solve.timeLimitSeconds = request.timeLimitSeconds;
  OrderSolution solution = SolveOrder(problem, solve);
  stopIfCancelled();
  prices.reset();  // it points into the price list, which moves
  return {std::move(problem), std::move(solution), std::move(priceList), order.warnings,
          request.timeLimitSeconds};
}

}  // namespace brevlin
