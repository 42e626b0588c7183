// Results that could disagree with the boxes: the notice when a box changes after a plan, and
// the mark on a box whose text the planner does not take as typed.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "loaddlg/tloaddlg.h"
#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::TForm1;
using brevlin::test::ClickTab;
using brevlin::test::ClickWidget;
using brevlin::test::MemoLines;

namespace {

bool Stale(const TForm1& form) {
  return form.StaleLabel()->text() == QString(TForm1::kStaleNotice);
}

QColor Base(const QWidget* widget) {
  return widget->palette().color(QPalette::Base);
}

}  // namespace

class TForm1ResultsMatchTest : public QObject {
  Q_OBJECT

 private slots:
  // Each box, and the format, changed after a plan: the notice, until the next plan.
  void AChangeAfterAPlanIsNoticedUntilTheNextPlan() {
    auto form = brevlin::test::ShownForm();
    QCOMPARE(form->StaleLabel()->text(), QString());
    form->DepthEdt->setText("24");  // nothing planned yet: nothing to disagree
    QVERIFY(!Stale(*form));
    QLineEdit* const boxes[] = {form->DepthEdt, form->CantwEdt,    form->ThickEdt,
                                form->BladeEdt, form->MinWidthEdt, form->MinBladeEdt};
    for (QLineEdit* box : boxes) {
      ClickWidget(form->SawBtn);
      QVERIFY(!Stale(*form));
      const QString was = box->text();
      QTest::keyClick(box, Qt::Key_End);
      QTest::keyClicks(box, "5");
      QVERIFY2(Stale(*form), qPrintable(box->objectName() + was));
      QVERIFY(form->StaleLabel()->isVisible());
      // Typed back as it was, the results match again.
      QTest::keyClick(box, Qt::Key_Backspace);
      QVERIFY(!Stale(*form));
      QTest::keyClicks(box, "5");
      QTest::keyClick(box, Qt::Key_Return);
      QVERIFY(!Stale(*form));
    }
    ClickWidget(form->TextGrp->findChildren<QRadioButton*>()[0]);
    QVERIFY(Stale(*form));
    ClickTab(form->PageControl2->tabBar(), 1);  // a face tab plans too
    QVERIFY(!Stale(*form));
    // The face showing is of the values at its plan: back on face 1, drawn before the change.
    form->DepthEdt->setText("22");
    ClickTab(form->PageControl2->tabBar(), 0);
    QVERIFY(!Stale(*form));
  }

  // The results stay editable; typed into, they are marked until undone or planned again.
  void AnEditOfTheResultsIsNoticedUntilTheNextPlan() {
    auto form = brevlin::test::ShownForm();
    ClickWidget(form->SawBtn);
    const QString edited(TForm1::kEditedNotice);
    QCOMPARE(form->StaleLabel()->text(), QString());
    form->Memo3->setFocus();
    QTest::keyClick(form->Memo3, Qt::Key_Down);
    QCOMPARE(form->StaleLabel()->text(), QString());  // moving about is no edit
    QTest::keyClicks(form->Memo3, "7");
    QCOMPARE(form->StaleLabel()->text(), edited);
    QTest::keyClick(form->Memo3, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->StaleLabel()->text(), QString());
    QTest::keyClicks(form->Memo3, "7");
    form->DepthEdt->setText("24");  // the edit is named before the change of a box
    QCOMPARE(form->StaleLabel()->text(), edited);
    ClickWidget(form->SawBtn);
    QCOMPARE(form->StaleLabel()->text(), QString());
    // A plan that fails part-way writes its lines: no edit either.
    form->DepthEdt->setText("20");
    form->ThickEdt->setText("1");
    form->BladeEdt->setText("0.125");
    form->MinWidthEdt->setText("3");
    form->CantwEdt->setText("0");
    form->MinBladeEdt->setText("-5");
    brevlin::test::AnswerNextModal([](QWidget* dialog) { dialog->close(); });
    ClickWidget(form->SawBtn);
    QCOMPARE(form->StaleLabel()->text(), QString());
  }

