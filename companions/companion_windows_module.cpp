// The entry of brevlin-companions.so, the windows beside the main window and printing, which the
// window loads at their first use (mainform/companion_windows.h).

#include "companions/cut_sheet/cut_sheet_print.h"
#include "companions/log_list/log_list_window.h"
#include "companions/log_yield/log_yield_view.h"
#include "mainform/companion_windows.h"

namespace brevlin {

namespace {

class LoadedCompanions final : public CompanionWindows {
 public:
  QWidget* NewLogYieldView(MainWindowLink& link) const override { return new LogYieldView(link); }
  QWidget* NewLogListWindow(MainWindowLink& link) const override { return new LogListWindow(link); }
  void PrintCutSheet(QWidget* window, const CutSheet& sheet,
                     const std::vector<KeptFile>& kept) const override {
    brevlin::PrintCutSheet(window, sheet, kept);
  }
};

}  // namespace

}  // namespace brevlin

extern "C" __attribute__((visibility("default"))) const brevlin::CompanionWindows&
BrevlinCompanionWindows() {
  static const brevlin::LoadedCompanions companions;
  return companions;
}
