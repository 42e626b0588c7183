#include "companions/log_list/order_fill.h"

#include <chrono>
#include <new>
#include <optional>
#include <utility>

#include "sawlog/order/order_file.h"
#include "sawlog/order/order_quarters.h"
#include "sawlog/order_model/order_limits.h"
#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"
#include "sawlog/prices/price_list.h"
#include "utils/stop_check.h"

namespace brevlin {

FilledOrder FillOrder(const OrderFillRequest& request, const std::vector<LogListEntry>& pile,
                      std::stop_token stop) {
  const StopCheck limit(
      stop, StopCheck::Clock::now() + std::chrono::duration_cast<StopCheck::Clock::duration>(
                                          std::chrono::duration<double>(request.timeLimitSeconds)));
  Order order = request.order ? *request.order
                              : ReadOrderFile(request.orderFile, request.decimalSeparator,
                                              InputPipes::Refused);
  // Lines in quarters are sawn as the sizes table beside the price list says, as the tool saws
  // them.
  if (WritesQuarters(order))
    SawQuartersBy(order, request.priceFile.empty()
                             ? SizesTable::Defaults()
                             : LoadSizesTable(SizesFileBeside(request.priceFile)));
  // Kept while the problem is made: the order's prices point into it.
  std::optional<PriceList> priceList = LoadPriceList(request.priceFile);
  std::optional<OrderPrices> prices;
  if (priceList)
    prices = OrderPricesOf(*priceList);
  if (limit.StopRequested())
    throw Stopped();
  OrderSettings settings;
  settings.plan = request.plan;
  settings.goal = request.goal;
  settings.stop = limit;
  try {
    OrderProblem problem = MakeOrderProblem(order, pile, prices, settings);
    SolveSettings solve;
    solve.timeLimitSeconds = limit.SecondsLeft().value_or(request.timeLimitSeconds);
    solve.stop = stop;
    OrderSolution solution = SolveOrder(problem, solve);
    if (limit.StopRequested())
      throw Stopped();
    prices.reset();  // it points into the price list, which moves
    return {std::move(problem), std::move(solution), std::move(priceList), order.warnings,
            request.timeLimitSeconds};
  } catch (const std::bad_alloc&) {
    throw Error(std::string(kOrderOutOfMemory) + ": " + kSmallerOrderAdvice);
  }
}

}  // namespace brevlin
