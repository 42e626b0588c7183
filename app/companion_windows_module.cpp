// The entry of brevlin-companions.so, the windows beside the main window and printing, which the
// window loads at their first use (mainform/companion_windows.h).

#include "mainform/companion_windows.h"
#include "mainform/cut_sheet_print.h"
#include "mainform/log_list_window.h"
#include "mainform/log_yield_view.h"

namespace brevlin {

namespace {

class LoadedCompanions final : public CompanionWindows {
 public:
  LogYieldView* NewLogYieldView(MainWindowLink& link) const override {
    return new LogYieldView(link);
  }
  LogListWindow* NewLogListWindow(MainWindowLink& link) const override {
    return new LogListWindow(link);
  }
  void PrintCutSheet(QWidget* window, const CutSheet& sheet) const override {
    brevlin::PrintCutSheet(window, sheet);
  }
};

}  // namespace

}  // namespace brevlin

extern "C" __attribute__((visibility("default"))) const brevlin::CompanionWindows&
BrevlinCompanionWindows() {
  static const brevlin::LoadedCompanions companions;
  return companions;
}
