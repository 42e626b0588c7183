#include "tools/brevlin-plan/save_case.h"

#include <iostream>

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_save.h"
#include "mainform/model/metric_inputs.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/errors.h"

namespace brevlin::plan {

namespace {

// What --save-case stores: in millimetres the texts as typed, with the metric start values for
// the others, so that the case says its units.
CaseInputs SavedInputs(const PlanOptions& options, const std::string& caseFilePath,
                       char separator) {
  if (options.units != Units::Millimetres)
    return ChosenInputs(options, caseFilePath, separator);
  CaseInputs inputs;
  inputs.Texts = MetricStartInputs();
  for (const InputOption& option : options.inputOptions)
    inputs.Texts.*option.box = option.text;
  if (options.itemIndex)
    inputs.TextFormat = *options.itemIndex;
  inputs.TextUnits = Units::Millimetres;
  return inputs;
}

}  // namespace

void SaveCase(const PlanOptions& options, const CaseFilePlace& place, char separator) {
  const std::string& name = *options.saveCase;
  const CaseNameCheck check = CheckCaseName(name, true);
  if (!check.Accepted)
    throw InputRefused(check.Message);
  CaseFile cases(place);
  cases.Save(name, SavedInputs(options, place.Read, separator));
  if (!cases.Notice().empty())
    std::cerr << TerminalText(cases.Notice()) << '\n';
}

}  // namespace brevlin::plan
