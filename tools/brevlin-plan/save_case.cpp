#include "tools/brevlin-plan/save_case.h"

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_save.h"
#include "utils/errors.h"

namespace brevlin::plan {

void SaveCase(const PlanOptions& options, const CaseFilePlace& place, char separator) {
  const std::string& name = *options.saveCase;
  const CaseNameCheck check = CheckCaseName(name, true);
  if (!check.Accepted)
    throw InputRefused(check.Message);
  CaseFile(place).Save(name, ChosenInputs(options, place.Read, separator));
}

}  // namespace brevlin::plan
