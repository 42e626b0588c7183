#include "tools/brevlin-plan/order_prices_file.h"

#include "utils/errors.h"

namespace brevlin::plan {

OrderPrices ReadOrderPrices(const std::string& path, char) {
  throw Error("Price lists are not read yet: " + path);
}

}  // namespace brevlin::plan
