#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "mainform/loglist/log_list_source.h"
#include "mainform/loglist/log_plan.h"

class QAction;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace brevlin {

class LogListModel;
class LogListPlanRun;
class MainWindowLink;
struct LogResultBatch;

// The "Log list" window beside the main window: a table of logs to edit, open and save as CSV,
// planned all at once on a worker thread ("Plan all", with a progress bar and Cancel) or row by
// row as a row is edited, with each log's results and the list's totals. Empty cells take the
// main window's boxes at planning. A double-click on a row puts its values into the main
// window's boxes and plans them as "Saw it!" does. Errors of a whole file or a write show in an
// error box; a row's error shows in its row.
class LogListWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, owned by the main window of `form`; not shown yet.
  explicit LogListWindow(MainWindowLink& form);
  ~LogListWindow() override;

  // Reads the file into the table, replacing its rows; throws LogListError for a file that
  // cannot be read as a whole, and then the table stays as it was.
  void OpenFile(const QString& path);
  // Writes the table as a log list file; throws WriteError, and an old file stays as it was.
  void SaveFile(const QString& path);

  // Plans every row on the worker thread, or does nothing while a run goes on or without rows.
  void PlanAll();
  void CancelPlanning();
  bool Planning() const { return run_ != nullptr; }
  // Every row's cut sheet after a first page with the totals, printed or written as a PDF
  // file (each asking for its printer or file first); rows not planned yet are planned first.
  // A progress box with Cancel shows for long lists; cancelled, a PDF file is not written.
  void PrintAll();
  void SaveAllPdf();
  // Puts the row's cells into the main window's boxes (an empty cell leaves its box) and its
  // length into the log length, and plans.
  void UseRow(int row);

  LogListModel* Model() const { return model_; }
  QTableView* Table() const { return table_; }
  QLabel* TotalsLabel() const { return totals_; }
  QLabel* NoticeLabel() const { return notice_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* PlanAllButton() const { return planAll_; }
  QPushButton* CancelButton() const { return cancel_; }

 signals:
  // A Plan all has ended, done or cancelled; its results are in the table.
  void PlanningFinished(bool cancelled);

 private:
  QWidget* BuildButtons();
  void BuildRowActions();
  void Open();
  void SaveAs();
  void AddRow();
  void RemoveRows();
  void PlanRow(int row);
  void TakeBatch(const LogResultBatch& batch);
  void FinishRun(bool cancelled);
  void SetPlanning(bool planning);
  void ShowTotals();
  LogPlanSettings Settings() const;
  // Plans the rows without a result; false while a run goes on or without rows.
  bool ReadyToPrint();
  // Calls write with what gives the rows' results one by one, under a progress box.
  void WriteSheets(
      const std::function<void(const NextLogResult&, const LogListSheetSettings&)>& write);

  MainWindowLink& form_;
  LogListModel* model_;
  QTableView* table_;
  QLabel* notice_;
  QLabel* totals_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QPushButton* open_ = nullptr;
  QPushButton* addRow_ = nullptr;
  QPushButton* removeRows_ = nullptr;
  QPushButton* planAll_ = nullptr;
  QPushButton* printAll_ = nullptr;
  QPushButton* saveAllPdf_ = nullptr;
  QAction* insertAct_ = nullptr;
  QAction* deleteAct_ = nullptr;
  LogListPlanRun* run_ = nullptr;  // a child while a Plan all goes on
  QString path_;                   // the file last opened or saved
  QString folder_;
};

}  // namespace brevlin
