// The window's lumber as it is sold: the "Saw for" choice beside the board thickness box, the
// case's species and moisture, and what the Log yield view and the cut sheet make of them, against
// the tool's figures for the same log. Also a tapered log's large end on "Saw it!".

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "companions/log_yield/dry_sizes_table.h"
#include "companions/log_yield/log_yield_view.h"
#include "companions/log_yield/pattern_value_panel.h"
#include "mainform/saw_for_box.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "tests/cutsheet/dialog_answers.h"
#include "tests/cutsheet/pdf_words.h"
#include "tests/store/temp_folder.h"
#include "tests/support/modal_driver.h"
#include "tests/support/run_program.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::LogYieldView;
using brevlin::TForm1;
using brevlin::Units;
using brevlin::test::ModalDriver;
using brevlin::test::TempFolder;

using brevlin::test::TableRows;

namespace {

LogYieldView* OpenView(TForm1& form) {
  form.findChild<QAction*>("LogYieldAct")->trigger();
  return form.findChild<LogYieldView*>();
}

void WaitForSearch(const brevlin::PatternValuePanel* panel) {
  if (!QTest::qWaitFor([panel] { return !panel->Searching(); }, 120000))
    qFatal("the search did not end");
}

// The value of the tally row labelled `label`; empty when there is none.
QString TallyValue(const QTableWidget* tally, const QString& label) {
  for (int r = 0; r < tally->rowCount(); ++r)
    if (tally->item(r, 0)->text() == label)
      return tally->item(r, 1)->text();
  return {};
}

// Chooses the product `steps` rows below none with the keyboard, as a user does.
void ChooseWithKeys(TForm1& form, int steps) {
  QComboBox* box = form.SawForCombo();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < steps; ++i)
    QTest::keyClick(box, Qt::Key_Down);
}

// The lines the tool's --yield gives after the value for the window's start log, sawn for 4/4
// and dried as northern red oak at 8%, with the tables of `folder` (the defaults: none there).
std::vector<std::string> ToolSoldLines(const TempFolder& folder) {
  const std::string out =
      brevlin::test::RunCommand(std::string(BREVLIN_PLAN) + " --case-file '" +
                                folder.PathOf("Brevlin.ini") +
                                "' --length 16 --saw-for 4/4 --species red-oak --moisture 8 "
                                "--yield 2>/dev/null")
          .out;
  std::istringstream in(out);
  std::vector<std::string> lines;
  bool sold = false;
  for (std::string line; std::getline(in, line);) {
    sold = sold || line.rfind("Sawn for ", 0) == 0;
    if (sold && !line.empty())
      lines.push_back(line);
  }
  return lines;
}

}  // namespace

class SoldSizesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Choosing a product puts its sawn thickness in the box, in the units shown; a thickness put in
  // by hand, or by a pattern, is sold as sawn again.
  void ChoosingAProductSawsAtItsThicknessUntilAnotherIsGiven() {
    auto form = brevlin::test::ShownForm();
    form->ExeDir.clear();  // the default sizes table
    form->ReloadSizes();
    ChooseWithKeys(*form, 1);
    QCOMPARE(form->SawForCombo()->SoldText(), std::string("4/4"));
    QCOMPARE(form->ThickEdt->text(), QString("1.125"));
    QVERIFY(!form->SawForCombo()->toolTip().isEmpty());

    form->SetUnits(Units::Millimetres);
    QCOMPARE(form->ThickEdt->text(), QString("28.575"));
    QCOMPARE(form->SawForCombo()->SoldText(), std::string("4/4"));  // the same thickness
    ChooseWithKeys(*form, 4);
    QCOMPARE(form->SawForCombo()->SoldText(), std::string("8/4"));
    QCOMPARE(form->ThickEdt->text(), QString("53.975"));
    form->SetUnits(Units::Inches);
    QCOMPARE(form->SawForCombo()->SoldText(), std::string("8/4"));

    form->ThickEdt->selectAll();
    QTest::keyClicks(form->ThickEdt, "2.25");
    QCOMPARE(form->SawForCombo()->SoldText(), std::string());
    ChooseWithKeys(*form, 2);
    QCOMPARE(form->ThickEdt->text(), QString("1.375"));
    form->ThickEdt->setText("1.0");  // as a best pattern's click puts it in
    QCOMPARE(form->SawForCombo()->SoldText(), std::string());
  }

  // The view's tally gives the board feet sold and sawn, and its dry table each board's sizes,
  // as the tool's --yield does for the same log; the cut sheet gives the tool's lines. Without a
  // product and a species the view is as before.
  void TheViewAndTheCutSheetGiveTheToolsFigures() {
    TempFolder folder;
    const std::vector<std::string> tool = ToolSoldLines(folder);
    QVERIFY2(tool.size() == 10, qPrintable(QString::number(tool.size())));  // 8 boards
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->ReloadSizes();
    LogYieldView* view = OpenView(*form);
    const QStringList before = TableRows(view->TallyTable());
    QVERIFY(!view->DryTable()->isVisible());

    ChooseWithKeys(*form, 1);
    form->SetDrying({"red-oak", "8"});
    QVERIFY(form->DryingLabel()->isVisible());
    QCOMPARE(form->DryingLabel()->text(), QString("Dry: red-oak at 8%"));
    const QTableWidget* tally = view->TallyTable();
    const QString sold = TallyValue(tally, "Boards sold as 4/4");
    const QString sawn = TallyValue(tally, "Boards as sawn, 1.125");
    QCOMPARE("Sawn for 4/4 (sawn 1.125): " + sold.chopped(6) + " bd ft sold, " + sawn.chopped(6) +
                 " bd ft sawn",
             QString::fromStdString(tool[0]));
    QCOMPARE(view->DryTable()->Heading()->text(), QString::fromStdString(tool[1]));
    QStringList dry;
    for (const QString& row : TableRows(view->DryTable()->Table())) {
      const QStringList cells = row.split(" | ");
      dry << "  " + cells[0] + ": sawn " + cells[1] + ", dry " + cells[2];
    }
    QStringList toolDry;
    for (std::size_t i = 2; i < tool.size(); ++i)
      toolDry << QString::fromStdString(tool[i]);
    QCOMPARE(dry, toolDry);

    if (!brevlin::test::HavePdftotext())
      QFAIL(brevlin::test::kNoPdftotext);
    ModalDriver answers;
    answers.Then(brevlin::test::AnswerFile(QString::fromStdString(folder.Dir()), "sold"));
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QVERIFY(answers.AllAnswered());
    const std::vector<std::string> sheet =
        brevlin::test::FirstPageLines(folder.PathOf("sold.pdf"), 0);
    for (const std::string& line : tool) {
      const std::string words = QString::fromStdString(line).simplified().toStdString();
      QVERIFY2(brevlin::test::Has(sheet, words), words.c_str());
    }

    // Sold as sawn again: the tally of before, at the thickness the box still holds.
    ChooseWithKeys(*form, 0);
    form->SetDrying({});
    QCOMPARE(form->ThickEdt->text(), QString("1.125"));
    QCOMPARE(TableRows(view->TallyTable()).size(), before.size());
    QCOMPARE(TallyValue(view->TallyTable(), "Boards sold as 4/4"), QString());
    QVERIFY(!view->DryTable()->isVisible());
    QVERIFY(!form->DryingLabel()->isVisible());
  }

  // The value counts a 4/4 board at the 1-inch price it is sold at; sawn 1.125 without the
  // product, it has no price.
  void TheValueCountsTheBoardsAsSold() {
    TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"),
                              "item,thickness,min_width,price,rule\n"
                              "board,1,,0.95,\ncant,,,0.60,\nlog,,,350,doyle\n");
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->ReloadSizes();
    form->ThickEdt->setText("1.125");
    LogYieldView* view = OpenView(*form);
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    WaitForSearch(panel);
    QVERIFY2(panel->ValueTable()->toolTip().contains("1.125"),
             qPrintable(panel->ValueTable()->toolTip()));
    const QTableWidget* best = panel->BestTable();
    QCOMPARE(best->item(best->rowCount() - 1, 0)->text(), QString("Current"));
    QCOMPARE(best->item(best->rowCount() - 1, 4)->text(), QString("-"));
    ChooseWithKeys(*form, 1);
    WaitForSearch(panel);
    QCOMPARE(panel->ValueTable()->toolTip(), QString());  // every value there
    // The current pattern too is valued as sold.
    QCOMPARE(best->item(best->rowCount() - 1, 1)->text(), QString("1.125 (for 4/4)"));
    QVERIFY(best->item(best->rowCount() - 1, 4)->text() != "-");
    // The boards' value is their board feet as sold at 0.95, to the tally's tenth of a foot.
    const double sold = TallyValue(view->TallyTable(), "Boards sold as 4/4").chopped(6).toDouble();
    double boards = 0;
    for (const QString& row : TableRows(panel->ValueTable()))
      if (const QStringList cells = row.split(" | "); cells.size() == 4 && cells[2] == "Boards")
        boards = cells[3].toDouble();
    QVERIFY2(std::abs(boards - 0.95 * sold) <= 0.95 * 0.05, qPrintable(QString::number(boards)));
  }

  // A product or a species the tables lack is kept, told beside the yield, and stops the cut
  // sheet with its message.
  void WhatTheTablesLackIsToldNotLost() {
    TempFolder folder;
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->ReloadSizes();
    LogYieldView* view = OpenView(*form);
    const QStringList tally = TableRows(view->TallyTable());
    form->SetDrying({"teak", "8"});
    QVERIFY(view->DryTable()->isVisible());
    QVERIFY2(view->DryTable()->Heading()->text().startsWith("No species \"teak\""),
             qPrintable(view->DryTable()->Heading()->text()));
    QCOMPARE(TableRows(view->TallyTable()), tally);

    QString shown;
    brevlin::test::AnswerNextModal([&shown](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog))
        shown = box->text();
      dialog->close();
    });
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QVERIFY2(shown.startsWith("No species \"teak\""), qPrintable(shown));
    QCOMPARE(form->CaseDrying().species, std::string("teak"));
  }

  // A tapered log's large end is marked as it is typed, and "Saw it!" refuses it as it refuses
  // the six boxes: the message in the error box, the box focused, the results as they were.
  void ABadLargeEndStopsSawIt() {
    const struct {
      const char* length;
      const char* largeEnd;
      const char* message;  // the start of the error box's text; empty: planned
    } cases[] = {
        {"16", "22", ""},
        {"16", "", ""},
        {"", "", ""},
        {"16", "18", "The large end must be a diameter from the small end's"},
        {"16", "wide", "The large end must be a diameter from the small end's"},
        {"", "22", "The large end needs the log length"},
        {"12.5", "22", "The log length must be a whole number of feet"},
    };
    auto form = brevlin::test::ShownForm();
    brevlin::test::ClickWidget(form->SawBtn);
    const QString planned = form->Memo3->toPlainText();
    for (const auto& c : cases) {
      const std::string what = std::string(c.length) + " ft, large end " + c.largeEnd;
      form->LogLengthEdt()->setText(c.length);
      form->LargeEndEdt()->setText(c.largeEnd);
      const bool refused = *c.message != '\0';
      QVERIFY2((form->LargeEndEdt()->property("inputCheck").toInt() != 0) == refused, what.c_str());
      form->Memo3->setPlainText("before");
      form->SawBtn->setFocus();
      if (!refused) {
        brevlin::test::ClickWidget(form->SawBtn);
        QVERIFY2(qApp->findChildren<QMessageBox*>().isEmpty(), what.c_str());
        QVERIFY2(form->Memo3->toPlainText() != "before", what.c_str());
        continue;
      }
      QString shown;
      brevlin::test::AnswerNextModal([&shown](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
          shown = box->text();
        dialog->close();
      });
      brevlin::test::ClickWidget(form->SawBtn);  // returns once the box is closed
      QVERIFY2(shown.startsWith(c.message), qPrintable(shown));
      QVERIFY2(form->LargeEndEdt()->toolTip().contains(shown.section('\n', 0, 0).chopped(1)),
               qPrintable(form->LargeEndEdt()->toolTip()));
      QCOMPARE(form->focusWidget(), form->LargeEndEdt());
      QCOMPARE(form->Memo3->toPlainText(), QString("before"));
    }
    QVERIFY(!planned.isEmpty());
  }
};

BREVLIN_QTEST_MAIN(SoldSizesWindowTest)
#include "sold_sizes_window_test.moc"
