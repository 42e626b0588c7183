#pragma once

#include <optional>

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_file_place.h"
#include "sawlog/prices/price_list.h"
#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// --logs: plans every log of options.logs ("-" for standard input), with `current` as the values
// of empty cells and missing columns, and writes the summary CSV (to standard output or
// options.summary), the JSON document (--json) or the PDF (--pdf). Rows go out as they are
// planned. The reader's warnings, the list's error and, for --pdf, each failed log go to standard
// error. With `prices` each log is valued (the summary's value columns, the document's "value");
// with --best each log's best patterns are searched, on every core, the rows still in the list's
// order. The result is the exit status: 0 when every log was planned, 1 when any failed or the
// list could not be read to its end (then the summary has no TOTAL row), 2 for --pdf with a list
// that cannot be read twice. Throws WriteError when an output cannot be written to the end.
// `sizes` saws the thicknesses the price list writes in quarters in the search (FindBestPatterns).
// A log sawn for a product or dried (ListSold, with the tables beside the price list or `cases`'
// one) is valued at its sold thickness and carries its boards as sold and dried: the summary's
// saw_for, sold_bf, species and moisture columns, the document's "sold".
int RunLogList(const PlanOptions& options, const CaseInputs& current,
               const std::optional<PriceList>& prices, char decimalSeparator,
               const SizesTable* sizes = nullptr, const CaseFilePlace& cases = {});

}  // namespace brevlin::plan
