#pragma once

#include <optional>

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_file_place.h"
#include "sawlog/prices/price_list.h"
#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// --order: fills the order options.order from the pile options.logs ("-" for standard input),
// with `current` as the values of the pile's empty cells and missing columns, at `prices`
// (none: the order in board feet, or at its own prices); writes the CSV tables or (--json) the
// document to standard output, and with --write-model the goal's first program to its file. The
// pile's bad rows, the logs that cannot be sawn and, for the goals fill and fewest-logs, the
// lines left short go to standard error. The result is the exit status: 0 when every log was
// read and planned and the order is answered, 1 when a log failed, the order or the pile cannot
// be read, the program cannot be written, or a fill goal leaves a line short.
// Lines written in quarters are sawn at the thickness the sizes table (beside the price list or
// `cases`' one) gives for them, and counted at their own.
int RunOrder(const PlanOptions& options, const CaseInputs& current,
             const std::optional<PriceList>& prices, char decimalSeparator,
             const CaseFilePlace& cases = {});

}  // namespace brevlin::plan
