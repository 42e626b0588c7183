// The log list window's "Fill order...": a small pile and order give the filled counts the tool
// gives for the same files, in words with their units, each log to saw by its row with its
// pattern and pieces, the line no log is long enough for and why, and the file's warnings; the
// view's CSV is the tool's, its PDF a PDF, and a double click opens a log's cut sheet; an order
// typed in the Order tab is marked and filled; an order file with a bad line shows its line's
// message and no plan; Cancel discards the plan, and quitting stops a large pile's filling.

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <stop_token>
#include <string>

#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_window.h"
#include "companions/log_list/order_editor.h"
#include "companions/log_list/order_result_view.h"
#include "mainform/tform1.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "tests/support/modal_driver.h"
#include "tests/support/run_program.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::LogListWindow;
using brevlin::OrderResultView;

using brevlin::test::ChooseFile;
using brevlin::test::PressNamed;
using brevlin::test::WriteFile;

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

constexpr const char* kPile =
    "name,diameter,length\n"
    "Oak,20,16\n"
    "Ash,16,8\n"
    "Elm,24,12\n";

// Two lines the pile can fill and one it cannot (no log is 20 feet long), and a column the
// reader does not know.
constexpr const char* kOrder =
    "thickness,least_width,length,pieces,note\n"
    "1,6,8,4,a\n"
    "2,8,12,2,b\n"
    "1,4,20,3,c\n";

// Eight priced lines: for a large pile the solver works to its time limit.
constexpr const char* kPricedOrder =
    "thickness,least_width,length,pieces,board_feet,price_per_piece,price_per_board_foot\n"
    "2,6,12,40,,14,\n2,8,12,30,,19,\n2,10,16,20,,30,\n1,6,8,,300,,1.3\n"
    "1,8,10,,400,,1.5\n2,4,8,60,,6.5,\n1,4,12,100,,4.5,\n2,12,8,10,,18,\n";

std::string ToolOutput(const QString& pile, const QString& order) {
  return brevlin::test::RunCommand(std::string(BREVLIN_PLAN) + " --logs '" + pile.toStdString() +
                                   "' --order '" + order.toStdString() + "' 2>/dev/null")
      .out;
}

// The filled column of the tool's second table, "line=N pieces" a line, as the view words it.
QStringList ToolFilled(const std::string& output) {
  std::istringstream in(output);
  std::string row;
  while (std::getline(in, row) && row.rfind("line,thickness", 0) != 0) {
  }
  QStringList filled;
  while (std::getline(in, row) && !row.empty()) {
    const QStringList cells = QString::fromStdString(row).split(',');
    filled << cells[0] + "=" + cells[6] + (cells[6] == "1" ? " piece" : " pieces");
  }
  return filled;
}

QStringList Column(const QTableWidget* table, int column) {
  QStringList cells;
  for (int row = 0; row < table->rowCount(); ++row)
    cells << table->item(row, column)->text();
  return cells;
}

