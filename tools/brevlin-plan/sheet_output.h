#pragma once

#include <optional>

#include "sawlog/prices/price_list.h"
#include "sawlog/sizes/sold_choice.h"
#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// Writes the cut sheet of the inputs, titled with options.caseName when one was given, to
// options.pdf through the PDF module, without a display; with prices and a log length, the sheet
// tells the plan's value at them. The boards are counted and valued as sold and dried as `sold`
// says (a stored case's product and drying), with the sheet's sold and dry lines. Faces that could
// not be planned are on the sheet and on standard error; the result is the exit status: 0, or 1
// when anything could not be planned. Throws brevlin::Error when no file could be written.
int WriteCutSheetFile(const PlanOptions& options, const CaseInputs& inputs,
                      const std::optional<PriceList>& prices, const SoldChoice& sold);

}  // namespace brevlin::plan