  // A plan that an error ends before it writes leaves the results, and the notice, as they were.
  void AFailedReadKeepsTheNotice() {
    auto form = brevlin::test::ShownForm();
    ClickWidget(form->SawBtn);
    const QString results = form->Memo3->toPlainText();
    form->DepthEdt->setText("0");
    QVERIFY(Stale(*form));
    brevlin::test::AnswerNextModal([](QWidget* dialog) { dialog->close(); });
    ClickWidget(form->SawBtn);
    QCOMPARE(form->Memo3->toPlainText(), results);
    QVERIFY(Stale(*form));
  }

  // A load clears the results: nothing is left to disagree.
  void ALoadClearsTheNotice() {
    auto form = brevlin::test::ShownForm();
    QTemporaryDir folder;
    form->ExeDir = QFile::encodeName(folder.path()).toStdString() + '/';
    form->ConfigDir.clear();
    QFile file(folder.filePath("Brevlin.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Ash]\r\nDiameter=16\r\n");
    file.close();
    brevlin::TLoadDlg picker(form.get());
    form->SetLoadDlg(&picker);
    ClickWidget(form->SawBtn);
    form->DepthEdt->setText("30");
    QVERIFY(Stale(*form));
    brevlin::test::AnswerNextModal([](QWidget* dialog) {
      auto* open = static_cast<brevlin::TLoadDlg*>(dialog);
      open->ListBox1->setCurrentRow(0);
      open->OKBtnClick();
    });
    form->LoadBtnClick();
    form->SetLoadDlg(nullptr);
    QCOMPARE(form->DepthEdt->text(), QString("16"));
    QVERIFY(!Stale(*form));
  }

  void BadTextIsMarkedAndSaysWhatIsUsed_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");  // empty: not marked
    QTest::newRow("negative diameter")
        << "DepthEdt"
        << "-5"
        << "-5 is no log's diameter (it must be above 0): -5 is used as it stands.";
    QTest::newRow("zero diameter")
        << "DepthEdt"
        << "0"
        << "0 is no log's diameter (it must be above 0): 0 is used as it stands.";
    QTest::newRow("words") << "ThickEdt"
                           << "abc"
                           << "\"abc\" is no number (the decimal separator is '.'): the default "
                              "1 is used.";
    QTest::newRow("other separator") << "MinWidthEdt"
                                     << "3,0"
                                     << "\"3,0\" is no number (the decimal separator is '.'): "
                                        "the default 3 is used.";
    QTest::newRow("empty") << "BladeEdt"
                           << ""
                           << "The box is empty: the default 0.045 is used.";
    QTest::newRow("negative cant")
        << "CantwEdt"
        << "-1"
        << "-1 is no cant's width (it must be 0 or more): -1 is used as it stands.";
    QTest::newRow("blanks around") << "MinBladeEdt"
                                   << " 1.5 "
                                   << "";
    QTest::newRow("flat sawing") << "CantwEdt"
                                 << "0"
                                 << "";
    QTest::newRow("no blade") << "BladeEdt"
                              << "0"
                              << "";
  }

