#pragma once

#include <optional>
#include <string>

#include "sawlog/order_model/order_prices.h"

namespace brevlin::plan {

// The price list at path as the order's model asks it. Throws Error for a list that cannot be
// read or has bad rows.
OrderPrices ReadOrderPrices(const std::string& path, char decimalSeparator);

}  // namespace brevlin::plan
