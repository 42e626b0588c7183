// The program's start-up and shutdown, run for real (offscreen), as a benchmark would run it.

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <string>
#include <vector>

#include "app/brevlin_app.h"
#include "loaddlg/tloaddlg.h"
#include "mainform/page_control.h"
#include "mainform/tform1.h"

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
    QCOMPARE(steps, (std::vector<std::string>{"tables", "shown"}));
    QVERIFY(QCoreApplication::instance() == nullptr);  // all taken down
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
  AppStartupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_startup_test.moc"
