#include "app/brevlin_app.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <string>

#include "app/serial_first_paint.h"
#include "fendrik/fendrik_unit.h"
#include "loaddlg/tloaddlg.h"
#include "mainform/tform1.h"
#include "utils/file_size_signal.h"
#include "varnoth/digit_base.h"
#include "varnoth/varnoth_unit.h"

namespace brevlin {

namespace {

// Calls the afterShown hook once the main window has first been painted, so it is on the
// screen, from the event loop.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(const StartupHooks& hooks) : hooks_(hooks) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        if (hooks_.afterShown())
          QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  const StartupHooks& hooks_;
  bool seen_ = false;
};

// The big-integer unit's warnings, in a plain message box over the active window.
void ShowUnitWarning(const std::string& text) {
  QString message = QString::fromStdString(text);
  message.replace(QLatin1Char('\r'), QLatin1Char('\n'));  // the unit's line break
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace

int RunBrevlin(int argc, char** argv, const StartupHooks& hooks) {
  IgnoreFileSizeSignal();
  // The toolkit starts first and ends last. The units below do not use it.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brevlin"));

  // The units, in their fixed order. The utilities and U_LoadDlg have nothing to start.
  // The maths units set up their tables here, before any window, as they always have: the
  // big-integer digit base with its pool of scratch integers, and the global prime table, there
  // for whatever comes to use them. Nothing in the program reads them yet (their own tests do),
  // so they must cost the start nothing a user could see: the prime table's elements were sieved
  // when the program was built, and the pool is twenty zeros.
  SetWarningHook(&ShowUnitWarning);
  if (hooks.beforeTables)
    hooks.beforeTables();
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
    SerialFirstPaint serialFirstPaint(Form1.get());
    FirstPaint firstPaint(hooks);
    if (hooks.afterShown)
      Form1->installEventFilter(&firstPaint);
    Form1->show();
    status = QApplication::exec();
    // The windows go before the units: the picker first, then the main window.
    Form1->SetLoadDlg(nullptr);
    LoadDlg.reset();
    Form1.reset();
  }

  FendrikFinalization();
  VarnothFinalization();
  SetWarningHook(nullptr);
  return status;
}

}  // namespace brevlin
