#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <stop_token>

#include "companions/log_list/order_fill.h"
#include "sawlog/log_list/log_list_source.h"
#include "sawlog/log_list/log_result.h"
#include "sawlog/prices/price_list.h"
#include "utils/kept_files.h"

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QTabWidget;
class QPushButton;
class QTableView;
class QTimer;
class QUndoGroup;
class QUndoStack;

namespace brevlin {

class LogListModel;
class LogListPlanRun;
class LogListTask;
struct LoadedLogList;
class MainWindowLink;
struct LogResultBatch;
class OrderEditor;
class OrderResultView;

// The "Log list" window beside the main window: a table of logs to edit, open and save as CSV,
// planned all at once on a worker thread ("Plan all", with a progress bar and Cancel) or row by
// row as a row is edited, with each log's results and the list's totals. Empty cells take the
// main window's boxes at planning. A double-click on a row puts its values into the main
// window's boxes and plans them as "Saw it!" does. Errors of a whole file or a write show in an
// error box; a row's error shows in its row.
//
// Opening a file, planning and writing every sheet run on a worker, under the progress bar at the
// bottom with Cancel, and the window stays responsive; meanwhile the rows cannot be changed.
// While rows are changed and not saved the title is marked; closing the window, closing the main
// window, quitting and opening another list first ask whether to save them. A job goes on with
// the window closed, its progress and Cancel then in the main window's status bar, where every
// job's end is said too; quitting during a job asks whether to cancel it first.
class LogListWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, owned by the main window of `form`; not shown yet.
  explicit LogListWindow(MainWindowLink& form);
  ~LogListWindow() override;

  // Reads the file into the table, replacing its rows, in the caller's thread; throws
  // LogListError for a file that cannot be read as a whole, and then the table stays as it was.
  void OpenFile(const QString& path);
  // The same on the worker, under the progress bar; the end comes as OpeningFinished, after an
  // error box for a file that cannot be read.
  void StartOpening(const QString& path);
  // Writes the table as a log list file (LogListSaveText); throws WriteError, and an old file
  // stays as it was.
  void SaveFile(const QString& path);
  bool Modified() const { return isWindowModified(); }
  // When rows are not saved, asks whether to save them (through the file dialog), discard them
  // or cancel; true when they may be dropped (saved, discarded, or none to save).
  bool MayDropRows();

  // Plans every row on the worker thread, or does nothing while a job goes on or without rows.
  void PlanAll();
  void CancelPlanning();
  bool Planning() const { return run_ != nullptr; }
  bool Busy() const;
  // Every row's cut sheet after a first page with the totals, printed or written as a PDF
  // file (each asking for its printer or file first), on the worker under the progress bar with
  // Cancel; rows not planned yet are planned first. Cancelled, a PDF file is not written.
  void PrintAll();
  void SaveAllPdf();
  // Fills the order typed in the Order tab from the rows; with no line typed there, asks for an
  // order file and fills it (StartFilling). A typed order with bad lines shows them in an error
  // box, over the Order tab.
  void FillOrder();
  // Fills the order in the file from the rows at the prices beside the case file (in board feet
  // without them) for the goal of OrderGoalBox on the worker, under the progress bar with
  // Cancel, and shows the plan in an OrderResultView; an order, price list or plan that fails
  // shows its error box instead. Cancel discards the plan and ends the solver's search. The end
  // comes as OrderFinished.
  void StartFilling(const QString& orderPath);
  // The same for an order typed in the Order tab, named `name`.
  void StartFilling(const Order& typed, const QString& name);
  // Runs `hold` on the worker of every fill started after, before it fills, with the job's stop
  // token: a test holds the job there until it has asked to quit, whatever the machine's speed.
  void HoldFillsWith(std::function<void(std::stop_token)> hold) { fillHold_ = std::move(hold); }
  // The Order tab, where an order is typed, opened and saved.
  OrderEditor* OrderTab() const { return orderEditor_; }
  QTabWidget* Tabs() const { return tabs_; }
  // The last filled order's view while it is open.
  OrderResultView* OrderView() const;
  // Puts the row's cells into the main window's boxes (an empty cell leaves its box) and its
  // length into the log length, and plans.
  void UseRow(int row);

