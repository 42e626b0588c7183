// The log list window's "Fill order...": a small pile and order give the filled counts the tool
// gives for the same files, with the plan's totals, each log's pieces and the file's warnings;
// an order file with a bad line shows its line's message and no plan; Cancel discards the plan,
// and quitting stops a large pile's filling.

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>
#include <string>

#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_window.h"
#include "companions/log_list/order_result_view.h"
#include "mainform/tform1.h"
#include "tests/support/modal_driver.h"
#include "tests/support/run_program.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::LogListWindow;
using brevlin::OrderResultView;

namespace {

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

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
    qFatal("cannot write %s", qPrintable(path));
  return path;
}

// Types the path into the file dialog and accepts it.
brevlin::test::ModalDriver::Answer ChooseFile(const QString& path) {
  return [path](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    auto* nameEdit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (nameEdit == nullptr)
      return false;
    dialog->setDirectory(QFileInfo(path).absolutePath());
    nameEdit->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
    return true;
  };
}

// The filled column of the tool's second table, "line=filled" a line.
QStringList ToolFilled(const QString& pile, const QString& order) {
  const auto run =
      brevlin::test::RunCommand(std::string(BREVLIN_PLAN) + " --logs '" + pile.toStdString() +
                                "' --order '" + order.toStdString() + "' 2>/dev/null");
  std::istringstream in(run.out);
  std::string row;
  while (std::getline(in, row) && row.rfind("line,thickness", 0) != 0) {
  }
  QStringList filled;
  while (std::getline(in, row) && !row.empty()) {
    const QStringList cells = QString::fromStdString(row).split(',');
    filled << cells[0] + "=" + cells[6];
  }
  return filled;
}

// Each row of a table, its cells joined by commas.
QStringList Rows(const QTableWidget* table) {
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
      cells << table->item(row, column)->text();
    rows << cells.join(',');
  }
  return rows;
}

QStringList ViewFilled(const QTableWidget* lines) {
  QStringList filled;
  for (int row = 0; row < lines->rowCount(); ++row)
    filled << lines->item(row, 0)->text() + "=" + lines->item(row, 6)->text();
  return filled;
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
    // First what was asked: the order file's lines as they stand in it.
    QCOMPARE(Rows(view->AskedTable()),
             QStringList({"2,1,6,8,4,,,", "3,2,8,12,2,,,", "4,1,4,20,3,,,"}));
    QCOMPARE(view->AskedTable()->horizontalHeaderItem(5)->text(), QString("board_feet"));
    const QStringList expected = ToolFilled(pile, order);
    QCOMPARE(expected.size(), 3);
    QCOMPARE(ViewFilled(view->LinesTable()), expected);
    QVERIFY(expected[2].endsWith("=0"));
    QCOMPARE(view->LinesTable()->item(2, 7)->text(), QString("3"));  // short
    QCOMPARE(view->SummaryTable()->rowCount(), 1);
    QCOMPARE(view->SummaryTable()->item(0, 0)->text(), QString("optimal"));
    QCOMPARE(view->SummaryTable()->horizontalHeaderItem(10)->text(), QString("goal"));
    QCOMPARE(view->SummaryTable()->item(0, 10)->text(), QString("fill"));
    QCOMPARE(view->LogsTable()->rowCount(), 3);
    QCOMPARE(view->LogsTable()->item(0, 1)->text(), QString("Oak"));
    const auto* warnings = view->findChild<QLabel*>("OrderWarnings");
    QVERIFY(warnings != nullptr);
    QVERIFY2(warnings->text().contains("note"), qPrintable(warnings->text()));
    QVERIFY(window->FillOrderButton()->isEnabled());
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
    const QStringList names = {"fill", "margin", "fewest_logs"};
    for (int choice = 0; choice < goals->count(); ++choice) {
      goals->setCurrentIndex(choice);
      QSignalSpy finished(window, &LogListWindow::OrderFinished);
      window->StartFilling(WriteFile(dir_, "order.csv", kOrder));
      QVERIFY(finished.wait(120000));
      QCOMPARE(finished.first().first().toBool(), true);
      QCOMPARE(window->OrderView()->SummaryTable()->item(0, 10)->text(), names[choice]);
    }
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

  // Quitting while a large pile's order is filled stops the job and waits for it: the window
  // goes, with nothing of it left running (before, the job ran on to the solver's limit).
  void QuittingStopsTheFilling() {
    QByteArray pile = "name,diameter,length\n";
    for (int i = 0; i < 1500; ++i)
      pile += "Log " + QByteArray::number(i) + "," + QByteArray::number(12 + i % 19) + ",12\n";
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<LogListWindow*>();
    window->OpenFile(WriteFile(dir_, "large.csv", pile));
    brevlin::test::ModalDriver answers;
    QSignalSpy finished(window, &LogListWindow::OrderFinished);
    window->StartFilling(WriteFile(dir_, "priced.csv", kPricedOrder));
    QVERIFY(window->CancelButton()->isEnabled());
    QTest::qWait(1000);  // into the planning or the solve, wherever the machine has it
    form.reset();
    QVERIFY(finished.isEmpty());
    QVERIFY(answers.Unexpected().isEmpty());
  }

 private:
  QTemporaryDir dir_;
};

BREVLIN_QTEST_MAIN(OrderFillTest)
#include "order_fill_test.moc"
