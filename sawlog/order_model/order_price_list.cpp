#include "sawlog/order_model/order_price_list.h"

#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/yield/metric_yield.h"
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
  p.logCost = [&prices](const LogPlan& plan, const LogYield& log) {
    const std::optional<Extended> cost = MetricRule(prices.Log().Rule)
                                             ? MetricLogCost(MetricYieldOf(plan), prices.Log())
                                             : prices.LogCost(log.Scale);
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