  void BadTextIsMarkedAndSaysWhatIsUsed() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    auto form = brevlin::test::ShownForm();
    auto* edit = form->findChild<QLineEdit*>(box);
    QVERIFY(edit != nullptr);
    const QColor plain = Base(edit);
    const QString hint = edit->toolTip();  // what the box holds, whatever its text
    QVERIFY2(hint.contains(" in inches: "), qPrintable(hint));
    ClickWidget(form->SawBtn);
    const QString results = form->Memo3->toPlainText();
    edit->setText(text);
    QCOMPARE(edit->toolTip(), tip.isEmpty() ? hint : hint + '\n' + tip);
    QCOMPARE(Base(edit) != plain, !tip.isEmpty());
    QCOMPARE(form->Memo3->toPlainText(), results);  // the mark leaves the results alone
    edit->setText("2");
    QCOMPARE(edit->toolTip(), hint);
    QCOMPARE(Base(edit), plain);
  }

  // A case stored with a length the log rules refuse loads as it is, its box marked.
  void AStoredRefusedLengthLoadsMarked() {
    auto form = brevlin::test::ShownForm();
    QTemporaryDir folder;
    form->ExeDir = QFile::encodeName(folder.path()).toStdString() + '/';
    form->ConfigDir.clear();
    QFile file(folder.filePath("Brevlin.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Ash]\r\nDiameter=16\r\nLogLength=12.5\r\n");
    file.close();
    brevlin::TLoadDlg picker(form.get());
    form->SetLoadDlg(&picker);
    const QColor plain = Base(form->LogLengthEdt());
    brevlin::test::AnswerNextModal([](QWidget* dialog) {
      auto* open = static_cast<brevlin::TLoadDlg*>(dialog);
      open->ListBox1->setCurrentRow(0);
      open->OKBtnClick();
    });
    form->LoadBtnClick();
    form->SetLoadDlg(nullptr);
    QCOMPARE(form->LogLengthEdt()->text(), QString("12.5"));
    QVERIFY(Base(form->LogLengthEdt()) != plain);
    QVERIFY(form->LogLengthEdt()->toolTip().endsWith(
        "\nThe log length must be a whole number of feet from 1 to 40"));
  }

  // The log length box is marked as the six are, with the one message of every log length.
  void ALengthTheLogRulesRefuseIsMarked() {
    const struct {
      const char* text;
      bool marked;
    } cases[] = {{"16", false},  {" 8.0 ", false}, {"", false}, {"40", false},
                 {"12.5", true}, {"41", true},     {"0", true}, {"ten", true}};
    auto form = brevlin::test::ShownForm();
    QLineEdit* edit = form->LogLengthEdt();
    const QColor plain = Base(edit);
    const QString hint = edit->toolTip();
    QVERIFY2(hint.contains("feet"), qPrintable(hint));
    for (const auto& c : cases) {
      edit->setText(c.text);
      QCOMPARE(
          edit->toolTip(),
          c.marked ? hint + "\nThe log length must be a whole number of feet from 1 to 40" : hint);
      QCOMPARE(Base(edit) != plain, c.marked);
    }
  }

  // Each box's tooltip says its unit and the values it allows, as its mark's message does.
  void EachBoxSaysItsUnitAndRange() {
    auto form = brevlin::test::ShownForm();
    const std::pair<QLineEdit*, QString> hints[] = {
        {form->DepthEdt, "Minimum Log Diameter in inches: above 0."},
        {form->ThickEdt, "Board Thickness in inches: above 0."},
        {form->BladeEdt, "Blade Thickness in inches: 0 or more."},
        {form->MinWidthEdt, "Minimum board width in inches: 0 or more."},
        {form->MinBladeEdt, "Minimum blade above bed in inches: 0 or more."},
        {form->CantwEdt, "Cant width in inches: 0 or more."},
    };
    for (const auto& [box, hint] : hints)
      QCOMPARE(box->toolTip(), hint);
  }

  // The default that a mark names is what is planned.
  void AMarkedBoxPlansWhatItsTipSays() {
    auto form = brevlin::test::ShownForm();
    form->TextGrp->SetItemIndex(0);
    form->ThickEdt->setText("abc");
    form->DepthEdt->setText("-5");
    ClickWidget(form->SawBtn);
    QVERIFY2(MemoLines(form->Memo3).at(0).startsWith("Diameter: -5.0, Board Thickness: 1.0,"),
             qPrintable(MemoLines(form->Memo3).at(0)));
  }
};

BREVLIN_QTEST_MAIN(TForm1ResultsMatchTest)
#include "tform1_results_match_test.moc"
