#include "sawlog/order/order_quarters.h"

#include <algorithm>

namespace brevlin {

bool WritesQuarters(const Order& order) {
  return std::any_of(order.lines.begin(), order.lines.end(),
                     [](const OrderLine& line) { return line.inQuarters; });
}

void SawQuartersBy(Order& order, const SizesTable& sizes) {
  for (OrderLine& line : order.lines)
    if (line.inQuarters)
      if (const SoldSize* size = sizes.Find(WrittenThickness{line.thickness, true}))
        line.sawnThickness = size->sawn.inches;
}

}  // namespace brevlin
