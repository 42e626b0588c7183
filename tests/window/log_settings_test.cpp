// The window's log settings: the dialog keeps them, the window's plans take them, and a kept
// value out of range is the default's.

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "mainform/log_settings_dialog.h"
#include "mainform/tform1.h"
#include "tests/window/offscreen_main.h"
#include "utils/qt/user_settings.h"

using brevlin::LogSettings;
using brevlin::TForm1;

class LogSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void TheDialogKeepsWhatThePlansTake() {
    TForm1 form;
    QCOMPARE(form.PlanRequest().trim, brevlin::TrimSettings{});
    QCOMPARE(form.PlanRequest().scribnerSegmentFeet, std::nullopt);
    QTimer::singleShot(0, [] {
      auto* dialog = qApp->findChild<QDialog*>("LogSettingsDialog");
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "LogSettingsDialog")
          dialog = static_cast<QDialog*>(top);
      QVERIFY(dialog);
      dialog->findChild<QSpinBox*>("LengthStepBox")->setValue(1);
      dialog->findChild<QSpinBox*>("ShortestLengthBox")->setValue(6);
      dialog->findChild<QComboBox*>("ScribnerSegmentBox")->setCurrentIndex(1);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    form.findChild<QAction*>("LogSettingsAct")->trigger();
    const brevlin::LogPlanRequest request = form.PlanRequest();
    QCOMPARE(request.trim, (brevlin::TrimSettings{1, 6}));
    QCOMPARE(request.scribnerSegmentFeet, std::optional<int>(40));
    QCOMPARE(brevlin::KeptLogSettings(), (LogSettings{{1, 6}, 40}));
  }

  void AKeptValueOutOfRangeIsTheDefault() {
    struct Case {
      const char* step;
      const char* shortest;
      const char* scribner;
      LogSettings expected;
    };
    for (const Case& c : {Case{"0", "41", "30", LogSettings{}}, Case{"x", "", "", LogSettings{}},
                          Case{"40", "1", "40", LogSettings{{40, 1}, 40}},
                          Case{"3", "8", "20", LogSettings{{3, 8}, std::nullopt}}}) {
      brevlin::KeepChoice("logSettings/lengthStepFeet", c.step);
      brevlin::KeepChoice("logSettings/shortestLengthFeet", c.shortest);
      brevlin::KeepChoice("logSettings/scribnerSegmentFeet", c.scribner);
      QCOMPARE(brevlin::KeptLogSettings(), c.expected);
    }
  }
};

BREVLIN_QTEST_MAIN(LogSettingsTest)
#include "log_settings_test.moc"
