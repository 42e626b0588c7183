#pragma once
// A stored case as the planner takes it: in inches.

#include "mainform/cases/case_file.h"

namespace brevlin {

// The case in inches: a case in millimetres has its six texts divided by 25.4 and its length in
// metres given in feet (InchInputsOf, FeetLogInputsOf, with `decimalSeparator`); a case in inches
// is returned as it is.
CaseInputs InchCase(const CaseInputs& stored, char decimalSeparator);

}  // namespace brevlin
