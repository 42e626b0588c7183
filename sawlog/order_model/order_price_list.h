#pragma once

#include "sawlog/order_model/order_prices.h"
#include "sawlog/prices/price_list.h"

namespace brevlin {

// The price list as the order's model asks it. The list must outlive what this gives. A log
// the list's rule gives no scale has no known cost: its patterns throw InputRefused.
OrderPrices OrderPricesOf(const PriceList& prices);

}  // namespace brevlin
