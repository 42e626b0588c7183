// What the main window does when the user saws, selects face tabs, meets an error, opens a
// dialog or clicks the link line.

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <map>
#include <vector>

#include "loaddlg/tloaddlg.h"
#include "mainform/link_url.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "mainform/widgets/static_text.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::TForm1;
using brevlin::test::ClickTab;
using brevlin::test::ClickWidget;
using brevlin::test::MemoLines;
using brevlin::test::PlanCounter;
using brevlin::test::ShowsDrawing;

namespace {

const QStringList kFace1 = {"Diameter: 20, Board Thickness: 1, Blade Thickness: 0",
                            "Cant Width: 12, Cant Height: 16, Min Board Width 3", "", "Face 1",
                            "Board 1: Height: 19, Width: 8 11/16"};

QStringList EvenFace(int face) {
  return {"Diameter: 20, Board Thickness: 1, Blade Thickness: 0",
          "Cant Width: 12, Cant Height: 16, Min Board Width 3",
          "",
          QStringLiteral("Face %1").arg(face),
          "Board 1: Height: 19, Width: 8 11/16",
          "Board 2: Height: 18, Width: 12",
          "Board 3: Height: 17, Width: 14 5/16"};
}

// Counts the activations the window system gives a window.
class ActivationCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate)
      ++count;
    return false;
  }
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++count;
    return false;
  }
};

// Records the addresses handed to the desktop instead of starting a browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

}  // namespace

class TForm1EventsTest : public QObject {
  Q_OBJECT

 private slots:
  void SawItFromFace3PlansFace1OnceOnTheResultsPage() {
    auto form = brevlin::test::ShownForm();
    ClickTab(form->PageControl2->tabBar(), 2);
    QCOMPARE(form->PageControl2->TabIndex(), 2);
    QVERIFY(MemoLines(form->Memo3).contains("Face 3"));
    PlanCounter plans(form->Memo3);
    ClickWidget(form->SawBtn);
    QCOMPARE(plans.Count(), 1);
    QCOMPARE(form->PageControl1->TabIndex(), 2);
    QCOMPARE(form->PageControl2->TabIndex(), 0);
    QCOMPARE(MemoLines(form->Memo3), kFace1);
    QVERIFY(ShowsDrawing(form->Image1));
    QCOMPARE(form->Model().FacePlan(1).BoardCount, 1);
  }

  void TheBoardsReachTheScreenAfterTheHandler() {
    auto form = brevlin::test::ShownForm();
    PaintCounter paints;
    form->Image1->installEventFilter(&paints);
    ClickWidget(form->SawBtn);  // the boards are drawn after the image's last repaint
    const int duringTheHandler = paints.count;
    QTRY_VERIFY(paints.count > duringTheHandler);
  }

  void FaceTabsExchangeTheCantExtentsOnFaces2And4() {
    auto form = brevlin::test::ShownForm();
    const struct {
      int tab;
      double halfWidth, halfHeight, bottomLimit;
    } faces[] = {{1, 8, 6, 16}, {2, 6, 8, 18}, {3, 8, 6, 16}, {0, 6, 8, 18}};
    for (const auto& face : faces) {
      PlanCounter plans(form->Memo3);
      ClickTab(form->PageControl2->tabBar(), face.tab);
      QCOMPARE(plans.Count(), 1);
      const int faceNo = face.tab + 1;
      if (faceNo % 2 == 0) {
        QCOMPARE(MemoLines(form->Memo3), EvenFace(faceNo));
      } else {
        QCOMPARE(MemoLines(form->Memo3).at(3), QStringLiteral("Face %1").arg(faceNo));
      }
      QCOMPARE(double(form->Model().HalfCantWidth.value()), face.halfWidth);
      QCOMPARE(double(form->Model().HalfCantHeight.value()), face.halfHeight);
      QCOMPARE(double(form->Model().FacePlan(faceNo).BottomLimit.value()), face.bottomLimit);
    }
    // The tabs never switch the notes page to the results.
    QCOMPARE(form->PageControl1->TabIndex(), 1);
  }

