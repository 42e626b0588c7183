#include "tools/brevlin-plan/save_case.h"

#include <iostream>

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_save.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/errors.h"

namespace brevlin::plan {

void SaveCase(const PlanOptions& options, const CaseFilePlace& place, char separator) {
  const std::string& name = *options.saveCase;
  const CaseNameCheck check = CheckCaseName(name, true);
  if (!check.Accepted)
    throw InputRefused(check.Message);
  CaseFile cases(place);
  cases.Save(name, ChosenInputs(options, place.Read, separator));
  if (!cases.Notice().empty())
    std::cerr << TerminalText(cases.Notice()) << '\n';
}

}  // namespace brevlin::plan
