#pragma once

#include <optional>

#include "mainform/cases/case_file_place.h"
#include "sawlog/prices/price_list.h"
#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// The price list of the run: the file --prices names, which must be there, or else the one
// kept beside the window's case file (`cases`), if there is one. Throws ReadError and
// PriceListError (see LoadPriceList).
std::optional<PriceList> ChosenPrices(const PlanOptions& options, const CaseFilePlace& cases);

}  // namespace brevlin::plan