  void OnlyTheUsersTabSelectionsPlan() {
    auto form = brevlin::test::ShownForm();
    PlanCounter plans(form->Memo3);
    form->PageControl2->SetTabIndex(2);  // in code
    QCOMPARE(plans.Count(), 0);
    ClickTab(form->PageControl2->tabBar(), 2);  // the tab already selected
    QCOMPARE(plans.Count(), 0);
    QCOMPARE(form->Memo3->toPlainText(), QStringLiteral("Results display here"));
    // The keyboard on the tab row, as the user moves to Face 4.
    form->PageControl2->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->PageControl2->tabBar(), Qt::Key_Right);
    QCOMPARE(form->PageControl2->TabIndex(), 3);
    QCOMPARE(plans.Count(), 1);
    QCOMPARE(MemoLines(form->Memo3), EvenFace(4));
    QVERIFY(ShowsDrawing(form->Image4));
  }

  void FlatSawingLeavesFaces2To4Empty() {
    auto form = brevlin::test::ShownForm();
    ClickTab(form->PageControl2->tabBar(), 1);  // drawings of faces 2 and 3 from an earlier case
    ClickTab(form->PageControl2->tabBar(), 2);
    QVERIFY(ShowsDrawing(form->Image2) && ShowsDrawing(form->Image3));
    form->CantwEdt->setText("0");
    ClickWidget(form->SawBtn);
    const QString sawIt = form->Memo3->toPlainText();
    QVERIFY(sawIt.contains("Cant Width: 0, Cant Height: 20"));
    PlanCounter plans(form->Memo3);
    for (int tab : {1, 2, 3}) {
      ClickTab(form->PageControl2->tabBar(), tab);
      QCOMPARE(form->PageControl2->TabIndex(), tab);
    }
    QCOMPARE(plans.Count(), 0);
    QCOMPARE(form->Memo3->toPlainText(), sawIt);
    // A tab that plans nothing shows no drawing of other inputs.
    QVERIFY(form->Image2->HasPicture() && !ShowsDrawing(form->Image2));
    QVERIFY(form->Image3->HasPicture() && !ShowsDrawing(form->Image3));
    QVERIFY(!form->Image4->HasPicture());
    QVERIFY(ShowsDrawing(form->Image1));
    // Face 1 plans as "Saw it!" does.
    ClickTab(form->PageControl2->tabBar(), 0);
    QCOMPARE(plans.Count(), 1);
    QCOMPARE(form->Memo3->toPlainText(), sawIt);
  }

  void AnErrorIsShownAndTheResultsStay_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cause");  // the box named there takes the focus
    QTest::newRow("diameter 0")
        << "DepthEdt"
        << "0"
        << "Floating point division by zero."
        << "Check \"Minimum Log Diameter\": a diameter of zero leaves no log.";
    QTest::newRow("cant -25") << "CantwEdt"
                              << "-25"
                              << "Invalid floating point operation."
                              << "Check \"Cant width\": it is negative and wider than the log.";
    QTest::newRow("min width 30")
        << "MinWidthEdt"
        << "30"
        << "Invalid floating point operation."
        << "Check \"Minimum board width\": it is wider than the log's diameter.";
    QTest::newRow("diameter 1e3000") << "DepthEdt"
                                     << "1e3000"
                                     << "Floating point overflow."
                                     << "Check \"Minimum Log Diameter\": the value is too large.";
    QTest::newRow("negative step")
        << "ThickEdt"
        << "-2"
        << "Board thickness plus blade thickness must be more than zero."
        << "Check \"Board Thickness\": with the blade thickness it adds up to zero or less.";
    QTest::newRow("tiny step")
        << "ThickEdt"
        << "1e-6"
        << "Too many boards to list: 1886"
        << "Check \"Board Thickness\": boards this thin are too many to list.";
  }

  void AnErrorIsShownAndTheResultsStay() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, cause);
    auto form = brevlin::test::ShownForm();
    ClickWidget(form->SawBtn);
    const QString before = form->Memo3->toPlainText();
    const QImage drawing = form->Image1->Picture().copy();
    const std::map<QString, QLineEdit*> boxes = {{"DepthEdt", form->DepthEdt},
                                                 {"CantwEdt", form->CantwEdt},
                                                 {"MinWidthEdt", form->MinWidthEdt},
                                                 {"ThickEdt", form->ThickEdt}};
    boxes.at(box)->setText(text);

    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    brevlin::test::AnswerNextModal([&](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        shown = box->text();
        icon = box->icon();
      }
      dialog->close();
    });
    form->SawBtn->setFocus();
    ClickWidget(form->SawBtn);  // returns once the box is closed
    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(message), qPrintable(shown));
    QVERIFY(lines[0].endsWith('.'));
    QCOMPARE(lines[1], cause);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(form->focusWidget(), boxes.at(box));  // the window's, once it is active again
    // Its whole text selected, so that typing replaces it.
    QCOMPARE(boxes.at(box)->selectedText(), text);
    QCOMPARE(form->Memo3->toPlainText(), before);
    QCOMPARE(form->Image1->Picture(), drawing);
    // The window goes on working.
    form->DepthEdt->setText("20");
    form->CantwEdt->setText("12");
    form->MinWidthEdt->setText("3.0");
    form->ThickEdt->setText("1.0");
    ClickTab(form->PageControl2->tabBar(), 1);
    QCOMPARE(MemoLines(form->Memo3), EvenFace(2));
  }

  void FormActivateRunsOnceAcrossADialogAndAHide() {
    TForm1 form;
    QSignalSpy activations(&form, &TForm1::Activated);
    ActivationCounter windowSystem;
    form.installEventFilter(&windowSystem);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(activations.count(), 1);
    ClickTab(form.PageControl2->tabBar(), 2);
    form.PageControl1->SetTabIndex(0);
    form.Memo2->setPlainText("typed by the user\nwith a line break");

    brevlin::test::AnswerNextModal([](QWidget* dialog) { dialog->close(); });
    QMessageBox::information(&form, "Brevlin", "a modal box");
    form.activateWindow();  // the window system would
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Hidden and shown again, as minimising and restoring is on some window systems.
    form.hide();
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QVERIFY(windowSystem.count >= 2);  // the window was activated again
    QCOMPARE(activations.count(), 1);
    QCOMPARE(form.PageControl1->TabIndex(), 0);
    QCOMPARE(form.PageControl2->TabIndex(), 2);
    QCOMPARE(form.Memo2->toPlainText(), QStringLiteral("typed by the user\nwith a line break"));
  }

  void TheLinkLineAndF1OpenTheUserGuide() {
    auto form = brevlin::test::ShownForm();
    // The default address is the guide, found from the program's folder, in the build tree too.
    const QUrl guide = brevlin::LinkUrl(BREVLIN_LINK_ADDRESS, BREVLIN_PROGRAM_DIR);
    if (guide.isLocalFile()) {
      QVERIFY(QFileInfo::exists(BREVLIN_GUIDE_IN_BUILD));
      QCOMPARE(guide.toLocalFile(), QFileInfo(BREVLIN_GUIDE_IN_BUILD).absoluteFilePath());
    }
    form->SetLinkAddress(guide.isLocalFile() ? guide.toLocalFile() : guide.toString());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    QDesktopServices::setUrlHandler("http", &catcher, "Open");
    ClickWidget(form->StaticText1);
    QTest::keyClick(form->BladeEdt, Qt::Key_F1);
    QTest::keyClick(form->BladeEdt, Qt::Key_Backtab);  // Tab reaches the link line
    QCOMPARE(QApplication::focusWidget(), form->StaticText1);
    QTest::keyClick(form->StaticText1, Qt::Key_Return);
    QDesktopServices::unsetUrlHandler("file");
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(catcher.opened, (QList<QUrl>{guide, guide, guide}));
  }

  // A program copied without its guide: the link line and F1 say where it was looked for.
  void AMissingGuideIsToldInABox() {
    auto form = brevlin::test::ShownForm();
    form->SetLinkAddress("no-such-folder/guide.html");
    const QString expected =
        "The user guide cannot be found: it should be at " +
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("no-such-folder/guide.html") +
        ".";
    for (const auto& open :
         std::vector<std::function<void()>>{[&] { ClickWidget(form->StaticText1); },
                                            [&] { QTest::keyClick(form->BladeEdt, Qt::Key_F1); }}) {
      form->activateWindow();  // again after the last box
      QVERIFY(QTest::qWaitForWindowActive(form.get()));
      QString shown;
      brevlin::test::AnswerNextModal([&](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
          shown = box->text();
        dialog->close();
      });
      open();
      QCOMPARE(shown, expected);
    }
  }

  // Every menu item opens what its button, shortcut or context menu opens.
  void TheMenusOpenWhatTheyName() {
    auto form = brevlin::test::ShownForm();
    brevlin::TLoadDlg picker(form.get());
    form->SetLoadDlg(&picker);
    const struct {
      const char* action;
      const char* opens;  // the class of the modal dialog, or of the window, that opens
    } items[] = {
        {"LoadCaseAct", "brevlin::TLoadDlg"},
        {"SaveCaseAct", "QInputDialog"},
        {"OpenLogListAct", "QFileDialog"},
        {"PrintCutSheetAct", "QPrintDialog"},  // the window's length is taken
        {"SaveCutSheetAct", "QFileDialog"},
        {"AboutAct", "QMessageBox"},
    };
    for (const auto& item : items) {
      QString opened;
      brevlin::test::AnswerNextModal([&opened](QWidget* dialog) {
        opened = dialog->metaObject()->className();
        static_cast<QDialog*>(dialog)->reject();
      });
      auto* action = form->findChild<QAction*>(item.action);
      QVERIFY2(action != nullptr, item.action);
      action->trigger();
      QCOMPARE(opened, QString(item.opens));
    }
    form->SetLoadDlg(nullptr);
  }

  void CtrlQQuits() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogYieldAct")->trigger();
    QTest::keyClick(form->DepthEdt, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
  }

  void OtherControlsPlanNothing() {
    auto form = brevlin::test::ShownForm();
    ClickWidget(form->SawBtn);
    const QString results = form->Memo3->toPlainText();
    PlanCounter plans(form->Memo3);
    ClickWidget(form->TextGrp->findChildren<QRadioButton*>()[0]);  // "Decimal"
    QCOMPARE(form->TextGrp->ItemIndex(), 0);
    QTest::keyClicks(form->DepthEdt, "5");
    // The name box and the picker cancelled: with no current case nothing is saved or loaded.
    brevlin::TLoadDlg picker(form.get());
    form->SetLoadDlg(&picker);
    const auto cancel = [](QWidget* box) { static_cast<QDialog*>(box)->reject(); };
    brevlin::test::AnswerNextModal(cancel);
    ClickWidget(form->SaveBtn);
    brevlin::test::AnswerNextModal(cancel);
    ClickWidget(form->LoadBtn);
    form->SetLoadDlg(nullptr);
    QCOMPARE(plans.Count(), 0);
    QCOMPARE(form->Memo3->toPlainText(), results);
    // The new format shows at the next plan.
    ClickWidget(form->SawBtn);
    QVERIFY(MemoLines(form->Memo3).at(0).startsWith("Diameter: 205.0,"));
  }
};

BREVLIN_QTEST_MAIN(TForm1EventsTest)
#include "tform1_events_test.moc"