QStringList ViewFilled(const QTableWidget* lines) {
  QStringList filled;
  for (int row = 0; row < lines->rowCount(); ++row)
    filled << lines->item(row, 0)->text() + "=" + lines->item(row, 3)->text();
  return filled;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class OrderFillTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); }

  void FillsAsTheToolDoes() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    QVERIFY(window != nullptr);
    const QString pile = WriteFile(dir_, "pile.csv", kPile);
    const QString order = WriteFile(dir_, "order.csv", kOrder);
    window->OpenFile(pile);

    brevlin::test::ModalDriver answers;
    answers.Then(ChooseFile(order));
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->FillOrderButton()->click();
    QVERIFY(answers.AllAnswered());
    QVERIFY(window->CancelButton()->isVisible());
    QVERIFY(!window->FillOrderButton()->isEnabled());
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY2(answers.Unexpected().isEmpty(), qPrintable(answers.Unexpected().join('\n')));

    OrderResultView* view = window->OrderView();
    QVERIFY(view != nullptr);
    QVERIFY(view->isVisible());
    const std::string tool = ToolOutput(pile, order);
    const QStringList expected = ToolFilled(tool);
    QCOMPARE(expected.size(), 3);
    QCOMPARE(ViewFilled(view->LinesTable()), expected);
    QVERIFY(expected[2].endsWith("=0 pieces"));
    QCOMPARE(Column(view->LinesTable(), 1), QStringList({"1x6x8", "2x8x12", "1x4x20"}));
    QCOMPARE(Column(view->LinesTable(), 2), QStringList({"4 pieces", "2 pieces", "3 pieces"}));
    QCOMPARE(view->LinesTable()->item(2, 4)->text(), QString("3 pieces"));  // short
    QCOMPARE(view->LinesTable()->item(2, 6)->text(), QString("no log is 20 feet long or longer"));
    QVERIFY2(view->StatusLabel()->text().startsWith("Best possible"),
             qPrintable(view->StatusLabel()->text()));
    // The goal of the box, the default filling first, in words.
    QVERIFY2(view->StatusLabel()->text().contains("Goal: Fill the order, then the most margin"),
             qPrintable(view->StatusLabel()->text()));
    // Without a price list the plan counts board feet, and says so.
    QCOMPARE(view->TotalsTable()->horizontalHeaderItem(0)->text(), QString("Order filled"));
    QVERIFY(view->TotalsTable()->item(0, 0)->text().endsWith(" board feet"));
    // Each log to saw by its row in the list, in words; no raw "line:count".
    QTableWidget* sawn = view->SawnTable();
    QVERIFY(sawn->rowCount() >= 1);
    QCOMPARE(sawn->rowCount() + view->UnsawnTable()->rowCount(), 3);
    for (int row = 0; row < sawn->rowCount(); ++row) {
      const QString words = sawn->item(row, 1)->text();
      QVERIFY2(words.contains(": saw ") && words.contains("-inch boards"), qPrintable(words));
      QVERIFY2(!words.contains(QRegularExpression("\\d:\\d")), qPrintable(words));
    }
    for (const QString& row : Column(sawn, 0) + Column(view->UnsawnTable(), 0))
      QVERIFY2(QStringList({"1", "2", "3"}).contains(row), qPrintable(row));

    // The tables as CSV are the tool's, byte for byte, saved through the dialog.
    const QString csv = dir_.filePath("plan.csv");
    answers.Then(ChooseFile(csv));
    view->SaveCsvButton()->click();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(FileBytes(csv).toStdString(), tool);
    // The PDF is written on the worker; a cancelled one leaves no file.
    const QString pdf = dir_.filePath("plan.pdf");
    QSignalSpy pdfDone(view, &OrderResultView::PdfFinished);
    answers.Then(ChooseFile(pdf));
    view->SavePdfButton()->click();
    QVERIFY(answers.AllAnswered());
    QVERIFY(pdfDone.wait(60000));
    QCOMPARE(pdfDone.takeFirst().first().toBool(), true);
    QVERIFY(FileBytes(pdf).startsWith("%PDF-"));
    const QString cancelled = dir_.filePath("cancelled.pdf");
    view->StartPdf(cancelled);
    QVERIFY(view->CancelButton()->isVisible());
    view->CancelButton()->click();
    QVERIFY(pdfDone.wait(60000));
    // Cancel came first, or the PDF was whole before it: a file only when it was saved.
    QCOMPARE(QFileInfo::exists(cancelled), pdfDone.takeFirst().first().toBool());
    QVERIFY2(answers.Unexpected().isEmpty(), qPrintable(answers.Unexpected().join('\n')));

    // A double click opens the log's sheet, named by its row, with what it gives the order.
    const int row = sawn->rowCount() - 1;
    const brevlin::CutSheet sheet = view->SheetOf(row);
    QVERIFY2(Q(sheet.caseName).endsWith(", row " + sawn->item(row, 0)->text()),
             qPrintable(Q(sheet.caseName)));
    QVERIFY(sheet.note.rfind("For the order: ", 0) == 0);
    emit sawn->cellDoubleClicked(row, 1);
    auto* preview = view->findChild<QPrintPreviewDialog*>("OrderSheetPreview");
    QVERIFY(preview != nullptr);
    QVERIFY(preview->isVisible());
    preview->close();
    const auto* warnings = view->findChild<QLabel*>("OrderWarnings");
    QVERIFY(warnings != nullptr);
    QVERIFY2(warnings->text().contains("note"), qPrintable(warnings->text()));
    QVERIFY(window->FillOrderButton()->isEnabled());
  }

  // An order typed in the Order tab: each header says its column, a bad cell is marked with its
  // message and its row's message shows; Fill order refuses the bad line by the number its row
  // shows, then fills the order once it is good; the table saves as the order file it is and
  // opens again as it was.
  // A line in quarters is sawn as the sizes table saws it, as the tool saws it: 8/4 at 2.125 by
  // the defaults (before, the window sawed it at 2 inches).
  void AnOrderInQuartersIsSawnAsTheSizesTableSays() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    QVERIFY(window != nullptr);
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    const QString order =
        WriteFile(dir_, "quarters.csv", "thickness,least_width,length,pieces\n8/4,8,12,2\n");
    brevlin::test::ModalDriver answers;
    answers.Then(ChooseFile(order));
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->FillOrderButton()->click();
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().first().toBool(), true);
    QTableWidget* sawn = window->OrderView()->SawnTable();
    QVERIFY(sawn->rowCount() >= 1);
    for (int row = 0; row < sawn->rowCount(); ++row)
      QVERIFY2(sawn->item(row, 1)->text().contains("saw 2.125-inch boards"),
               qPrintable(sawn->item(row, 1)->text()));
  }

  void InMillimetresTheViewIsInMillimetres() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    QVERIFY(window != nullptr);
    form->SetUnits(brevlin::Units::Millimetres);
    window->OpenFile(
        WriteFile(dir_, "pile-mm.csv",
                  "name,diameter,length,units\nOak,508,4.8768,mm\nAsh,406.4,2.4384,mm\n"));
    // The second line is 20 ft long: no log of the pile is.
    const QString order = WriteFile(dir_, "order-mm.csv",
                                    "thickness,least_width,length,pieces,units\n"
                                    "25,150,2.4384,4,mm\n25,100,6.096,3,mm\n");
    brevlin::test::ModalDriver answers;
    answers.Then(ChooseFile(order));
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->FillOrderButton()->click();
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY2(answers.Unexpected().isEmpty(), qPrintable(answers.Unexpected().join('\n')));

    OrderResultView* view = window->OrderView();
    QVERIFY(view != nullptr);
    QCOMPARE(Column(view->LinesTable(), 1), QStringList({"25x150x2.4384", "25x100x6.096"}));
    QCOMPARE(view->LinesTable()->item(1, 6)->text(), QString("no log is 6.096 m long or longer"));
    QVERIFY2(view->TotalsTable()->item(0, 0)->text().endsWith(" m3"),
             qPrintable(view->TotalsTable()->item(0, 0)->text()));
    QTableWidget* sawn = view->SawnTable();
    QVERIFY2(sawn->rowCount() >= 1, qPrintable(Column(view->UnsawnTable(), 1).join('\n')));
    for (int row = 0; row < sawn->rowCount(); ++row) {
      const QString words = sawn->item(row, 1)->text();
      QVERIFY2(words.contains(" mm boards") && !words.contains("inch"), qPrintable(words));
    }
  }

  void FillsATypedOrder() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    brevlin::OrderEditor* editor = window->OrderTab();
    QTableWidget* table = editor->Table();
    for (int column = 0; column < table->columnCount(); ++column)
      QVERIFY(!table->horizontalHeaderItem(column)->toolTip().isEmpty());
    const auto type = [table](int row, const QStringList& cells) {
      if (row >= table->rowCount())
        table->setRowCount(row + 1);
      for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
    };
    type(0, {"1", "6", "8", "4"});
    type(1, {"x", "8", "12", "2"});
    QCOMPARE(table->verticalHeaderItem(1)->text(), QString("3"));
    // Insert adds a line below the current one, Delete removes it, as in the log list's table.
    table->setCurrentCell(1, 0);
    table->findChild<QAction*>("OrderAddLineAct")->trigger();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->currentRow(), 2);
    table->findChild<QAction*>("OrderRemoveLinesAct")->trigger();
    QCOMPARE(table->rowCount(), 2);
    // The window's Insert adds a line of the Order tab while it is shown, and no log row.
    window->Tabs()->setCurrentWidget(editor);
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
    table->setFocus();
    const int logs = window->findChild<brevlin::LogListModel*>()->rowCount();
    QTest::keyClick(table, Qt::Key_Insert);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(window->findChild<brevlin::LogListModel*>()->rowCount(), logs);
    table->findChild<QAction*>("OrderRemoveLinesAct")->trigger();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QString("x"));
    QVERIFY(table->item(0, 0)->toolTip().isEmpty());
    QVERIFY2(table->item(1, 0)->toolTip().contains("thickness"),
             qPrintable(table->item(1, 0)->toolTip()));
    QVERIFY(table->item(1, 0)->background() != table->item(0, 0)->background());
    QVERIFY(table->item(1, 1)->toolTip().isEmpty());
    table->setCurrentCell(1, 2);
    QVERIFY(editor->RowError()->isVisibleTo(editor));
    QVERIFY2(editor->RowError()->text().startsWith("Line 3: "),
             qPrintable(editor->RowError()->text()));

    brevlin::test::ModalDriver answers;
    QString shown;
    answers.Then(brevlin::test::AnswerMessage(shown));
    window->Tabs()->setCurrentIndex(0);
    window->FillOrderButton()->click();
    QVERIFY(answers.AllAnswered());
    QVERIFY2(shown.contains("Line 3: "), qPrintable(shown));
    QCOMPARE(window->Tabs()->currentWidget(), static_cast<QWidget*>(editor));

    table->item(1, 0)->setText("2");
    QVERIFY(table->item(1, 0)->toolTip().isEmpty());
    QVERIFY(!editor->RowError()->isVisibleTo(editor));
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->FillOrderButton()->click();
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(answers.Unexpected().isEmpty());
    QCOMPARE(Column(window->OrderView()->LinesTable(), 0), QStringList({"2", "3"}));

    // Typed and not saved, the order is asked about before it could be lost.
    QVERIFY(editor->Modified());
    answers.Then([](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box == nullptr || !box->text().contains("Order tab"))
        return false;
      box->button(QMessageBox::Cancel)->click();
      return true;
    });
    QVERIFY(!editor->MayDrop());
    QVERIFY(answers.AllAnswered());
    const QString saved = dir_.filePath("typed.csv");
    editor->SaveFile(saved);
    QVERIFY(!editor->Modified());
    QCOMPARE(FileBytes(saved),
             QByteArray("thickness,least_width,length,pieces,board_feet,price_per_piece,"
                        "price_per_board_foot,priority,units\n1,6,8,4,,,,,\n2,8,12,2,,,,,\n"));
    brevlin::OrderEditor reopened('.', {});
    reopened.OpenFile(saved);
    QCOMPARE(reopened.Table()->rowCount(), 2);
    QCOMPARE(reopened.Table()->item(1, 2)->text(), QString("12"));
    QCOMPARE(reopened.Path(), saved);
  }

  void ShowsABadLine() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    const QString order = WriteFile(dir_, "bad.csv",
                                    "thickness,least_width,length,pieces\n"
                                    "1,6,8,4\n"
                                    "x,6,8,4\n");
    brevlin::test::ModalDriver answers;
    answers.Then(ChooseFile(order));
    QString shown;
    answers.Then(brevlin::test::AnswerMessage(shown));
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->FillOrderButton()->click();
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(answers.AllAnswered());
    QVERIFY2(shown.contains("Line 3: "), qPrintable(shown));
    QVERIFY(window->OrderView() == nullptr);
  }

  // A FIFO as the order would block the worker for ever, past Cancel and quitting: it is refused
  // before anything is read, in a box that names it.
  void RefusesAFifo() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    const QString fifo = dir_.filePath("order.fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    brevlin::test::ModalDriver answers;
    QString shown;
    answers.Then(brevlin::test::AnswerMessage(shown));
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->StartFilling(fifo);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(answers.AllAnswered());
    QVERIFY2(shown.contains("it is not a regular file"), qPrintable(shown));
    QVERIFY(window->FillOrderButton()->isEnabled());
  }

  // The goal box's choice is the goal the order is filled for; filling first is the default.
  void FillsForTheGoalChosen() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    QComboBox* goals = window->OrderGoalBox();
    QCOMPARE(goals->count(), 3);
    QCOMPARE(goals->currentText(), QString("Fill the order, then the most margin"));
    for (int choice = 0; choice < goals->count(); ++choice) {
      goals->setCurrentIndex(choice);
      QSignalSpy finished(window, &LogListWindow::OrderFinished);
      window->StartFilling(WriteFile(dir_, "order.csv", kOrder));
      QVERIFY(finished.wait(120000));
      QCOMPARE(finished.first().first().toBool(), true);
      const QString status = window->OrderView()->StatusLabel()->text();
      QVERIFY2(status.contains("Goal: " + goals->currentText() + "."), qPrintable(status));
    }
  }

  // The view opens at the size it was closed at, in this run or the last, and its tables are
  // named for a screen reader.
  void TheViewKeepsItsSizeAndNamesItsTables() {
    QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Brevlin/window.conf"));
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    const QString order = WriteFile(dir_, "order.csv", kOrder);
    const auto fill = [window, &order] {
      QSignalSpy finished(window, &LogListWindow::OrderFinished);
      window->StartFilling(order);
      return finished.wait(120000) && finished.first().first().toBool();
    };
    QVERIFY(fill());
    OrderResultView* view = window->OrderView();
    QStringList names;
    for (const QTableWidget* table : view->findChildren<QTableWidget*>())
      names << table->accessibleName();
    QCOMPARE(names.size(), 4);
    QVERIFY2(!names.contains(QString()), qPrintable(names.join('|')));
    const QSize opened = view->size();
    const QSize chosen(opened.width() - 120, opened.height() - 90);
    view->resize(chosen);
    QVERIFY(view->close());
    QTRY_VERIFY(window->OrderView() == nullptr);
    QVERIFY(fill());
    QCOMPARE(window->OrderView()->size(), chosen);
    // A view replaced by the next one keeps its size too.
    const QSize again(chosen.width() - 50, chosen.height() - 40);
    window->OrderView()->resize(again);
    QVERIFY(fill());
    QCOMPARE(window->OrderView()->size(), again);
  }

  // Cancel discards the plan, even one whose solve ended as Cancel was pressed; no box shows.
  void CancelDiscards() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    brevlin::test::ModalDriver answers;
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->StartFilling(WriteFile(dir_, "order.csv", kOrder));
    window->CancelButton()->click();
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(answers.Unexpected().isEmpty());
    QVERIFY(window->OrderView() == nullptr);
    QVERIFY(window->FillOrderButton()->isEnabled());
  }

  // Quitting while an order is filled asks; kept working, the job goes on; "Cancel the job and
  // quit" stops it. Deleted mid-job, the window stops the job and waits for it, with nothing of it
  // left running (before, the job ran on to the solver's limit). The job is held on its worker
  // until the test has asked, so no machine is too fast or too busy for it.
  void QuittingStopsTheFilling() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "pile.csv", kPile));
    std::atomic<int> held = 0;
    window->HoldFillsWith([&held](std::stop_token stop) {
      ++held;
      std::mutex mutex;
      std::condition_variable_any stopped;
      std::unique_lock lock(mutex);
      stopped.wait(lock, stop, [] { return false; });
    });
    const auto holding = [&held](int count) {
      return QTest::qWaitFor([&held, count] { return held == count; }, 120000);
    };
    brevlin::test::ModalDriver answers;
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->StartFilling(WriteFile(dir_, "priced.csv", kPricedOrder));
    QVERIFY(window->CancelButton()->isEnabled());
    QVERIFY(holding(1));

    QString asked;
    answers.Then(PressNamed("Keep working", &asked));
    QVERIFY(!form->close());
    QVERIFY(answers.AllAnswered());
    QCOMPARE(asked, QString("Filling the order priced.csv is not done yet."));
    QVERIFY(window->CancelButton()->isEnabled());
    QVERIFY(finished.isEmpty());

    answers.Then(PressNamed("Cancel the job and quit"));
    QVERIFY(form->close());
    QVERIFY(answers.AllAnswered());
    QVERIFY(finished.wait(120000));
    QCOMPARE(finished.constFirst().constFirst().toBool(), false);  // no plan shown
    QVERIFY(window->OrderView() == nullptr);

    finished.clear();
    window->StartFilling(WriteFile(dir_, "priced.csv", kPricedOrder));
    QVERIFY(holding(2));
    form.reset();
    QVERIFY(finished.isEmpty());
    QVERIFY(answers.Unexpected().isEmpty());
  }

 private:
  QTemporaryDir dir_;
};

BREVLIN_QTEST_MAIN(OrderFillTest)
#include "order_fill_test.moc"
