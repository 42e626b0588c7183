#include "mainform/main_window_link.h"

#include "mainform/cases/case_file_place.h"
#include "mainform/model/metric_inputs.h"
#include "sawlog/prices/price_file_place.h"

namespace brevlin {

MainWindowLink::~MainWindowLink() = default;

std::vector<KeptFile> MainWindowLink::KeptFiles() const {
  std::vector<KeptFile> kept;
  // Without the program's folder the window keeps no case file (its saves refuse to start).
  if (!ProgramFolder().empty())
    kept = KeptFilesOf(ChooseCaseFile(ProgramFolder(), ConfigFolder()));
  if (!openLogList_.empty())
    kept.push_back({kLogListKept, openLogList_});
  return kept;
}

std::string MainWindowLink::ShownLogLength() const {
  return SwitchedText(LogLength(), Units::Inches, ShownUnits(), Quantity::LogLength,
                      DecimalSeparator());
}

void MainWindowLink::SetShownLogLength(const std::string& text) {
  SetLogLength(ShownUnits() == Units::Millimetres
                   ? FeetLogInputsOf({text, ""}, DecimalSeparator()).length
                   : text);
}

}  // namespace brevlin
