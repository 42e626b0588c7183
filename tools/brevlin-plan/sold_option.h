#pragma once
// --saw-for, --species, --moisture and --saw-for-dry: the product sawn for and how its boards
// dry, from the sizes and species tables kept beside the price list.

#include <optional>
#include <string>

#include "mainform/cases/case_file_place.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/sizes/dry_size.h"
#include "sawlog/sizes/sold_boards.h"
#include "sawlog/sizes/sold_choice.h"
#include "sawlog/sizes/sold_lines.h"
#include "sawlog/sizes/sold_sizes.h"
#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// The sizes and species files of the run: beside the --prices file, else beside the one kept
// beside the window's case file (`cases`).
std::string SizesFilePath(const PlanOptions& options, const CaseFilePlace& cases);
std::string SpeciesFilePath(const PlanOptions& options, const CaseFilePlace& cases);

using brevlin::SoldChoice;

// The choices the options make. Throws InputRefused for a sold thickness the sizes table does
// not name and a species the species table does not, and the tables' errors (ReadError,
// SizesError, SpeciesError).
SoldChoice ChosenSold(const PlanOptions& options, const CaseFilePlace& cases);

// The sizes table the best pattern saws the price list's quarters by; nullopt when the list
// writes no thickness in quarters (nothing is read then). Throws as LoadSizesTable.
std::optional<SizesTable> SizesForPrices(const PlanOptions& options, const CaseFilePlace& cases,
                                         const std::optional<PriceList>& prices);

// --saw-for-dry: the green thickness up to the next thousandth, "Saw 1.095 in green for 1 in
// dry: red-oak (Northern red oak) at 8%, 0.0625 in planed off". Throws as ChosenSold.
std::string SawForDryLine(const PlanOptions& options, const CaseFilePlace& cases);

// The lines --yield adds for a choice, after the value.
using brevlin::SoldLines;

}  // namespace brevlin::plan
