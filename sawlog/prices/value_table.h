#pragma once
// The value of a plan as rows of a short table, beside the yield table's rows, for the command
// line and the window's yield view alike.

#include <string>
#include <vector>

#include "sawlog/prices/plan_value.h"
#include "sawlog/yield/yield_table.h"

namespace brevlin {

// Face by face the boards' value, then the log's boards, the cant, the total, the log's cost
// ("Log cost (Doyle)") and the margin, as money with two decimals; "-" for a value missing; then,
// where the value has one, the recovery against the metric scale ("Recovery (JAS)", "95.3 %").
std::vector<YieldRow> ValueRows(const PlanValue& value, char decimalSeparator);

// "Value" and the rows aligned for a terminal, then why a value is missing, if one is.
std::vector<std::string> ValueTableLines(const PlanValue& value, char decimalSeparator);

}  // namespace brevlin
