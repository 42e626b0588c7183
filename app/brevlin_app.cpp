#include "app/brevlin_app.h"

#include <QApplication>
#include <memory>

#include "fendrik/fendrik_unit.h"
#include "loaddlg/tloaddlg.h"
#include "mainform/tform1.h"
#include "varnoth/varnoth_unit.h"

namespace brevlin {

int RunBrevlin(int argc, char** argv, const StartupHooks& hooks) {
  // The toolkit starts first and ends last. The units below do not use it.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brevlin"));

  // The units, in their fixed order. The utilities and U_LoadDlg have nothing to start.
  VarnothInitialization();
  FendrikInitialization();
  // U_Brevlin4, the main window's unit, has nothing to start either.
  if (hooks.afterTables)
    hooks.afterTables();

  int status = 0;
  {
    auto Form1 = std::make_unique<TForm1>();
    auto LoadDlg = std::make_unique<TLoadDlg>(Form1.get());
    Form1->SetLoadDlg(LoadDlg.get());
    if (hooks.afterShown) {
      // Queued, so the hook runs inside the event loop, after the show has been handled.
      QObject::connect(
          Form1.get(), &TForm1::Activated, &app,
          [&hooks] {
            if (hooks.afterShown())
              QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    Form1->show();
    status = QApplication::exec();
    // The windows go before the units: the picker first, then the main window.
    Form1->SetLoadDlg(nullptr);
    LoadDlg.reset();
    Form1.reset();
  }

  FendrikFinalization();
  VarnothFinalization();
  return status;
}

}  // namespace brevlin
