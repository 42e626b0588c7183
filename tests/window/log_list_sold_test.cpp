// The log list window's saw_for, species and moisture cells: each row is planned with its product
// and drying (an empty cell takes the main window's Saw for), its board feet as sold and the
// list's total of them are the tool's for the same list, a bad cell is marked, saving writes the
// columns back as read (and a list without them as before), and the sheets' values are those of
// the tool's list PDF.

#include <QAction>
#include <QBrush>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <sstream>
#include <string>

#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_window.h"
#include "mainform/saw_for_box.h"
#include "mainform/tform1.h"
#include "tests/cutsheet/pdf_words.h"
#include "tests/support/modal_driver.h"
#include "tests/support/run_program.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::LogListModel;
using brevlin::LogListWindow;
using brevlin::TForm1;

using brevlin::test::WriteFile;

namespace {

// Rows sold and dried by their cells, one by no cell, one of a species the table lacks and one
// of a species without a moisture content.
constexpr const char* kSoldList =
    "name,diameter,length,saw_for,species,moisture\n"
    "Oak,20,16,4/4,red-oak,8\n"
    "Ash,16,12,8/4,,\n"
    "Elm,24,10,,,\n"
    "Bad,18,12,4/4,no-such,8\n"
    "Beech,18,12,,white-ash,\n";

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

LogListWindow* OpenWindow(TForm1& form) {
  form.findChild<QAction*>("LogListAct")->trigger();
  return form.findChild<LogListWindow*>();
}

// The tool's summary of the list, as cells by row name and column name ("TOTAL" for the last).
using Summary = std::map<std::string, std::map<std::string, std::string>>;

Summary ToolSummary(const QTemporaryDir& dir, const QString& list, const std::string& options) {
  const std::string out =
      brevlin::test::RunCommand(std::string(BREVLIN_PLAN_PATH) + " --case-file '" +
                                dir.filePath("Brevlin.ini").toStdString() + "' --logs '" +
                                list.toStdString() + "' " + options + " 2>/dev/null")
          .out;
  std::istringstream in(out);
  std::string line;
  std::getline(in, line);
  const QStringList heads = QString::fromStdString(line).split(',');
  Summary summary;
  while (std::getline(in, line)) {
    // The error is the last cell and may hold commas: the columns before it are enough here.
    const QStringList cells = QString::fromStdString(line).split(',');
    for (int c = 0; c < heads.size() - 1 && c < cells.size(); ++c)
      summary[cells[0].toStdString()][heads[c].toStdString()] = cells[c].toStdString();
  }
  return summary;
}

int RowNamed(const QAbstractItemModel* model, const QString& name) {
  for (int row = 0; row < model->rowCount(); ++row)
    if (model->index(row, LogListModel::kName).data().toString() == name)
      return row;
  return -1;
}

QString Cell(const QAbstractItemModel* model, int row, int column) {
  return model->index(row, column).data().toString();
}

bool PlanAll(LogListWindow* window) {
  QSignalSpy done(window, &LogListWindow::PlanningFinished);
  window->PlanAll();
  return done.wait(120000);
}

// Chooses the main window's product `steps` rows below none, as a user does with the keys.
void ChooseSawFor(TForm1& form, int steps) {
  QComboBox* box = form.SawForCombo();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < steps; ++i)
    QTest::keyClick(box, Qt::Key_Down);
}

// Each row's tally and board feet as sold, and its error, against the tool's summary.
void CompareWithTool(const QAbstractItemModel* model, const Summary& tool) {
  for (const char* name : {"Oak", "Ash", "Elm"}) {
    const int row = RowNamed(model, name);
    const auto& expected = tool.at(name);
    QCOMPARE(Cell(model, row, LogListModel::kTally),
             QString::fromStdString(expected.at("tally_bf")));
    QCOMPARE(Cell(model, row, LogListModel::kSoldBoardFeet),
             QString::fromStdString(expected.at("sold_bf")));
    QCOMPARE(Cell(model, row, LogListModel::kError), QString());
  }
}

// A page's words, a line of text each.
QString PageText(const brevlin::test::PdfPage& page) {
  QString all;
  for (const std::string& line : brevlin::test::PdfLines(page, 0))
    all += QString::fromStdString(line).replace(QChar::Nbsp, ' ') + "\n";
  return all;
}

}  // namespace

class LogListSoldTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = brevlin::test::ShownForm();
    form_->ExeDir = QFile::encodeName(dir_.path()).toStdString() + "/";
    window_ = OpenWindow(*form_);
  }
  void cleanup() { form_.reset(); }

  // Planned, each row is sawn for its product and dried as its species, as the tool plans it;
  // the totals add the board feet as sold; a species the table lacks or one without a moisture
  // fails its row with the tool's reason.
  void RowsArePlannedWithTheirCellsAsTheToolPlansThem() {
    const QString list = WriteFile(dir_, "sold.csv", kSoldList);
    window_->OpenFile(list);
    QCOMPARE(window_->NoticeLabel()->text(), QString());
    QVERIFY(PlanAll(window_));
    const QAbstractItemModel* model = window_->Table()->model();
    const Summary tool = ToolSummary(dir_, list, "");
    CompareWithTool(model, tool);
    // Sawn for a product, the row's board thickness is the sawn one: fewer board feet as sold.
    QVERIFY(Cell(model, RowNamed(model, "Oak"), LogListModel::kSoldBoardFeet) !=
            Cell(model, RowNamed(model, "Oak"), LogListModel::kTally));
    QCOMPARE(Cell(model, RowNamed(model, "Elm"), LogListModel::kSoldBoardFeet), QString());
    QVERIFY(Cell(model, RowNamed(model, "Bad"), LogListModel::kError)
                .contains("No species \"no-such\": the species are "));
    QVERIFY(Cell(model, RowNamed(model, "Beech"), LogListModel::kError)
                .endsWith("The species white-ash needs a moisture content: a moisture cell or "
                          "the main window's (File > Species and moisture...)"));
    const QString totals = window_->TotalsLabel()->toolTip();
    QVERIFY2(totals.startsWith("3 planned, 2 failed"), qPrintable(totals));
    QVERIFY2(totals.endsWith(" | as sold " +
                             QString::fromStdString(tool.at("TOTAL").at("sold_bf")) + " bd ft"),
             qPrintable(totals));
  }

  // An empty saw_for cell takes the main window's Saw for, as the tool's --saw-for; a row's own
  // cell is kept.
  void EmptyCellsTakeTheMainWindowsSawFor() {
    const QString list = WriteFile(dir_, "sold.csv", kSoldList);
    window_->OpenFile(list);
    ChooseSawFor(*form_, 2);  // 5/4
    QCOMPARE(form_->SawForCombo()->SoldText(), std::string("5/4"));
    QVERIFY(PlanAll(window_));
    const QAbstractItemModel* model = window_->Table()->model();
    const Summary tool = ToolSummary(dir_, list, "--saw-for 5/4");
    CompareWithTool(model, tool);
    QVERIFY(Cell(model, RowNamed(model, "Elm"), LogListModel::kSoldBoardFeet) != QString());
    QVERIFY(window_->TotalsLabel()->toolTip().endsWith(
        " | as sold " + QString::fromStdString(tool.at("TOTAL").at("sold_bf")) + " bd ft"));
  }

  // A row whose empty Saw for cell took the main window's shows as stale once that changes, until
  // planned again; a row with its own product does not.
  void RowsPlannedWithAnotherSawForAreMarked() {
    window_->OpenFile(WriteFile(dir_, "stale.csv",
                                "name,diameter,length,board_thick,saw_for\n"
                                "Own,20,16,1,4/4\nTaken,20,16,1,\n"));
    QVERIFY(PlanAll(window_));
    const LogListModel* model = window_->Model();
    QVERIFY(!model->Stale(0) && !model->Stale(1));
    ChooseSawFor(*form_, 2);  // 5/4
    QVERIFY(!model->Stale(0));
    QVERIFY(model->Stale(1));
    QVERIFY(PlanAll(window_));
    QVERIFY(!model->Stale(1));
    QVERIFY(Cell(model, 1, LogListModel::kSoldBoardFeet) != QString());
  }

  // A saw_for cell that is no thickness and a moisture out of range are marked, with the reason.
  void BadSoldCellsAreMarked() {
    window_->OpenFile(WriteFile(dir_, "bad.csv",
                                "name,diameter,length,saw_for,moisture\n"
                                "Oak,20,16,4/x,8\nAsh,20,16,4/4,31\n"));
    QVERIFY(PlanAll(window_));
    const QAbstractItemModel* model = window_->Table()->model();
    const auto marked = [model](int row, int column) {
      return model->index(row, column).data(Qt::BackgroundRole).value<QBrush>().style() !=
             Qt::NoBrush;
    };
    QVERIFY(marked(0, LogListModel::kSawFor));
    QVERIFY(!marked(0, LogListModel::kMoisture));
    QVERIFY(Cell(model, 0, LogListModel::kError).contains("The saw for cell is not a thickness"));
    QVERIFY(marked(1, LogListModel::kMoisture));
    QVERIFY(!marked(1, LogListModel::kSawFor));
    QVERIFY(Cell(model, 1, LogListModel::kError)
                .contains("The moisture cell must be a percent from 0 to 30, not \"31\""));
  }

  // Saved, a list with the columns writes them back as read, a large end too (it was dropped as
  // the list was opened, and the header written without large_end); one without them, as before.
  void SavingWritesTheColumnsBackAsRead() {
    const QByteArray sold =
        "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
        "cant_width,saw_for,species,moisture\r\n"
        "Oak,20,16,,,,,,4/4,red-oak,8.5\r\n"
        "Ash,18,12,,,,,,2,,\r\n"
        "Elm,22,10,,,,,,,white-oak,12\r\n";
    const QByteArray tapered =
        "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
        "cant_width,large_end,saw_for\r\n"
        "Oak,20,16,,,,,,24,4/4\r\n"
        "Ash,18,12,,,,,,,\r\n";
    const QByteArray plain =
        "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
        "cant_width\r\n"
        "Oak,20,16,,,,,\r\n"
        "Ash,18,12,1.5,,,,2\r\n";
    int saved = 0;
    for (const QByteArray& text : {sold, tapered, plain}) {
      window_->OpenFile(WriteFile(dir_, QString("in%1.csv").arg(saved), text));
      const QString out = dir_.filePath(QString("out%1.csv").arg(saved++));
      brevlin::test::ModalDriver answers;
      answers.Then([out](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (name == nullptr)
          return false;
        name->setText(QFileInfo(out).fileName());
        static_cast<QDialog*>(dialog)->accept();
        return true;
      });
      window_->findChild<QPushButton*>("LogListSaveBtn")->click();
      QVERIFY(answers.AllAnswered());
      QCOMPARE(ReadBytes(out), text);
    }
  }

  // The header's tooltips stand over their own columns (the large end's was missing, so every
  // later column showed its neighbour's).
  void EachColumnHasItsOwnTooltip() {
    const QAbstractItemModel* model = window_->Table()->model();
    const auto tip = [model](int column) {
      return model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    };
    QVERIFY(tip(LogListModel::kLargeEnd).startsWith("Large end"));
    QVERIFY(tip(LogListModel::kSawFor).startsWith("The sold thickness"));
    QVERIFY(tip(LogListModel::kBoards).startsWith("The boards"));
    QCOMPARE(tip(LogListModel::kError), QString("Why the log could not be planned"));
    for (int column = 0; column < LogListModel::kColumns; ++column)
      QVERIFY2(!tip(column).isEmpty(), qPrintable(QString::number(column)));
  }

  // With a price list, the sheets of the window's PDF tell each log's value as sold, as the
  // tool's list PDF of the same list does.
  void ThePdfsSheetsAreTheTools() {
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    WriteFile(dir_, "Brevlin-prices.csv",
              "item,thickness,min_width,price,rule\nboard,1,,0.95,\nboard,2,,1.10,\n"
              "cant,,,0.60,\nlog,,,350,doyle\n");
    const QString list =
        WriteFile(dir_, "priced.csv",
                  "name,diameter,length,saw_for,species,moisture\nOak,20,16,4/4,red-oak,8\n"
                  "Ash,16,12,8/4,,\n");
    window_->OpenFile(list);
    brevlin::test::ModalDriver answers;
    const QString out = dir_.filePath("window.pdf");
    answers.Then([out](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
      if (name == nullptr)
        return false;
      name->setText(QFileInfo(out).fileName());
      static_cast<QDialog*>(dialog)->accept();
      return true;
    });
    QSignalSpy written(window_, &LogListWindow::SheetsFinished);
    window_->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(written.wait(120000));
    QVERIFY(answers.AllAnswered());
    const std::string toolPdf = dir_.filePath("tool.pdf").toStdString();
    QCOMPARE(brevlin::test::RunCommand(std::string(BREVLIN_PLAN_PATH) + " --case-file '" +
                                       dir_.filePath("Brevlin.ini").toStdString() + "' --logs '" +
                                       list.toStdString() + "' --pdf '" + toolPdf + "' 2>/dev/null")
                 .status,
             0);
    const auto mine = brevlin::test::ReadPdfPages(out.toStdString());
    const auto tools = brevlin::test::ReadPdfPages(toolPdf);
    QCOMPARE(mine.size(), tools.size());
    QVERIFY(mine.size() >= 3);
    for (std::size_t page = 1; page < mine.size(); ++page)
      QCOMPARE(PageText(mine[page]), PageText(tools[page]));
    const QString oak = PageText(mine[1]);
    QVERIFY2(oak.contains("Value"), qPrintable(oak));
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TForm1> form_;
  LogListWindow* window_ = nullptr;
};

BREVLIN_QTEST_MAIN(LogListSoldTest)
#include "log_list_sold_test.moc"
