// The program's start-up and shutdown, run for real (offscreen), as a benchmark would run it.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <string>
#include <vector>

#include "app/brevlin_app.h"
#include "loaddlg/tloaddlg.h"
#include "mainform/tform1.h"
#include "mainform/widgets/page_control.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"
#include "varnoth/digit_base.h"

namespace {

template <class T>
T* TopLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<T*>(widget))
      return found;
  return nullptr;
}

char programName[] = "brevlin";
char* arguments[] = {programName, nullptr};

}  // namespace

class AppStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void TablesThenTheShownWindowThenShutdown() {
    std::vector<std::string> steps;
    brevlin::StartupHooks hooks;
    hooks.beforeTables = [&] { steps.push_back("units"); };
    hooks.afterTables = [&] {
      steps.push_back("tables");
      QVERIFY(QApplication::topLevelWidgets().isEmpty());  // no window yet
    };
    hooks.afterShown = [&] {
      steps.push_back("shown");
      const brevlin::TForm1* form = TopLevel<brevlin::TForm1>();
      const brevlin::TLoadDlg* picker = TopLevel<brevlin::TLoadDlg>();
      [&] {
        QVERIFY(form != nullptr && form->isVisible());
        QCOMPARE(form->PageControl1->TabIndex(), 1);  // activated
        QVERIFY(!form->ExeDir.empty());
        QVERIFY(picker != nullptr && !picker->isVisible());
      }();
      return true;
    };
    QCOMPARE(brevlin::RunBrevlin(1, arguments, hooks), 0);
    QCOMPARE(steps, (std::vector<std::string>{"units", "tables", "shown"}));
    QVERIFY(QCoreApplication::instance() == nullptr);  // all taken down
  }

  // The big-integer unit warns in a plain message box, only when its pool is in use: never at
  // start-up.
  void BaseWarningIsAPlainMessageBox() {
    std::vector<QString> boxes;
    brevlin::StartupHooks hooks;
    hooks.afterShown = [&] {
      brevlin::ScratchInUse = 1;
      brevlin::test::AnswerNextModal([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (box == nullptr) {
          dialog->close();
          return;
        }
        boxes.push_back(box->text());
        if (box->icon() != QMessageBox::NoIcon)
          boxes.push_back(QStringLiteral("with an icon"));
        box->accept();
      });
      brevlin::SetDigitBase(100000);
      return true;
    };
    QCOMPARE(brevlin::RunBrevlin(1, arguments, hooks), 0);
    QCOMPARE(boxes,
             (std::vector<QString>{QStringLiteral(
                 "Warning - Base value changed,\nall scratchpad variables have been released")}));
    QCOMPARE(brevlin::ScratchInUse, 0);
  }

  // Under a file-size limit (ulimit -f) a save must fail with its error box, not kill the
  // program: SIGXFSZ is ignored from the start.
  void TheFileSizeSignalIsIgnored() {
    std::signal(SIGXFSZ, SIG_DFL);
    bool ignored = false;
    brevlin::StartupHooks hooks;
    hooks.afterShown = [&] {
      struct sigaction action {};
      sigaction(SIGXFSZ, nullptr, &action);
      ignored = action.sa_handler == SIG_IGN;
      return true;
    };
    QCOMPARE(brevlin::RunBrevlin(1, arguments, hooks), 0);
    QVERIFY(ignored);
  }

  void ClosingTheMainWindowEndsTheRun() {
    int shown = 0;
    brevlin::StartupHooks hooks;
    hooks.afterShown = [&] {
      ++shown;
      QTimer::singleShot(0, TopLevel<brevlin::TForm1>(), &QWidget::close);
      return false;
    };
    QCOMPARE(brevlin::RunBrevlin(1, arguments, hooks), 0);
    QCOMPARE(shown, 1);
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  brevlin::test::RunSettingsFolder settings;
  AppStartupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_startup_test.moc"
