#pragma once
// An order's lines in quarters sawn as the sizes table saws them, for the tool and the window
// alike.

#include "sawlog/order/order_line.h"
#include "sawlog/sizes/sold_sizes.h"

namespace brevlin {

// Whether a line of the order is written in quarters ("8/4"): only such an order reads the
// sizes table.
bool WritesQuarters(const Order& order);

// Each line in quarters that the table names is sawn at its sawn thickness (and still counted at
// its own): 8/4 sawn 2.125 by the defaults. A line the table does not name is sawn as written.
void SawQuartersBy(Order& order, const SizesTable& sizes);

}  // namespace brevlin
