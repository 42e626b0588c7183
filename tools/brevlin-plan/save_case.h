#pragma once

#include <string>

#include "mainform/cases/case_file_place.h"
#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// --save-case NAME: stores the inputs the options give (the window's start texts and format
// for those left out) as case NAME in the case file `place` gives, as "Save this case" stores
// them, replacing a case of that name without asking; the start texts are written with the
// decimal separator. What the user should know of a save that went through (CaseFile::Notice)
// goes to standard error. Throws InputRefused with the window's text for a name it refuses,
// WriteError when the file cannot be written.
void SaveCase(const PlanOptions& options, const CaseFilePlace& place, char separator);

}  // namespace brevlin::plan
