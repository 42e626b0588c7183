// The window's log list: how it opens, a small list with a bad row opened and planned (results
// and totals), a long list cancelled, edits planned again, a double-click into the main window,
// the list saved and read back; files it refuses without waiting, opening and writing on the
// worker, the question before unsaved rows go, unreadable rows kept, its keys, its totals line.

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_save_text.h"
#include "companions/log_list/log_list_task.h"
#include "companions/log_list/log_list_window.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/job_status_line.h"
#include "mainform/widgets/labeled_edit.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_result.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/yield/metric_yield_table.h"
#include "tests/cutsheet/dialog_answers.h"
#include "tests/cutsheet/pdf_words.h"
#include "tests/support/modal_driver.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"
#include "utils/errors.h"

using brevlin::LogListModel;
using brevlin::LogListWindow;
using brevlin::TForm1;

using brevlin::test::PressNamed;
using brevlin::test::WriteFile;

namespace {

// A good log, a row without a name, a plan that fails, a log of another length, and a column
// the reader does not know.
constexpr const char* kSmallList =
    "name,diameter,length,cant_width,min_blade_height,grade\n"
    "Oak,20,16,,,oak\n"
    ",18,8,,,\n"
    "Ash,20,8,0,-0.5,ash\n"
    "Elm,24,12,,,\n";

QAction* ListAction(const TForm1& form) {
  return form.findChild<QAction*>("LogListAct");
}

LogListWindow* OpenWindow(TForm1& form) {
  ListAction(form)->trigger();
  return form.findChild<LogListWindow*>();
}

// The row's cells from `first` to `last`, joined by "|".
QString Cells(const QAbstractItemModel* model, int row, int first, int last) {
  QStringList cells;
  for (int column = first; column <= last; ++column)
    cells << model->index(row, column).data().toString();
  return cells.join('|');
}

// The results but the board feet as sold, which tests/window/log_list_sold_test.cpp checks.
QString Results(const QAbstractItemModel* model, int row) {
  return Cells(model, row, LogListModel::kBoards, LogListModel::kWithCant) + '|' +
         Cells(model, row, LogListModel::kDoyle, LogListModel::kError);
}

// Types the name into a file dialog, which opens in the list's folder, and accepts it. (A change
// of folder would let the dialog put its own suggestion back into the name box.)
brevlin::test::ModalDriver::Answer TypeFileName(const QString& name) {
  return [name](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    auto* nameEdit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (nameEdit == nullptr)
      return false;
    nameEdit->setText(name);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept checks the name
    return true;
  };
}

// Answers a message box with its button, noting its text; any other dialog is not the one.
brevlin::test::ModalDriver::Answer PressInBox(QMessageBox::StandardButton button,
                                              QString* text = nullptr) {
  return [button, text](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box == nullptr || box->button(button) == nullptr)
      return false;
    if (text != nullptr)
      *text = box->text();
    box->button(button)->click();
    return true;
  };
}

// A list long enough that planning it takes far longer than a batch of results (also under
// valgrind): thin boards make each log some thousand boards.
QByteArray LongList(int logs) {
  QByteArray list = "name,diameter,length,board_thick,cant_width\n";
  for (int i = 0; i < logs; ++i)
    list += "Log " + QByteArray::number(i) + "," + QByteArray::number(36 + i % 6) + ",12,0.02,0\n";
  return list;
}

// Closes the dialog of the given class, unanswered.
template <typename Dialog>
brevlin::test::ModalDriver::Answer Reject() {
  return [](QWidget* w) {
    auto* dialog = qobject_cast<Dialog*>(w);
    if (dialog == nullptr)
      return false;
    dialog->reject();
    return true;
  };
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

void MakeActive(QWidget* window) {
  window->activateWindow();
  if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
    qWarning("the window did not get active");
}

// Waits for the run that PlanAll started to end; true when it was cancelled.
bool WaitForRun(LogListWindow* window) {
  QSignalSpy finished(window, &LogListWindow::PlanningFinished);
  if (!window->Planning() && finished.isEmpty())
    qFatal("no run goes on");
  if (!finished.wait(60000))
    qFatal("the run did not end");
  return finished.constFirst().constFirst().toBool();
}

}  // namespace

class LogListWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); }

  void TheActionSitsInTheMenusWithCtrlLAndOpensOneWindow() {
    auto form = brevlin::test::ShownForm();
    QAction* action = ListAction(*form);
    QVERIFY(action);
    QCOMPARE(action->text(), QString("Log &list..."));
    QCOMPARE(action->shortcut(), QKeySequence("Ctrl+L"));
    for (brevlin::FaceImage* image : {form->Image1, form->Image2, form->Image3, form->Image4}) {
      QVERIFY(image->actions().contains(action));
      QVERIFY(image->toolTip().contains("Log list... (Ctrl+L)"));
    }
    QVERIFY(form->Memo3->toolTip().contains("Log list... (Ctrl+L)"));
    // Also from a text box, which keeps its text.
    form->DepthEdt->setFocus();
    QTest::keyClick(form->DepthEdt, Qt::Key_L, Qt::ControlModifier);
    auto* window = form->findChild<LogListWindow*>();
    QVERIFY(window && window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(form->DepthEdt->text(), QString("20"));
    window->close();
    QTest::keyClick(form->Memo3, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(window->isVisible());
    action->trigger();
    QCOMPARE(form->findChildren<LogListWindow*>().size(), 1);
  }

  // In millimetres the cells are typed, shown and read in millimetres and their heads say so: a
  // list opened shows its inches as millimetres, a row typed in millimetres is the same log as in
  // inches (before, "508" was read as 508 inches), the file is saved in inches as the window
  // writes it in inches, and a switch back shows the inches again.
  void InMillimetresTheCellsAreInMillimetres() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    QAbstractItemModel* model = window->Table()->model();
    const auto heads = [model] {
      QStringList texts;
      for (int column = 0; column < LogListModel::kBoards; ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
      return texts;
    };
    const QStringList inches = heads();
    QCOMPARE(inches.at(1), QString("Diameter"));
    const QString ash = Cells(model, 2, LogListModel::kName, LogListModel::kLargeEnd);
    QCOMPARE(ash, QString("Ash|20|8||||-0.5|0|"));
    // The sold cells are no measures: a switch leaves them as typed.
    QVERIFY(model->setData(model->index(2, LogListModel::kSawFor), "5/4"));
    QVERIFY(model->setData(model->index(2, LogListModel::kMoisture), "12"));

    form->SetUnits(brevlin::Units::Millimetres);
    QCOMPARE(Cells(model, 2, LogListModel::kSawFor, LogListModel::kMoisture), QString("5/4||12"));
    QVERIFY(model->setData(model->index(2, LogListModel::kSawFor), ""));
    QVERIFY(model->setData(model->index(2, LogListModel::kMoisture), ""));
    QStringList metric{inches.at(0), "Diameter (mm)", "Length (m)"};
    for (int column = 3; column <= LogListModel::kLargeEnd; ++column)
      metric << inches.at(column) + " (mm)";
    for (int column = LogListModel::kLargeEnd + 1; column < LogListModel::kBoards; ++column)
      metric << inches.at(column);  // the sold cells are no measures
    QCOMPARE(heads(), metric);
    QVERIFY(model->headerData(LogListModel::kLength, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .contains("metres"));
    QCOMPARE(Cells(model, 2, LogListModel::kName, LogListModel::kLargeEnd),
             QString("Ash|508|2.4384||||-12.7|0|"));

    // Elm typed as the worked example in millimetres plans as Oak does in inches.
    QVERIFY(model->setData(model->index(3, LogListModel::kDiameter), "508"));
    QVERIFY(model->setData(model->index(3, LogListModel::kLength), "4.8768"));
    // The same boards, in cubic metres: 116.6 and 372.6 bd ft.
    QCOMPARE(Results(model, 3), QString("8|0.2751|0.8792|1.2000|0.7763|-|0.9884|88.9|"));
    QVERIFY(model->setData(model->index(3, LogListModel::kLength), "3.6576"));
    // A double click puts the row's millimetres into the boxes, as typed.
    QTableView* table = window->Table();
    const QRect cell = table->visualRect(model->index(3, LogListModel::kName));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(form->DepthEdt->text(), QString("508"));
    QCOMPARE(form->LogLengthEdt()->text(), QString("3.6576"));

    const std::string saved = brevlin::LogListSaveText(*window->Model());
    QVERIFY2(saved.find("\r\nElm,20,12,,,,,\r\n") != std::string::npos, saved.c_str());
    QVERIFY2(saved.find("\r\nAsh,20,8,,,,-0.5,0\r\n") != std::string::npos, saved.c_str());

    QVERIFY(window->Edits()->canUndo());
    form->SetUnits(brevlin::Units::Inches);
    QVERIFY(!window->Edits()->canUndo());  // no millimetres undone into inches
    QCOMPARE(heads(), inches);
    QCOMPARE(Cells(model, 2, LogListModel::kName, LogListModel::kLargeEnd), ash);
    QCOMPARE(Cells(model, 3, LogListModel::kDiameter, LogListModel::kLength), QString("20|12"));
  }

  // In millimetres the list is planned in millimetres: each row's results and the totals line
  // are the figures `brevlin-plan --units mm --logs` gives for the same file (before, they stayed
  // board feet and the inch rules under millimetre cells); a switch of units clears them.
  void InMillimetresTheResultsAreTheToolsCubicMetres() {
    auto form = brevlin::test::ShownForm();
    form->SetUnits(brevlin::Units::Millimetres);
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(
        WriteFile(dir_, "metric.csv",
                  "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
                  "cant_width,large_end,units\n"
                  "Oak,508,4.8768,25.4,3.175,101.6,25.4,304.8,,mm\n"
                  "Elm,609.6,3.6576,25.4,3.175,101.6,25.4,304.8,660.4,mm\n"
                  "Bad,-5,3,25.4,3.175,101.6,25.4,304.8,,mm\n"
                  "Ten,254,3.2,25,2,75,25,150,300,mm\n"));
    const QAbstractItemModel* model = window->Table()->model();
    window->PlanAll();
    QVERIFY(!WaitForRun(window));
    // boards, m3, with cant m3 | JAS, Hoppus, Brereton, frustum, recovery against it | error
    QCOMPARE(Results(model, 0), QString("8|0.2547|0.8588|1.2000|0.7763|-|0.9884|86.9|"));
    QCOMPARE(Results(model, 1), QString("12|0.3590|0.9475|1.2960|0.9098|1.1559|1.1590|81.8|"));
    QVERIFY(Results(model, 2).startsWith("||||||||Line 4: The diameter cell must be above 0"));
    QCOMPARE(Results(model, 3), QString("4|0.0326|0.1310|0.1840|0.1515|0.1928|0.1933|67.8|"));
    const QString totals = window->TotalsText();
    QVERIFY2(
        totals.startsWith("3 planned, 1 failed | 24 boards, 0.6463 m3, with the cant 1.9373 m3 | "),
        qPrintable(totals));
    for (const char* scale :
         {"2.6800", "1.8375", "64.8918", "1.3488", "1.3512", "1.3544", "2.3407 m3 (82.8 %)"})
      QVERIFY2(totals.contains(scale), qPrintable(totals + " lacks " + scale));
    QVERIFY(!totals.contains("bd ft"));
    QCOMPARE(model->headerData(LogListModel::kTally, Qt::Horizontal).toString(), QString("m3"));
    QVERIFY(model->headerData(LogListModel::kWithCant, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .contains("Cubic metres"));

    form->SetUnits(brevlin::Units::Inches);
    QCOMPARE(Results(model, 1), QString("||||||||"));
    QCOMPARE(window->TotalsText(), QString("0 planned, 0 failed, 4 not planned"));
    QCOMPARE(model->headerData(LogListModel::kTally, Qt::Horizontal).toString(),
             QString("Tally bd ft"));
    window->PlanAll();
    QVERIFY(!WaitForRun(window));
    QVERIFY2(window->TotalsText().contains(" bd ft | Doyle "), qPrintable(window->TotalsText()));
    QVERIFY(!window->TotalsText().contains("m3"));
  }

  // A row of a file in millimetres that is no log keeps its cells as the same measures: the
  // table, which has no units column, holds them in inches and shows them in the window's units.
  void ARowInMillimetresThatIsNoLogIsNotReadAsInches() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "metric.csv",
                               "name,diameter,length,units\n,508,4.8768,mm\nOak,508,4.8768,mm\n"));
    const QAbstractItemModel* model = window->Table()->model();
    QCOMPARE(Cells(model, 0, LogListModel::kName, LogListModel::kLength), QString("|20|16"));
    QCOMPARE(Cells(model, 1, LogListModel::kName, LogListModel::kLength), QString("Oak|20|16"));
    form->SetUnits(brevlin::Units::Millimetres);
    QCOMPARE(Cells(model, 0, LogListModel::kName, LogListModel::kLength), QString("|508|4.8768"));
    form->SetUnits(brevlin::Units::Inches);
  }

  // Each head's tooltip is its own column's (the large end had none, and every result column
  // after it took the tooltip of the one before).
  void EveryHeadHasItsOwnTooltip() {
    auto form = brevlin::test::ShownForm();
    const QAbstractItemModel* model = OpenWindow(*form)->Table()->model();
    const auto tip = [model](int column) {
      return model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    };
    QVERIFY2(tip(LogListModel::kLargeEnd).contains("Large end"),
             qPrintable(tip(LogListModel::kLargeEnd)));
    QCOMPARE(tip(LogListModel::kBoards), QString("The boards of the four faces"));
    QCOMPARE(tip(LogListModel::kError), QString("Why the log could not be planned"));
  }

  // The sold and dry columns are the table's own cells; only a column it does not know is named.
  void SoldColumnsAreReadIntoTheirCells() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "sold.csv",
                               "name,diameter,length,saw_for,moisture,grade\nOak,20,16,4/4,8,x\n"));
    QCOMPARE(window->NoticeLabel()->text(), QString("Columns ignored: \"grade\" (column 6)"));
    QCOMPARE(window->Table()->model()->rowCount(), 1);
    QCOMPARE(Cells(window->Table()->model(), 0, LogListModel::kSawFor, LogListModel::kMoisture),
             QString("4/4||8"));
  }

  // Opened, a row error shows at once; planned, each row gets its results and the totals are
  // those of the logs planned whole, as PlanLog gives them alone.
  void ASmallListWithABadRowIsFilledAsItIsPlanned() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    const QAbstractItemModel* model = window->Table()->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(Cells(model, 0, LogListModel::kName, LogListModel::kCantWidth),
             QString("Oak|20|16|||||"));
    QCOMPARE(Cells(model, 2, LogListModel::kName, LogListModel::kCantWidth),
             QString("Ash|20|8||||-0.5|0"));
    QCOMPARE(Results(model, 1), QString("||||||||Line 3: The name is missing"));
    QCOMPARE(Results(model, 0), QString("||||||||"));
    QCOMPARE(window->TotalsText(), QString("0 planned, 1 failed, 3 not planned"));
    QCOMPARE(window->NoticeLabel()->text(), QString("Columns ignored: \"grade\" (column 6)"));
    QCOMPARE(window->windowTitle(), QString("Log list - small.csv[*]"));

    brevlin::test::ClickWidget(window->PlanAllButton());
    QVERIFY(window->Planning());
    QVERIFY(window->Progress()->isVisible());
    QVERIFY(!WaitForRun(window));
    QVERIFY(!window->Progress()->isVisible());
    QVERIFY(!window->CancelButton()->isVisible());
    // Oak is the worked example: the window's cant width of 12, 16 feet.
    QCOMPARE(Results(model, 0), QString("8|116.6|372.6|256|280|290|320|28.5|"));
    QCOMPARE(Results(model, 1), QString("||||||||Line 3: The name is missing"));
    QCOMPARE(Results(model, 2),
             QString("||||||||Line 4: Face 1: Invalid floating point operation"));
    QVERIFY(Results(model, 3).endsWith("|"));
    QVERIFY(!Results(model, 3).startsWith("|"));

    brevlin::LogListTotals alone;
    for (const char* row : {"Oak,20,16", "Elm,24,12"}) {
      brevlin::LogRow log{0, "", form->Inputs(), 0, ""};
      const QStringList cells = QString(row).split(',');
      log.name = cells[0].toStdString();
      log.inputs.diameter = cells[1].toStdString();
      log.lengthFeet = cells[2].toInt();
      alone.Add(brevlin::PlanLog(log, brevlin::LogPlanSettings{form->Image1->DeviceWidth(),
                                                               form->Image1->DeviceHeight(), '.'}));
    }
    QCOMPARE(alone.Planned, 2);
    QCOMPARE(window->TotalsText(),
             QString("2 planned, 2 failed | %1 boards, tally %2 bd ft, with the cant %3 bd ft | "
                     "Doyle %4, Scribner %5, Int 1/4 %6, Int 1/8 %7")
                 .arg(alone.Boards)
                 .arg(static_cast<double>(alone.TallyBoardFeet.value()), 0, 'f', 1)
                 .arg(static_cast<double>(alone.WithCantBoardFeet.value()), 0, 'f', 1)
                 .arg(alone.Doyle)
                 .arg(alone.ScribnerDecimalC)
                 .arg(alone.InternationalQuarterInch)
                 .arg(alone.InternationalEighthInch));
  }

  // An edited cell plans its row again at once; the totals follow.
  void AnEditPlansItsRowAgain() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    QAbstractItemModel* model = window->Table()->model();
    QVERIFY(model->setData(model->index(1, LogListModel::kName), "Birch"));
    QCOMPARE(Results(model, 1).section('|', 0, 2), QString("8|44.5|151.9"));
    QVERIFY(model->setData(model->index(0, LogListModel::kDiameter), " "));
    QCOMPARE(Results(model, 0), QString("||||||||Line 2: The diameter is missing"));
    QVERIFY(window->TotalsText().startsWith("1 planned, 1 failed, 2 not planned | 8 boards"));
    // Rows added and removed with the keys.
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    window->Table()->setFocus();
    window->Table()->setCurrentIndex(model->index(3, 0));
    QTest::keyClick(window->Table(), Qt::Key_Insert);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(Cells(model, 4, 0, LogListModel::kError),
             QStringList(LogListModel::kError + 1, "").join('|'));
    QCOMPARE(window->Table()->currentIndex().row(), 4);
    window->Table()->selectRow(0);
    QTest::keyClick(window->Table(), Qt::Key_Delete);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(0, 0).data().toString(), QString("Birch"));
    QVERIFY(window->TotalsText().startsWith("1 planned, 0 failed, 3 not planned"));
  }

  // A long list: cancelled after the first results, the worker stops, the rows planned so far
  // keep their results and the rest have none. A window closed while it plans waits for it.
  void ALongListIsCancelled() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    // Thin boards make each log some thousand boards, so that the whole list takes far longer
    // than a batch (also under valgrind, which runs one thread at a time).
    QByteArray list = "name,diameter,length,board_thick,cant_width\n";
    constexpr int kLogs = 20000;
    for (int i = 0; i < kLogs; ++i)
      list +=
          "Log " + QByteArray::number(i) + "," + QByteArray::number(36 + i % 6) + ",12,0.02,0\n";
    window->OpenFile(WriteFile(dir_, "long.csv", list));
    auto* model = window->Model();
    window->PlanAll();
    QTRY_VERIFY_WITH_TIMEOUT(model->PlannedRows() > 0, 60000);
    QVERIFY(window->CancelButton()->isVisible());
    QVERIFY(form->JobLine()->isHidden());  // the list's own bar shows it
    QVERIFY(!window->PlanAllButton()->isEnabled());
    brevlin::test::ClickWidget(window->CancelButton());
    QVERIFY(WaitForRun(window));
    const std::int64_t planned = model->PlannedRows();
    QVERIFY(planned > 0 && planned < kLogs);
    for (const int row : {0, static_cast<int>(planned) - 1})
      QVERIFY(!Results(model, row).startsWith('|'));
    QCOMPARE(Results(model, static_cast<int>(planned)), QString("||||||||"));
    QCOMPARE(Results(model, kLogs - 1), QString("||||||||"));
    QVERIFY(window->TotalsText().startsWith(
        QString("%1 planned, 0 failed, %2 not planned").arg(planned).arg(kLogs - planned)));
    QVERIFY(window->PlanAllButton()->isEnabled());
    QVERIFY(!window->Progress()->isVisible());

    window->PlanAll();
    QVERIFY(window->Planning());
    form.reset();  // must neither hang nor crash
  }

  // A double-click on a row puts its cells into the main window's boxes (an empty cell leaves
  // its box) and plans them as "Saw it!" does.
  void ADoubleClickPutsTheLogIntoTheWindowAndPlansIt() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    form->CantwEdt->setText("10");
    const brevlin::test::PlanCounter plans(form->Memo3);
    QTableView* table = window->Table();
    const QRect cell = table->visualRect(table->model()->index(3, LogListModel::kDiameter));
    // As the system delivers it: press, release, double-click, release.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(plans.Count(), 1);
    QCOMPARE(form->DepthEdt->text(), QString("24"));
    QCOMPARE(form->CantwEdt->text(), QString("10"));
    QCOMPARE(form->ThickEdt->text(), QString("1.0"));
    QVERIFY(table->viewport()->findChild<QLineEdit*>() == nullptr);  // no cell editor opened
    QVERIFY(brevlin::test::MemoLines(form->Memo3).first().startsWith("Diameter: 24,"));
    // A log that fails shows the box "Saw it!" shows.
    QString shown;
    brevlin::test::AnswerNextModal([&shown](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog))
        shown = box->text();
      dialog->close();
    });
    window->UseRow(2);
    QCOMPARE(plans.Count(), 2);
    QCOMPARE(form->DepthEdt->text(), QString("20"));
    QCOMPARE(form->CantwEdt->text(), QString("0"));
    QCOMPARE(form->MinBladeEdt->text(), QString("-0.5"));
    QVERIFY2(shown.startsWith("Invalid floating point operation."), qPrintable(shown));
  }

  // Saved through the file dialog over the file it was opened from (the dialog's suggestion;
  // the replace question answered Yes) and opened again, the list has the same cells; the text
  // is RFC 4180 CSV.
  void SavedAsCsvItReadsBackTheSame() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    QAbstractItemModel* model = window->Table()->model();
    QVERIFY(model->setData(model->index(3, LogListModel::kName), "Elm \"big\", butt"));
    brevlin::test::ModalDriver answers;
    answers.Then(TypeFileName("small.csv"));
    QString question;  // asked from inside the file dialog's accept
    answers.Then([&question](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (box == nullptr)
        return false;
      question = box->text();
      box->button(QMessageBox::Yes)->click();
      return true;
    });
    window->findChild<QPushButton*>("LogListSaveBtn")->click();
    QVERIFY(answers.AllAnswered());
    QVERIFY2(question.contains("already exists"), qPrintable(question));
    QFile saved(dir_.filePath("small.csv"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(),
             QByteArray("name,diameter,length,board_thick,blade_thick,min_board_width,"
                        "min_blade_height,cant_width\r\n"
                        "Oak,20,16,,,,,\r\n"
                        ",18,8,,,,,\r\n"
                        "Ash,20,8,,,,-0.5,0\r\n"
                        "\"Elm \"\"big\"\", butt\",24,12,,,,,\r\n"));

    LogListWindow* again = OpenWindow(*brevlin::test::ShownForm().release());
    again->OpenFile(dir_.filePath("small.csv"));
    for (int row = 0; row < 4; ++row)
      QCOMPARE(Cells(again->Table()->model(), row, 0, LogListModel::kCantWidth),
               Cells(model, row, 0, LogListModel::kCantWidth));
    delete again->parentWidget();
  }

  // A board thickness in quarters stays as typed: shown and saved as "5/4", planned as the
  // same log at 1.25 inches, and switched to millimetres as its inches.
  void QuartersAreKeptAsTyped() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    const QByteArray typed =
        "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
        "cant_width\r\n"
        "Oak,20,16,5/4,,,,\r\n"
        "Ash,20,16,1.25,,,,\r\n"
        "Elm,20,16, 8/4 ,,,,\r\n";
    window->OpenFile(WriteFile(dir_, "quarters.csv", typed));
    const QAbstractItemModel* model = window->Table()->model();
    QCOMPARE(Cells(model, 0, LogListModel::kName, LogListModel::kBoardThick),
             QString("Oak|20|16|5/4"));
    QCOMPARE(Cells(model, 2, LogListModel::kBoardThick, LogListModel::kBoardThick), QString("8/4"));

    const QString path = dir_.filePath("quarters-saved.csv");
    window->SaveFile(path);
    QCOMPARE(ReadBytes(path), QByteArray(typed).replace(" 8/4 ", "8/4"));

    window->PlanAll();
    QVERIFY(!WaitForRun(window));
    QVERIFY(!Results(model, 0).startsWith('|'));
    QCOMPARE(Results(model, 0), Results(model, 1));
    QVERIFY(Results(model, 2) != Results(model, 0));
    // The main window's box reads no quarters: a double click gives it the inches.
    QTableView* table = window->Table();
    const QRect cell = table->visualRect(model->index(0, LogListModel::kName));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(form->ThickEdt->text(), QString("1.25"));

    form->SetUnits(brevlin::Units::Millimetres);
    QCOMPARE(Cells(model, 0, LogListModel::kBoardThick, LogListModel::kBoardThick),
             QString("31.75"));
    QCOMPARE(Cells(model, 2, LogListModel::kBoardThick, LogListModel::kBoardThick),
             QString("50.8"));
    form->SetUnits(brevlin::Units::Inches);
  }

  // "Save as..." onto the case file left no case, and the sheets' PDF could go over the price
  // list or the open list: each is refused with the tool's words before the dialog's question,
  // the dialog stays open for another name, and the file stays as it was.
  void NoSaveReplacesAFileTheProgramKeeps() {
    auto form = brevlin::test::ShownForm();
    form->ExeDir = QFile::encodeName(dir_.path() + "/").toStdString();
    form->ConfigDir.clear();
    const QString cases = WriteFile(dir_, "Brevlin.ini", "[Oak]\r\nDiameter=20\r\n");
    const QString prices = WriteFile(dir_, "Brevlin-prices.csv", "item,price\n");
    LogListWindow* window = OpenWindow(*form);
    const QString list = WriteFile(dir_, "small.csv", kSmallList);
    window->OpenFile(list);
    const struct {
      const char* button;
      QString file;
      const char* what;
    } refusals[] = {
        {"LogListSaveBtn", cases, "the case file"},
        {"LogListSaveBtn", prices, "the price list"},
        {"LogListSavePdfBtn", cases, "the case file"},
        {"LogListSavePdfBtn", prices, "the price list"},
        {"LogListSavePdfBtn", list, "the log list"},
    };
    for (const auto& r : refusals) {
      const QByteArray before = ReadBytes(r.file);
      brevlin::test::ModalDriver answers;
      QString shown;
      answers.Then(TypeFileName(QFileInfo(r.file).fileName()));
      answers.Then(brevlin::test::AnswerMessage(shown));
      answers.Then(Reject<QFileDialog>());  // still open
      window->findChild<QPushButton*>(r.button)->click();
      QVERIFY(answers.AllAnswered());
      QCOMPARE(shown, QStringLiteral("%1 is %2 %1; writing it would replace %2, so nothing was "
                                     "written. Choose another file.")
                          .arg(r.file, r.what));
      QCOMPARE(ReadBytes(r.file), before);
    }
    // "Print all" to a file, the print dialog's own, the same.
    brevlin::test::ModalDriver answers;
    QString shown;
    answers.Then(brevlin::test::AnswerPrintToFile(prices));
    answers.Then(brevlin::test::AnswerMessage(shown));
    window->findChild<QPushButton*>("LogListPrintAllBtn")->click();
    QVERIFY(answers.AllAnswered());
    QVERIFY2(shown.startsWith(prices + " is the price list "), qPrintable(shown));
    QCOMPARE(ReadBytes(prices), QByteArray("item,price\n"));
    QVERIFY(!window->Busy());
  }

  // Saved as PDF and printed to a file: a first page with the totals, then one page per row (a
  // cut sheet, or the row's error), all rows planned first.
  void PrintedAndSavedAsPdfOneSheetPerLog() {
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    brevlin::test::ModalDriver answers;
    answers.Then(TypeFileName("all.pdf"));
    answers.Then(brevlin::test::AnswerPrintToFile(dir_.filePath("printed.pdf")));
    QSignalSpy written(window, &LogListWindow::SheetsFinished);
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(written.wait(60000));
    QVERIFY(written.constLast().constFirst().toBool());
    QVERIFY(window->TotalsText().startsWith("2 planned, 2 failed |"));
    window->findChild<QPushButton*>("LogListPrintAllBtn")->click();
    QVERIFY(written.wait(60000));
    QVERIFY(written.constLast().constFirst().toBool());
    QVERIFY(answers.AllAnswered());
    for (const char* file : {"all.pdf", "printed.pdf"}) {
      const auto pages = brevlin::test::ReadPdfPages(dir_.filePath(file).toStdString());
      QCOMPARE(pages.size(), std::size_t{5});
      const auto first = brevlin::test::PdfLines(pages[0], 0);
      QVERIFY2(brevlin::test::Has(first, "Log list: small.csv"), file);
      QVERIFY2(brevlin::test::Has(first, "Logs: 4 (2 planned, 2 failed)"), file);
    }
  }

  // In millimetres the PDF's totals page is the list's in cubic metres with the metric scales,
  // and its sheets are in millimetres: no board feet anywhere.
  void InMillimetresThePdfIsInCubicMetres() {
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    auto form = brevlin::test::ShownForm();
    form->SetUnits(brevlin::Units::Millimetres);
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    brevlin::test::ModalDriver answers;
    answers.Then(TypeFileName("metric.pdf"));
    QSignalSpy written(window, &LogListWindow::SheetsFinished);
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(written.wait(60000));
    QVERIFY(written.constLast().constFirst().toBool());
    const auto pages = brevlin::test::ReadPdfPages(dir_.filePath("metric.pdf").toStdString());
    QCOMPARE(pages.size(), std::size_t{5});
    QString all;
    for (const auto& page : pages)
      for (const std::string& line : brevlin::test::PdfLines(page, 0))
        all += QString::fromStdString(line).replace(QChar::Nbsp, ' ') + "\n";
    // Oak and Elm as planned in the table's cells.
    const brevlin::LogListTotals& totals = window->Model()->Totals();
    QCOMPARE(totals.Planned, 2);
    const std::string lumber = brevlin::FixedText(totals.CubicMetres, 3, '.');
    QVERIFY(lumber != "0.000");  // before, the list was planned in inches and had no cubic metres
    QVERIFY2(all.contains("Lumber: " + QString::fromStdString(lumber) + " m3"), qPrintable(all));
    QVERIFY2(all.contains("JAS: "), qPrintable(all));
    QVERIFY2(!all.contains("bd ft") && !all.contains("Doyle"), qPrintable(all));
  }

  // With a price list beside the case file, the PDF's first page has a table of the logs with
  // their values, each sheet is headed with its log's name and row and tells its value, and the
  // paper is the one chosen in the save dialog.
  void ThePdfListsTheLogsWithTheirValuesOnTheChosenPaper() {
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    auto form = brevlin::test::ShownForm();
    form->ExeDir = QFile::encodeName(dir_.path()).toStdString() + "/";
    WriteFile(dir_, "Brevlin-prices.csv",
              "item,thickness,min_width,price,rule\nboard,1,,0.95,\ncant,,,0.60,\n"
              "log,,,350,doyle\n");
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    brevlin::test::ModalDriver answers;
    answers.Then([](QWidget* w) {
      auto* paper = w->findChild<QComboBox*>("PaperChoice");
      if (paper == nullptr)
        return false;
      paper->setCurrentIndex(paper->findText("Letter", Qt::MatchStartsWith));
      return TypeFileName("valued.pdf")(w);
    });
    QSignalSpy written(window, &LogListWindow::SheetsFinished);
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(written.wait(60000));
    QVERIFY(answers.AllAnswered());
    const auto pages = brevlin::test::ReadPdfPages(dir_.filePath("valued.pdf").toStdString());
    QCOMPARE(pages.size(), std::size_t{5});
    QCOMPARE(qRound(pages[0].width), 612);  // Letter, in points
    QCOMPARE(qRound(pages[0].height), 792);
    const auto text = [](const brevlin::test::PdfPage& page) {
      QString all;
      for (const std::string& line : brevlin::test::PdfLines(page, 0))
        all += QString::fromStdString(line).replace(QChar::Nbsp, ' ') + "\n";
      return all;
    };
    const QString first = text(pages[0]);
    QVERIFY2(first.contains("Row Log Boards Bd ft With cant Doyle Value"), qPrintable(first));
    QVERIFY2(first.contains(QRegularExpression("\n1 Oak 8 116.6 372.6 256 \\d+\\.\\d\\d\n")),
             qPrintable(first));
    QVERIFY2(first.contains("\n2 (no name) failed: see its page\n"), qPrintable(first));
    const QString sheet = text(pages[1]);
    QVERIFY2(sheet.contains("Cut sheet \u2013 Log: Oak, row 1"), qPrintable(sheet));
    QVERIFY2(sheet.contains("Cant 153.60"), qPrintable(sheet));

    // The choice is kept for the next dialog.
    QString kept;
    answers.Then([&kept](QWidget* w) {
      auto* paper = w->findChild<QComboBox*>("PaperChoice");
      if (paper == nullptr)
        return false;
      kept = paper->currentText();
      static_cast<QDialog*>(w)->reject();
      return true;
    });
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(answers.AllAnswered());
    QVERIFY2(kept.startsWith("Letter"), qPrintable(kept));
  }

  // At the prices beside the case file a tapered log's boards are trimmed to their worth on the
  // PDF as everywhere else: its row on the first page tallies the boards so trimmed, which at
  // these prices (wide boards dear) tally less than the most board feet.
  void ThePdfTalliesATaperedLogTrimmedByValue() {
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    auto form = brevlin::test::ShownForm();
    form->ExeDir = QFile::encodeName(dir_.path()).toStdString() + "/";
    const char* priceText =
        "item,thickness,min_width,price,rule\nboard,1,,1.00,\nboard,1,7,1.50,\ncant,,,0.60,\n"
        "log,,,350,doyle\n";
    WriteFile(dir_, "Brevlin-prices.csv", priceText);
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "taper.csv",
                               "name,diameter,length,large_end,cant_width,board_thick,blade_thick,"
                               "min_board_width,min_blade_height\nTaper,12,16,16,0,1,0,3,1\n"));
    brevlin::test::ModalDriver answers;
    answers.Then(TypeFileName("taper.pdf"));
    QSignalSpy written(window, &LogListWindow::SheetsFinished);
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(written.wait(60000));
    QVERIFY(answers.AllAnswered());

    brevlin::LogPlanRequest request{
        brevlin::PlanInputs{brevlin::SawInputs{"12", "0", "1", "0", "3", "1"},
                            brevlin::kFaceImageSide, brevlin::kFaceImageSide, '.'},
        0,
        {"16", "16"}};
    const auto tally = [&request] {
      return QString::number(
          static_cast<double>(
              brevlin::LogYieldOf(brevlin::LogPlan::Make(request)).BoardFeet.value()),
          'f', 1);
    };
    const QString byFeet = tally();
    request.valuer = brevlin::ValuerAt(brevlin::PriceList::Parse(priceText));
    const QString byValue = tally();
    QVERIFY2(byValue != byFeet, qPrintable(byValue));

    const auto pages = brevlin::test::ReadPdfPages(dir_.filePath("taper.pdf").toStdString());
    QVERIFY(!pages.empty());
    QString first;
    for (const std::string& line : brevlin::test::PdfLines(pages[0], 0))
      first += QString::fromStdString(line).replace(QChar::Nbsp, ' ') + "\n";
    QVERIFY2(first.contains(
                 QRegularExpression("\n1 Taper \\d+ " + QRegularExpression::escape(byValue) + " ")),
             qPrintable(first + byValue));
  }

  // A file that cannot be read as a whole shows its error in a box and leaves the table as it
  // was; a failed write throws the program's error.
  void FileErrorsLeaveTheTable() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    WriteFile(dir_, "header.csv", "name,diameter,length\n");
    brevlin::test::ModalDriver answers;
    QString shown;
    answers.Then(TypeFileName("header.csv"));
    answers.Then([&shown](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (box == nullptr)
        return false;
      shown = box->text();
      box->close();
      return true;
    });
    QSignalSpy opened(window, &LogListWindow::OpeningFinished);
    window->findChild<QPushButton*>("LogListOpenBtn")->click();
    QVERIFY(opened.wait(60000));
    QVERIFY(!opened.constFirst().constFirst().toBool());
    QVERIFY(answers.AllAnswered());
    QCOMPARE(shown, QString("The log list holds no logs: it has only its header row."));
    QCOMPARE(window->Model()->rowCount(), 4);
    QCOMPARE(window->windowTitle(), QString("Log list - small.csv[*]"));
    QVERIFY_THROWS_EXCEPTION(brevlin::LogListError, window->OpenFile(dir_.filePath("none.csv")));
    QVERIFY_THROWS_EXCEPTION(brevlin::WriteError, window->SaveFile("/dev/full"));
  }

  // A FIFO with no writer, a folder and a file above the window's limit are refused at once,
  // naming why, and the table stays; through the Open button the error shows in a box.
  void FilesThatAreNoListAreRefusedWithoutWaiting() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    const QString fifo = dir_.filePath("fifo.csv");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile big(dir_.filePath("big.csv"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(64 * 1024 * 1024 + 1));
    big.close();
    const struct {
      QString path;
      const char* why;
    } cases[] = {
        {fifo, "it is not a regular file (a pipe, a device or a socket)"},
        {dir_.path(), "it is a folder"},
        {big.fileName(), "it is larger than 64 MB, the most the window's list holds"},
        {dir_.filePath("none.csv"), "No such file or directory"},
    };
    for (const auto& c : cases) {
      QString error;
      try {
        window->OpenFile(c.path);
      } catch (const brevlin::LogListError& e) {
        error = e.what();
      }
      QVERIFY2(error.startsWith("Cannot open the log list \"" + c.path + "\": " + c.why),
               qPrintable(error));
      QCOMPARE(window->Model()->rowCount(), 4);
    }
    brevlin::test::ModalDriver answers;
    QString shown;
    answers.Then(TypeFileName("fifo.csv"));
    answers.Then(PressInBox(QMessageBox::Ok, &shown));
    QSignalSpy opened(window, &LogListWindow::OpeningFinished);
    window->findChild<QPushButton*>("LogListOpenBtn")->click();
    QVERIFY(opened.wait(60000));
    QVERIFY(answers.AllAnswered());
    QVERIFY2(shown.contains("it is not a regular file"), qPrintable(shown));
    QCOMPARE(window->Model()->rowCount(), 4);
  }

  // Opened through its button, a list is read on the worker: the bar and Cancel show and the
  // rows cannot be changed until it is in; then the table has every row.
  void AListOpensOnTheWorkerUnderTheProgressBar() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    QByteArray list = "name,diameter,length\n";
    for (int i = 0; i < 50000; ++i)
      list += "Log " + QByteArray::number(i) + ",20,12\n";
    const QString path = WriteFile(dir_, "long.csv", list);
    QSignalSpy opened(window, &LogListWindow::OpeningFinished);
    window->StartOpening(path);
    // The end comes queued to this thread, so the window is busy until the loop runs.
    QVERIFY(window->Busy());
    QVERIFY(window->Progress()->isVisible());
    QVERIFY(window->CancelButton()->isVisible());
    QVERIFY(!window->findChild<QPushButton*>("LogListOpenBtn")->isEnabled());
    QVERIFY(!window->findChild<QPushButton*>("LogListAddBtn")->isEnabled());
    QCOMPARE(window->Table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(opened.wait(60000));
    QVERIFY(opened.constFirst().constFirst().toBool());
    QVERIFY(!window->Busy());
    QVERIFY(!window->Progress()->isVisible());
    QCOMPARE(window->Model()->rowCount(), 50000);
    QCOMPARE(window->Model()->index(49999, 0).data().toString(), QString("Log 49999"));
    QVERIFY(!window->Modified());
  }

  // A job on the worker stops when cancelled and says so; an error it throws is its text.
  void AJobEndsCancelledOrWithItsError() {
    brevlin::LogListTask waiting([](brevlin::LogListTask::Control& control) {
      control.SetProgress(1, 3);
      while (!control.Cancelled())
        QThread::yieldCurrentThread();
      control.StopIfCancelled();
    });
    QSignalSpy ended(&waiting, &brevlin::LogListTask::Finished);
    waiting.Start();
    QTRY_COMPARE_WITH_TIMEOUT(waiting.Total(), std::int64_t{3},
                              120000);  // a busy machine starts it late
    waiting.Cancel();
    QVERIFY(ended.wait(60000));
    QCOMPARE(ended.constFirst().at(0).toBool(), true);
    QCOMPARE(ended.constFirst().at(1).toString(), QString());

    brevlin::LogListTask failing(
        [](brevlin::LogListTask::Control&) { throw brevlin::WriteError("/x/all.pdf"); });
    QSignalSpy failed(&failing, &brevlin::LogListTask::Finished);
    failing.Start();
    QVERIFY(failed.wait(60000));
    QCOMPARE(failed.constFirst().at(0).toBool(), false);
    QCOMPARE(failed.constFirst().at(1).toString(), QString("Unable to write to /x/all.pdf"));
  }

  // "Save all as PDF" runs on the worker: the click comes back at once with no modal box, the
  // bar and Cancel show, and the file is whole once the job ends.
  void SheetsAreWrittenWithoutBlockingTheWindow() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    window->PlanAll();
    WaitForRun(window);
    brevlin::test::ModalDriver answers;
    answers.Then(TypeFileName("worker.pdf"));
    QSignalSpy written(window, &LogListWindow::SheetsFinished);
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(written.count(), 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(window->Busy());
    QVERIFY(window->Progress()->isVisible());
    QVERIFY(window->CancelButton()->isEnabled());
    QVERIFY(!window->findChild<QPushButton*>("LogListPrintAllBtn")->isEnabled());
    // The worker reads the rows as they stand: they cannot change meanwhile.
    QAbstractItemModel* model = window->Model();
    QVERIFY(!model->setData(model->index(0, LogListModel::kName), "Maple"));
    QVERIFY(!model->insertRows(0, 1));
    QVERIFY(!model->removeRows(0, 1));
    QVERIFY(written.wait(60000));
    QVERIFY(written.constFirst().constFirst().toBool());
    QVERIFY(!window->Busy());
    QVERIFY(ReadBytes(dir_.filePath("worker.pdf")).startsWith("%PDF-"));
    QCOMPARE(model->rowCount(), 4);
    QVERIFY(model->setData(model->index(0, LogListModel::kName), "Maple"));
  }

  // Unsaved rows: the title is marked, and closing the window, closing the main window or
  // opening another list first asks Save, Discard or Cancel.
  void UnsavedRowsAreAskedAboutBeforeTheyGo() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    QVERIFY(!window->isWindowModified());
    QAbstractItemModel* model = window->Model();
    QVERIFY(model->setData(model->index(0, LogListModel::kDiameter), "22"));
    QVERIFY(window->isWindowModified());
    QCOMPARE(window->windowTitle(), QString("Log list - small.csv[*]"));

    brevlin::test::ModalDriver answers;
    QString asked;
    answers.Then(PressInBox(QMessageBox::Cancel, &asked));
    window->close();
    QCOMPARE(asked, QString("The log list has changes that are not saved."));
    QVERIFY(window->isVisible());
    answers.Then(PressInBox(QMessageBox::Cancel));
    form->close();
    QVERIFY(form->isVisible());
    answers.Then(PressInBox(QMessageBox::Cancel));
    window->findChild<QPushButton*>("LogListOpenBtn")->click();  // no file dialog follows
    QVERIFY(answers.AllAnswered());
    QVERIFY(answers.Unexpected().isEmpty());
    QVERIFY(window->isWindowModified());

    // Save goes through the file dialog; a cancelled dialog saves nothing and keeps the window.
    answers.Then(PressInBox(QMessageBox::Save));
    answers.Then(Reject<QFileDialog>());
    window->close();
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindowModified());
    answers.Then(PressInBox(QMessageBox::Save));
    answers.Then(TypeFileName("saved.csv"));
    window->close();
    QVERIFY(answers.AllAnswered());
    QVERIFY(!window->isVisible());
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->windowTitle(), QString("Log list - saved.csv[*]"));
    QVERIFY(ReadBytes(dir_.filePath("saved.csv")).contains("\r\nOak,22,16,"));

    // Added rows count too; Discard lets the main window close.
    window->show();
    window->Table()->setCurrentIndex(model->index(0, 0));
    window->findChild<QPushButton*>("LogListAddBtn")->click();
    QVERIFY(window->isWindowModified());
    answers.Then(PressInBox(QMessageBox::Discard));
    form->close();
    QVERIFY(answers.AllAnswered());
    QVERIFY(!form->isVisible());
    QVERIFY(answers.Unexpected().isEmpty());
  }

  // A row that cannot be read as cells keeps its text: written back as read where that reads
  // back as the same row, else as its cells and its text in one more cell, so it stays an error.
  void RowsThatCouldNotBeReadAreWrittenBackAsRead() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    const QByteArray header =
        "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
        "cant_width\r\n";
    const QByteArray sameHeader = header +
                                  "Oak,20,16,,,,,\r\n"
                                  "Oak \"2\",18,10,,,,,\r\n"
                                  "Ash, big,20,8,,,,,,9\r\n"
                                  "Elm,24,12,,,,,\r\n";
    window->OpenFile(WriteFile(dir_, "same.csv", sameHeader));
    QCOMPARE(window->Model()->rowCount(), 4);
    QVERIFY(window->Model()
                ->index(1, LogListModel::kName)
                .data(Qt::ToolTipRole)
                .toString()
                .contains("As read: Oak \"2\",18,10,,,,,"));
    window->SaveFile(dir_.filePath("same-saved.csv"));
    QCOMPARE(ReadBytes(dir_.filePath("same-saved.csv")), sameHeader);

    window->OpenFile(WriteFile(dir_, "short.csv",
                               "name,diameter,length\n"
                               "Oak \"2\",18,10\n"
                               "Ash, 2,20,8\n"));
    window->SaveFile(dir_.filePath("short-saved.csv"));
    QCOMPARE(ReadBytes(dir_.filePath("short-saved.csv")),
             header + "Oak \"2\",18,10\r\n" + "Ash,2,20,,,,,,\"Ash, 2,20,8\"\r\n");
    window->OpenFile(dir_.filePath("short-saved.csv"));
    window->PlanAll();
    WaitForRun(window);
    QVERIFY(Results(window->Model(), 0).contains("Line 2: A quote"));
    QVERIFY(Results(window->Model(), 1).contains("Line 3: The row has 9 cells"));
    QCOMPARE(window->Model()->Totals().Planned, 0);
  }

  // Esc and Ctrl+W close the window (Esc in a cell's editor drops the edit only); Ctrl+O,
  // Ctrl+S and Ctrl+P open the file, save and print dialogs.
  void TheKeysOfADocumentWindow() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    MakeActive(window);
    QTableView* table = window->Table();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, LogListModel::kName));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QTest::keyClicks(editor, "Maple");
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(table->model()->index(0, 0).data().toString(), QString("Oak"));

    brevlin::test::ModalDriver answers;
    QStringList titles;
    const auto note = [&titles](QWidget* dialog) {
      titles << dialog->windowTitle();
      static_cast<QDialog*>(dialog)->reject();
      return true;
    };
    for (const QKeySequence& keys :
         {QKeySequence("Ctrl+O"), QKeySequence("Ctrl+S"), QKeySequence("Ctrl+P")}) {
      answers.Then(note);
      MakeActive(window);  // a closed dialog leaves no window active offscreen
      QTest::keySequence(table, keys);
    }
    QVERIFY(answers.AllAnswered());
    QCOMPARE(titles, QStringList({"Open log list", "Save log list", "Print all cut sheets"}));

    MakeActive(window);
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    window->show();
    MakeActive(window);
    QTest::keyClick(window->Table(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
  }

  // A row whose empty cells took the main window's boxes is marked once those boxes change, until
  // it is planned again; a row that took none stays as it is.
  void RowsPlannedWithOtherBoxesAreMarked() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "boxes.csv",
                               "name,diameter,length,board_thick,blade_thick,min_board_width,"
                               "min_blade_height,cant_width\n"
                               "Own,20,16,1,0.125,3,1,8\nTaken,20,16,,,,,\n"));
    window->PlanAll();
    WaitForRun(window);
    const LogListModel* model = window->Model();
    const auto italic = [model](int row) {
      return model->index(row, LogListModel::kTally).data(Qt::FontRole).value<QFont>().italic();
    };
    QVERIFY(!model->Stale(0) && !model->Stale(1) && !italic(1));
    form->ThickEdt->setText("2");
    QVERIFY(!model->Stale(0));
    QVERIFY(model->Stale(1));
    QVERIFY(italic(1));
    QVERIFY(model->index(1, LogListModel::kBoards)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith("Planned with the main window's values before their change"));
    form->ThickEdt->setText("1.0");  // as planned again
    QVERIFY(!model->Stale(1));
    form->CantwEdt->setText("6");
    QVERIFY(model->Stale(1));
    window->PlanAll();
    WaitForRun(window);
    QVERIFY(!model->Stale(1));
  }

  // A bad row's cells at fault are marked, and its message is shown whole under the table.
  void ABadRowMarksItsCellsAndShowsItsMessage() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "bad.csv",
                               "name,diameter,length,cant_width,min_blade_height\n"
                               "Oak,20,16,,\n,x,41,,\nAsh,20,8,0,-0.5\n"));
    window->PlanAll();
    WaitForRun(window);
    const LogListModel* model = window->Model();
    const auto marked = [model](int row) {
      QString cells;
      for (int column = 0; column < LogListModel::kBoards; ++column)
        cells += model->index(row, column).data(Qt::BackgroundRole).isValid() ? 'X' : '.';
      return cells;
    };
    QCOMPARE(marked(0), QString("............"));
    QCOMPARE(marked(1), QString("XXX........."));  // name, diameter, length
    QCOMPARE(marked(2), QString("......X....."));  // the likely cause: the blade above the bed
    QVERIFY(window->RowErrorLabel()->isHidden());
    window->Table()->setCurrentIndex(model->index(1, LogListModel::kName));
    QVERIFY(!window->RowErrorLabel()->isHidden());
    QVERIFY2(window->RowErrorLabel()->text().startsWith(
                 "Row 2: Line 3: The name is missing; The diameter cell is not a number"),
             qPrintable(window->RowErrorLabel()->text()));
    QVERIFY(window->RowErrorLabel()->text().contains("not \"41\""));
    window->Table()->setCurrentIndex(model->index(0, LogListModel::kName));
    QVERIFY(window->RowErrorLabel()->isHidden());
  }

  // A bad large end is marked on its cell with the row's message, as every other bad cell.
  void ABadLargeEndIsMarkedOnItsCell() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "taper.csv",
                               "name,diameter,length,large_end\nOak,20,12,x\nAsh,20,12,18\n"
                               "Elm,20,12,22\n"));
    window->PlanAll();
    WaitForRun(window);
    const LogListModel* model = window->Model();
    for (const int row : {0, 1}) {
      const QModelIndex cell = model->index(row, LogListModel::kLargeEnd);
      QVERIFY2(cell.data(Qt::BackgroundRole).isValid(), qPrintable(cell.data().toString()));
      QVERIFY2(cell.data(Qt::ToolTipRole).toString().contains("The large end must be"),
               qPrintable(cell.data(Qt::ToolTipRole).toString()));
      QVERIFY(!model->index(row, LogListModel::kLength).data(Qt::BackgroundRole).isValid());
    }
    QVERIFY(!model->index(2, LogListModel::kLargeEnd).data(Qt::BackgroundRole).isValid());
  }

  // Cells typed, rows added and rows removed come back with Undo (Ctrl+Z) and go again with Redo
  // (Ctrl+Shift+Z), also from the Edit menu; Insert adds a row to a new empty list.
  void EditsAreUndoneAndRedone() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    MakeActive(window);
    QAbstractItemModel* model = window->Model();
    QTest::keyClick(window, Qt::Key_Insert);
    QCOMPARE(model->rowCount(), 1);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    QVERIFY(!window->Edits()->canUndo());  // the rows before the file are gone for good
    QTableView* table = window->Table();
    table->setFocus();
    QVERIFY(model->setData(model->index(0, LogListModel::kName), "Maple"));
    table->setCurrentIndex(model->index(1, 0));
    table->selectRow(1);
    table->selectionModel()->select(model->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(Cells(model, 1, 0, 0), QString("Ash"));
    table->setCurrentIndex(model->index(0, 0));
    QTest::keyClick(table, Qt::Key_Insert);
    QCOMPARE(model->rowCount(), 3);
    QVERIFY(window->isWindowModified());

    const auto names = [model] {
      QStringList all;
      for (int row = 0; row < model->rowCount(); ++row)
        all << Cells(model, row, 0, 0);
      return all.join(',');
    };
    QCOMPARE(names(), QString("Maple,,Ash"));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(names(), QString("Maple,Ash"));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(names(), QString("Maple,,Ash,Elm"));  // the removed rows where they were
    QCOMPARE(Results(model, 1), QString("||||||||Line 3: The name is missing"));  // kept whole
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(names(), QString("Oak,,Ash,Elm"));
    QVERIFY(!window->isWindowModified());  // back as opened
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(names(), QString("Maple,,Ash,Elm"));
    QVERIFY(window->isWindowModified());
    QAction* redo = window->findChild<QAction*>("LogListRedoAct");
    QVERIFY(redo != nullptr && redo->isEnabled());
    redo->trigger();
    QCOMPARE(names(), QString("Maple,Ash"));

    // The Edit menu holds them; each of the window's mnemonics is on one control only.
    QStringList edit;
    QStringList texts;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
      texts << menu->title();
      for (QAction* action : menu->actions())
        if (!action->isSeparator())
          edit << action->text().remove('&').section(' ', 0, 0);
    }
    QCOMPARE(edit, QStringList({"Undo", "Redo", "Add", "Remove"}));
    for (const QPushButton* button : window->findChildren<QPushButton*>())
      if (!button->text().isEmpty())
        texts << button->text();
    QSet<QString> letters;
    for (const QString& text : texts) {
      const QString letter = QKeySequence::mnemonic(text).toString();
      if (letter.isEmpty())
        continue;
      QVERIFY2(!letters.contains(letter), qPrintable(text));
      letters.insert(letter);
    }
  }

  // A job goes on with the window closed: its progress and Cancel are in the main window's status
  // bar, quitting asks first, and its end is said there with the file's name.
  void AJobWithItsWindowClosedStaysInTheStatusBar() {
    auto form = brevlin::test::ShownForm();
    brevlin::JobStatusLine* line = form->JobLine();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "long.csv", LongList(20000)));
    window->PlanAll();
    QVERIFY(line->isHidden());
    MakeActive(window);
    QTest::keyClick(window->Table(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(line->isVisible());
    QCOMPARE(line->Text()->text(), QString("Planning long.csv"));
    QVERIFY(line->Progress()->isVisible());
    QVERIFY(line->CancelButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(line->Progress()->value() > 0, 60000);

    // Quitting asks; kept working, nothing stops.
    brevlin::test::ModalDriver answers;
    QString asked;
    answers.Then(PressNamed("Keep working", &asked));
    QVERIFY(!form->close());
    QVERIFY(answers.AllAnswered());
    QCOMPARE(asked, QString("Planning long.csv is not done yet."));
    QVERIFY(form->isVisible());
    QVERIFY(window->Planning());

    // Shown again, the window has the job back; closed, the status bar again.
    window->show();
    QVERIFY(line->isHidden());
    window->close();
    QVERIFY(line->Progress()->isVisible());
    brevlin::test::ClickWidget(line->CancelButton());
    QVERIFY(WaitForRun(window));
    QCOMPARE(line->Text()->text(), QString("Planning long.csv: cancelled"));
    QVERIFY(!line->Progress()->isVisible() && !line->CancelButton()->isVisible());

    // Cancelled from the question, the program quits.
    window->PlanAll();
    answers.Then(PressNamed("Cancel the job and quit"));
    QVERIFY(form->close());
    QVERIFY(answers.AllAnswered());
    QVERIFY(WaitForRun(window));
  }

  // The end of the sheets' job, done or failed, names the file, with the window open too.
  void TheEndOfAJobNamesItsFile() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    brevlin::test::ModalDriver answers;
    answers.Then(TypeFileName("sheets.pdf"));
    QSignalSpy written(window, &LogListWindow::SheetsFinished);
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(written.wait(60000));
    QCOMPARE(form->JobLine()->Text()->text(), QString("Writing sheets.pdf: done"));
    QVERIFY(!form->JobLine()->Progress()->isVisible());
    window->close();  // the end is still said
    QVERIFY(form->JobLine()->isVisible());
    window->show();
    QVERIFY(form->JobLine()->isVisible());
    answers.Then(TypeFileName(dir_.filePath("gone/sheets.pdf")));
    answers.Then(PressInBox(QMessageBox::Ok));
    window->findChild<QPushButton*>("LogListSavePdfBtn")->click();
    QVERIFY(written.wait(60000));
    QVERIFY(answers.AllAnswered());
    QVERIFY2(form->JobLine()->Text()->text().startsWith("Writing sheets.pdf: failed (Unable to "
                                                        "write to "),
             qPrintable(form->JobLine()->Text()->text()));
  }

  // The totals line is cut to the room it has, with the whole line in its tooltip: a long line
  // never widens the window.
  void TheTotalsLineNeverWidensTheWindow() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    window->OpenFile(WriteFile(dir_, "small.csv", kSmallList));
    window->resize(window->minimumSizeHint().width(), window->height());
    QApplication::processEvents();
    const int width = window->width();
    window->PlanAll();
    WaitForRun(window);
    QApplication::processEvents();
    QCOMPARE(window->width(), width);
    QVERIFY(window->minimumSizeHint().width() <= width);
    const QString whole = window->TotalsText();
    QVERIFY(whole.startsWith("2 planned, 2 failed | "));
    QCOMPARE(window->TotalsLabel()->toolTip(), whole);
    const QString shown = window->TotalsLabel()->text();
    QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < whole.size(), qPrintable(shown));
    window->resize(3000, window->height());
    QApplication::processEvents();
    QCOMPARE(window->TotalsLabel()->text(), whole);
  }

 private:
  QTemporaryDir dir_;
};

BREVLIN_QTEST_MAIN(LogListWindowTest)
#include "log_list_window_test.moc"
