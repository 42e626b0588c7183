// The program's own start-up, from wherever this program file lies, for a test that copies it
// into a folder of its making, with the companions' library where an installed program finds it,
// or without it. Like the program, it links the main window but not the companions' library:
//   companions_probe
// Once the main window is painted, prints whether Qt Charts and Qt Print Support are loaded
// ("at start: charts no, print no"), opens "Log yield...", prints each error box's text
// ("error: TEXT"), whether a yield view shows ("yield view: shown" or "none") and the libraries
// again ("then: charts yes, print yes"). Exits with the program's status.

#include <link.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/brevlin_app.h"
#include "mainform/tform1.h"

namespace {

bool Loaded(const char* library) {
  struct Search {
    const char* name;
    bool found;
  } search{library, false};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        s->found = s->found || std::strstr(info->dlpi_name, s->name) != nullptr;
        return 0;
      },
      &search);
  return search.found;
}

std::string Libraries() {
  return std::string("charts ") + (Loaded("libQt6Charts.so") ? "yes" : "no") + ", print " +
         (Loaded("libQt6PrintSupport.so") ? "yes" : "no");
}

brevlin::TForm1* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<brevlin::TForm1*>(widget))
      return form;
  return nullptr;
}

// By its class's name: the class is the library's, which this program does not link.
bool YieldViewShown() {
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (std::strcmp(widget->metaObject()->className(), "brevlin::LogYieldView") == 0)
      return widget->isVisible();
  return false;
}

// Prints the text of each message box that opens, and closes it.
void PrintBoxes() {
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::printf("error: %s\n", box->text().toUtf8().constData());
      box->accept();
    }
    PrintBoxes();
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  brevlin::StartupHooks hooks;
  hooks.afterShown = [] {
    std::printf("at start: %s\n", Libraries().c_str());
    brevlin::TForm1* form = MainWindow();
    PrintBoxes();
    form->findChild<QAction*>("LogYieldAct")->trigger();
    std::printf("yield view: %s\n", YieldViewShown() ? "shown" : "none");
    std::printf("then: %s\n", Libraries().c_str());
    std::fflush(stdout);
    return true;
  };
  return brevlin::RunBrevlin(argc, argv, hooks);
}