  LogListModel* Model() const { return model_; }
  QTableView* Table() const { return table_; }
  QLabel* TotalsLabel() const { return totals_; }
  // The totals line in full; the label shows it cut to its width.
  QString TotalsText() const { return totalsText_; }
  QLabel* NoticeLabel() const { return notice_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* PlanAllButton() const { return planAll_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* FillOrderButton() const { return fillOrder_; }
  QComboBox* OrderGoalBox() const { return orderGoal_; }
  // The current row's error in full, under the table.
  QLabel* RowErrorLabel() const { return rowError_; }
  // The list's edits: cells typed, rows added and removed (Edit menu, Ctrl+Z, Ctrl+Shift+Z, while
  // the Logs tab shows; the Order tab's are its own).
  QUndoStack* Edits() const { return edits_; }

 signals:
  // A Plan all has ended, done or cancelled; its results are in the table.
  void PlanningFinished(bool cancelled);
  void OpeningFinished(bool opened);
  // Every sheet was written, or the writing was cancelled or failed (after its error box).
  void SheetsFinished(bool written);
  // A filled order is shown, or the filling was cancelled or failed (after its error box).
  void OrderFinished(bool filled);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildButtons();
  // The table of logs and the Order tab, as the tabs of the window's body.
  void BuildOrderTab();
  // Fills the request's order on the worker, with the files no save of the plan may replace.
  void StartFilling(OrderFillRequest request, const QString& name, std::vector<KeptFile> kept);
  bool OrderShown() const;
  // Undo and Redo stand for the edits of the tab shown, which a job may lock.
  void ShowEditsEnabled();
  void BuildRowActions();
  void BuildWindowActions();
  QWidget* BuildMenus();
  void ShowRowError();
  void Open();
  bool SaveAs();
  void AddRow();
  void RemoveRows();
  void PlanRow(int row);
  void FinishRun(bool cancelled);
  void TakeList(LoadedLogList list, const QString& path);
  void SetModified(bool modified);
  void ShowTitle();
  // While a job goes on the rows stay as they are, so each result finds its row.
  void SetBusy(bool busy);
  void Cancel();
  void ShowTotals();
  void ShowTotalsCut();
  void ShowTaskProgress();
  // Names the job about to start, for the status bar, unless one is named already (a Plan all
  // before the sheets it is for).
  void NameJob(const QString& text);
  // The job's progress in the main window's status bar while this window is closed.
  void ReportJob();
  // Says the job's end in the main window's status bar.
  void EndJob(bool cancelled, const QString& error);
  // During a job, asks whether to cancel it so that the program may quit; true to quit.
  bool MayStopJob();
  LogPlanSettings Settings() const;
  // Settings() for the sheets: at the sheet prices, if any, a tapered log's boards trimmed to
  // their worth.
  LogPlanSettings SheetPlanSettings() const;
  LogListSheetSettings SheetSettings() const;
  // Reads the price list beside the case file for the sheets' values; false, after its error
  // box, when it cannot be used.
  bool ReadSheetPrices();
  // Writes the sheets: the logs one by one, the settings, the totals, and the logs again for the
  // totals page's table.
  using SheetsWriter = std::function<void(const NextLogResult&, const LogListSheetSettings&,
                                          const LogListTotals&, const NextLogResult&)>;
  // Runs write on the worker once every row has a result (Plan all first where some have none).
  void WriteSheets(const SheetsWriter& write);
  void StartSheets(const SheetsWriter& write);

  MainWindowLink& form_;
  LogListModel* model_;
  QTableView* table_;
  QLabel* notice_;
  QLabel* rowError_;
  QLabel* totals_;
  QString totalsText_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QWidget* logsBar_ = nullptr;  // the list's own buttons, above its table
  QPushButton* open_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* addRow_ = nullptr;
  QPushButton* removeRows_ = nullptr;
  QPushButton* planAll_ = nullptr;
  QPushButton* printAll_ = nullptr;
  QPushButton* saveAllPdf_ = nullptr;
  QPushButton* fillOrder_ = nullptr;
  QComboBox* orderGoal_ = nullptr;  // the goal the next order is filled for
  QAction* insertAct_ = nullptr;
  QAction* deleteAct_ = nullptr;
  QUndoStack* edits_;
  QUndoGroup* undoGroup_ = nullptr;
  QAction* undoAct_ = nullptr;
  QAction* redoAct_ = nullptr;
  LogListPlanRun* run_ = nullptr;  // a child while a Plan all goes on
  LogListTask* task_ = nullptr;    // a child while a list is read or its sheets are written
  std::function<void(std::stop_token)> fillHold_;
  std::function<void()> afterRun_;     // what waits for the Plan all to end whole
  std::unique_ptr<QPrinter> printer_;  // while the sheets are printed
  QTimer* poll_;                       // shows a job's progress while it runs
  QString path_;                       // the file last opened or saved
  QString folder_;
  QString jobText_;                       // the job under way, as the status bar names it
  std::optional<PriceList> sheetPrices_;  // the sheets' prices, read as the sheets are asked for
  QPointer<OrderResultView> orderView_;
  QTabWidget* tabs_ = nullptr;
  OrderEditor* orderEditor_ = nullptr;
};

}  // namespace brevlin
