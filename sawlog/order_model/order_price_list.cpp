#include "sawlog/order_model/order_price_list.h"

#include "sawlog/prices/plan_value.h"
#include "utils/errors.h"

namespace brevlin {

OrderPrices OrderPricesOf(const PriceList& prices) {
  OrderPrices p;
  p.board = [&prices](Extended thickness, Extended width, int lengthFeet) {
    return prices.BoardValue(thickness, width, Extended::FromInt(lengthFeet));
  };
  p.cant = [&prices](const CantYield& cant, int lengthFeet) {
    return prices.CantValue(cant, Extended::FromInt(lengthFeet));
  };
  p.logCost = [&prices](const LogYield& log) {
    const std::optional<Extended> cost = prices.LogCost(log.Scale);
    if (!cost && MetricRule(prices.Log().Rule))
      throw InputRefused("The price list's log rule (" + LogRuleName(prices.Log().Rule) +
                         ") is a metric scale, which an order does not yet buy its logs by: give "
                         "the log row an inch rule");
    if (!cost)
      throw InputRefused("The price list's log rule (" + LogRuleName(prices.Log().Rule) +
                         ") gives this log no scale, so its cost is not known");
    return *cost;
  };
  p.thicknesses = prices.Thicknesses();
  p.narrowestCant = prices.NarrowestPricedCant();
  p.trim = ValuerAt(prices);
  return p;
}

}  // namespace brevlin
