#pragma once
// A stored case's product and drying (SawFor, Species, Moisture), taken as loading the case into
// the window takes them, where the options name none.

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_file_place.h"
#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// With --case and --yield, --json, --pdf or --logs, fills the options' product from the case where
// --saw-for is not given and the board thickness planned (`inputs`, the case's with the options'
// texts) is the product's sawn thickness, as the window keeps the choice only then; and the species
// and moisture where
// --species is not given. Throws InputRefused for a product or a species the tables lack and a
// species without a moisture content, and the tables' errors, as the window does.
void TakeCaseSold(PlanOptions& options, const CaseInputs& inputs, const CaseFilePlace& cases,
                  char decimalSeparator);

}  // namespace brevlin::plan
