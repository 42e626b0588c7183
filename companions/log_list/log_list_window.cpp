#include "companions/log_list/log_list_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMarginsF>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "companions/log_list/log_cells_switch.h"
#include "companions/log_list/log_list_edits.h"
#include "companions/log_list/log_list_load.h"
#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_plan_run.h"
#include "companions/log_list/log_list_save_text.h"
#include "companions/log_list/log_list_sold_rule.h"
#include "companions/log_list/log_list_task.h"
#include "companions/log_list/order_editor.h"
#include "companions/log_list/order_fill.h"
#include "companions/log_list/order_result_view.h"
#include "mainform/cases/case_file_place.h"
#include "mainform/main_window_link.h"
#include "mainform/widgets/labeled_edit.h"
#include "printing/cut_sheet_pdf.h"
#include "printing/log_list_pdf.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/order_text/order_plan_text.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/yield/yield_table.h"
#include "utils/output_file.h"
#include "utils/qt/paper_choice.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/save_file_dialog.h"
#include "utils/qt/unsaved_changes_box.h"
#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

constexpr qreal kPrinterMarginMm = 12;
constexpr int kPollMs = 100;

constexpr int kWidth = 1240;  // cut to the screen where it is smaller
constexpr int kHeight = 600;
constexpr int kRowPadding = 8;

// The user's settings' names of the window and of its file dialogs.
const QString kSettings = QStringLiteral("LogList");
const QString kOpenFolder = QStringLiteral("OpenLogList");
const QString kSaveFolder = QStringLiteral("SaveLogList");
const QString kPdfFolder = QStringLiteral("LogListPdf");
const QString kOrderFolder = QStringLiteral("Order");

constexpr QAbstractItemView::EditTriggers kEditTriggers = QAbstractItemView::EditKeyPressed |
                                                          QAbstractItemView::AnyKeyPressed |
                                                          QAbstractItemView::SelectedClicked;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QPushButton* Button(const QString& text, const char* name) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// An error of a job on the worker, in the box RunHandler shows.
void ShowError(QWidget* owner, const QString& error) {
  RunHandler(owner, [&error] { throw Error(error.toStdString()); });
}

// The totals of a list planned in millimetres: the lumber in cubic metres, then every metric
// scale that applies to a log with the recovery against it.
QString MetricTotalsText(const LogListTotals& totals, char separator) {
  QString text = LogListWindow::tr(" | %1 boards, %2 m3, with the cant %3 m3")
                     .arg(totals.Boards)
                     .arg(CubicMetresText(totals.CubicMetres, separator),
                          CubicMetresText(totals.WithCantCubicMetres, separator));
  QString scales;
  for (const MetricScaleRow& row : totals.MetricScales) {
    if (!row.Volume)
      continue;
    scales += scales.isEmpty() ? QStringLiteral(" | ") : QStringLiteral(", ");
    scales += QStringLiteral("%1 %2 %3")
                  .arg(Q(row.Name), CubicMetresText(*row.Volume, separator), Q(row.Unit));
    if (row.RecoveryPercent)
      scales += LogListWindow::tr(" (%1 %)").arg(Q(DecimalText(*row.RecoveryPercent, separator)));
  }
  return text + scales;
}

}  // namespace

LogListWindow::LogListWindow(MainWindowLink& form)
    : QWidget(form.Window(), Qt::Window),
      form_(form),
      model_(new LogListModel(form.DecimalSeparator(), this)),
      table_(new QTableView),
      notice_(new QLabel),
      rowError_(new QLabel),
      totals_(new QLabel),
      progress_(new QProgressBar),
      cancel_(Button(tr("Cancel"), "LogListCancelBtn")),
      edits_(new QUndoStack(this)),
      poll_(new QTimer(this)) {
  table_->setObjectName("LogListTable");
  table_->setAccessibleName(tr("Logs"));
  table_->setModel(model_);
  table_->setEditTriggers(kEditTriggers);
  table_->setWordWrap(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + kRowPadding);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->resizeColumnsToContents();
  notice_->setObjectName("LogListNotice");
  notice_->setWordWrap(true);
  notice_->hide();
  rowError_->setObjectName("LogListRowError");
  rowError_->setWordWrap(true);
  rowError_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rowError_->setStyleSheet("color: #b00000");
  rowError_->hide();
  totals_->setObjectName("LogListTotals");
  totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Cut to the room it has: a long line never widens the window.
  totals_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  totals_->installEventFilter(this);
  progress_->setObjectName("LogListProgress");
  progress_->hide();
  cancel_->hide();
  poll_->setInterval(kPollMs);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(totals_, 1);
  bottom->addWidget(progress_);
  bottom->addWidget(cancel_);
  auto* column = new QVBoxLayout(this);
  BuildRowActions();
  column->setMenuBar(BuildMenus());
  column->addWidget(BuildButtons());
  column->addWidget(table_, 1);
  column->addWidget(rowError_);
  column->addWidget(notice_);
  column->addLayout(bottom);
  BuildWindowActions();
  resize(kWidth, kHeight);
  RestoreWindowPlace(kSettings, *this, true);  // placed beside the main window each run
  folder_ = QDir::homePath();
  ShowTitle();

  connect(model_, &LogListModel::CellEdited, this,
          [this](int row, int column, const QString& before, const QString& after) {
            edits_->push(new CellEditCommand(*model_, row, column, before, after));
          });
  connect(edits_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (clean)
      SetModified(false);
  });
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &LogListWindow::ShowRowError);
  connect(model_, &QAbstractItemModel::dataChanged, this, &LogListWindow::ShowRowError);
  connect(model_, &QAbstractItemModel::modelReset, this, &LogListWindow::ShowRowError);
  // Rows planned with the main window's boxes for their empty cells show whether they still
  // agree with them.
  model_->SetCurrentInputs(form_.Inputs());
  connect(&form_, &MainWindowLink::InputsChanged, this,
          [this] { model_->SetCurrentInputs(form_.Inputs()); });
  model_->SetCurrentSold(MainSoldTexts(form_));
  connect(&form_, &MainWindowLink::SoldChanged, this,
          [this] { model_->SetCurrentSold(MainSoldTexts(form_)); });
  model_->SetMainUnits(form_.ShownUnits());
  connect(&form_, &MainWindowLink::UnitsChanged, this, [this] {
    model_->SetMainUnits(form_.ShownUnits());
    orderEditor_->SetUnits(form_.ShownUnits());
    edits_->clear();  // an edit kept from before the switch would be undone in the other units
    ShowTotals();
  });
  connect(model_, &LogListModel::RowEdited, this, &LogListWindow::PlanRow);
  connect(model_, &LogListModel::RowEdited, this, [this] { SetModified(true); });
  connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { SetModified(true); });
  connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { SetModified(true); });
  connect(table_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { UseRow(index.row()); });
  connect(cancel_, &QPushButton::clicked, this, &LogListWindow::Cancel);
  connect(poll_, &QTimer::timeout, this, &LogListWindow::ShowTaskProgress);
  connect(&form_, &MainWindowLink::JobCancelClicked, this, &LogListWindow::Cancel);
  form_.Window()->installEventFilter(this);  // closing the main window drops the rows too
  ShowTotals();
  BuildOrderTab();
}

LogListWindow::~LogListWindow() {
  // The children go after this window's members: what they signal as they go (the undo stack's
  // clean state, the model's rows) finds no window to show it.
  edits_->disconnect(this);
  model_->disconnect(this);
  table_->selectionModel()->disconnect(this);
  // The workers stop before the table and the printer go.
  delete run_;
  delete task_;
}

QWidget* LogListWindow::BuildButtons() {
  open_ = Button(tr("&Open..."), "LogListOpenBtn");
  save_ = Button(tr("&Save as..."), "LogListSaveBtn");
  addRow_ = Button(tr("&Add row"), "LogListAddBtn");
  removeRows_ = Button(tr("&Remove rows"), "LogListRemoveBtn");
  planAll_ = Button(tr("&Plan all"), "LogListPlanAllBtn");
  printAll_ = Button(tr("Pr&int all..."), "LogListPrintAllBtn");
  saveAllPdf_ = Button(tr("Save all as P&DF..."), "LogListSavePdfBtn");
  fillOrder_ = Button(tr("&Fill order..."), "LogListFillOrderBtn");
  orderGoal_ = new QComboBox;
  orderGoal_->setObjectName("LogListOrderGoalBox");
  // In the order of the goals' list: Fill, Margin, FewestLogs.
  for (const OrderGoal goal : {OrderGoal::Fill, OrderGoal::Margin, OrderGoal::FewestLogs})
    orderGoal_->addItem(tr(OrderGoalText(goal)), static_cast<int>(goal));
  orderGoal_->setToolTip(tr("What the order's plan is best at"));
  open_->setToolTip(tr("Open a log list (Ctrl+O)"));
  save_->setToolTip(tr("Save the log list (Ctrl+S)"));
  addRow_->setToolTip(tr("Insert"));
  removeRows_->setToolTip(tr("Delete"));
  printAll_->setToolTip(tr("Ctrl+P"));

  // The goal on a row of its own under Fill order, so that it never widens the window.
  auto* buttons = new QWidget;
  auto* rows = new QVBoxLayout(buttons);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  auto* goalRow = new QHBoxLayout;
  rows->addLayout(goalRow);
  auto* goalLabel = new QLabel(tr("Order &goal:"));
  goalLabel->setBuddy(orderGoal_);
  goalRow->addStretch(1);
  goalRow->addWidget(goalLabel);
  goalRow->addWidget(orderGoal_);
  goalRow->addStretch(1);
  // The list's own buttons go with its table, in the Logs tab (BuildOrderTab); the Order tab
  // has its own.
  logsBar_ = new QWidget;
  auto* logsRow = new QHBoxLayout(logsBar_);
  logsRow->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {open_, save_, addRow_, removeRows_})
    logsRow->addWidget(button);
  logsRow->addStretch(1);
  row->addWidget(planAll_);
  row->addStretch(1);
  row->addWidget(fillOrder_);
  row->addStretch(1);
  row->addWidget(printAll_);
  row->addWidget(saveAllPdf_);
  connect(open_, &QPushButton::clicked, this, &LogListWindow::Open);
  connect(save_, &QPushButton::clicked, this, [this] { SaveAs(); });
  connect(addRow_, &QPushButton::clicked, this, &LogListWindow::AddRow);
  connect(removeRows_, &QPushButton::clicked, this, &LogListWindow::RemoveRows);
  connect(planAll_, &QPushButton::clicked, this, &LogListWindow::PlanAll);
  connect(printAll_, &QPushButton::clicked, this, &LogListWindow::PrintAll);
  connect(saveAllPdf_, &QPushButton::clicked, this, &LogListWindow::SaveAllPdf);
  connect(fillOrder_, &QPushButton::clicked, this, &LogListWindow::FillOrder);
  return buttons;
}

// Insert anywhere in the window, also in a new list whose empty table has no row to focus;
// Delete on the table, unless a cell is being edited; both also on the table's context menu.
void LogListWindow::BuildRowActions() {
  insertAct_ = new QAction(tr("&Add row"), this);
  deleteAct_ = new QAction(tr("&Remove rows"), table_);
  insertAct_->setShortcut(QKeySequence(Qt::Key_Insert));
  deleteAct_->setShortcut(QKeySequence(Qt::Key_Delete));
  insertAct_->setShortcutContext(Qt::WindowShortcut);
  deleteAct_->setShortcutContext(Qt::WidgetShortcut);
  addAction(insertAct_);
  table_->addAction(insertAct_);
  table_->addAction(deleteAct_);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(insertAct_, &QAction::triggered, this, [this] {
    // The Order tab's lines take Insert while it is shown: one shortcut, never two at once.
    if (OrderShown()) {
      if (!orderEditor_->Table()->viewport()->isAncestorOf(QApplication::focusWidget()))
        orderEditor_->AddLine();
      return;
    }
    // A cell's editor sits in the table's viewport; Insert there belongs to the cell.
    if (!table_->viewport()->isAncestorOf(QApplication::focusWidget()))
      AddRow();
  });
  connect(deleteAct_, &QAction::triggered, this, &LogListWindow::RemoveRows);
}

// The Edit menu: the list's undo and redo (a cell being edited keeps its own), the row actions.
QWidget* LogListWindow::BuildMenus() {
  auto* bar = new QMenuBar;
  QMenu* edit = bar->addMenu(tr("&Edit"));
  // One Undo and one Redo for the tab shown: the list's edits, or the order's.
  undoGroup_ = new QUndoGroup(this);
  undoGroup_->addStack(edits_);
  undoGroup_->setActiveStack(edits_);
  undoAct_ = undoGroup_->createUndoAction(this, tr("&Undo"));
  redoAct_ = undoGroup_->createRedoAction(this, tr("Re&do"));
  undoAct_->setObjectName("LogListUndoAct");
  redoAct_->setObjectName("LogListRedoAct");
  undoAct_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAct_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  for (QAction* action : {undoAct_, redoAct_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  edit->addAction(undoAct_);
  edit->addAction(redoAct_);
  edit->addSeparator();
  edit->addAction(insertAct_);
  edit->addAction(deleteAct_);
  return bar;
}

void LogListWindow::ShowRowError() {
  const QModelIndex current = table_->currentIndex();
  const QString error = current.isValid()
                            ? model_->index(current.row(), LogListModel::kError).data().toString()
                            : QString();
  rowError_->setText(error.isEmpty() ? QString()
                                     : tr("Row %1: %2").arg(current.row() + 1).arg(error));
  rowError_->setVisible(!error.isEmpty());
}

// The keys of a document window: Esc and Ctrl+W close it (Esc in a cell's editor drops the
// edit instead), Ctrl+O opens, Ctrl+S saves, Ctrl+P prints. The buttons they click stand for
// whether they may.
void LogListWindow::BuildWindowActions() {
  const struct {
    const char* name;
    QList<QKeySequence> keys;
    QPushButton* button;
  } actions[] = {
      {"LogListCloseAct",
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)},
       nullptr},
      {"LogListOpenAct", {QKeySequence(Qt::CTRL | Qt::Key_O)}, open_},
      {"LogListSaveAct", {QKeySequence(Qt::CTRL | Qt::Key_S)}, save_},
      {"LogListPrintAct", {QKeySequence(Qt::CTRL | Qt::Key_P)}, printAll_},
  };
  for (const auto& [name, keys, button] : actions) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    if (button == nullptr) {
      connect(action, &QAction::triggered, this, &QWidget::close);
      continue;
    }
    QPushButton* target = button;
    connect(action, &QAction::triggered, this, [this, target] {
      // Opening and saving are of what the tab shows.
      if (OrderShown() && target == open_)
        orderEditor_->Open();
      else if (OrderShown() && target == save_)
        orderEditor_->SaveAs();
      else if (target->isEnabled())
        target->click();
    });
  }
}

void LogListWindow::Open() {
  if (Busy() || !MayDropRows())
    return;
  QFileDialog dialog(this, tr("Open log list"), KeptFolder(kOpenFolder, folder_),
                     tr("Log lists (*.csv);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  KeepFolderOf(kOpenFolder, dialog.selectedFiles().constFirst());
  StartOpening(dialog.selectedFiles().constFirst());
}

void LogListWindow::OpenFile(const QString& path) {
  TakeList(LoadLogList(Bytes(path), form_.DecimalSeparator(), {}), path);
}

void LogListWindow::StartOpening(const QString& path) {
  if (Busy())
    return;
  auto list = std::make_shared<LoadedLogList>();
  const std::string bytes = Bytes(path);
  const char separator = form_.DecimalSeparator();
  NameJob(tr("Opening %1").arg(QFileInfo(path).fileName()));
  task_ = new LogListTask(
      [list, bytes, separator](LogListTask::Control& control) {
        *list = LoadLogList(bytes, separator, [&control](std::uintmax_t read, std::uintmax_t size) {
          control.SetProgress(static_cast<std::int64_t>(read), static_cast<std::int64_t>(size));
          control.StopIfCancelled();
        });
      },
      this);
  connect(task_, &LogListTask::Finished, this,
          [this, list, path](bool cancelled, const QString& error) {
            task_->deleteLater();
            task_ = nullptr;
            SetBusy(false);
            const bool opened = !cancelled && error.isEmpty();
            EndJob(cancelled, error);
            if (opened)
              TakeList(std::move(*list), path);
            else if (!error.isEmpty())
              ShowError(this, error);
            emit OpeningFinished(opened);
          });
  SetBusy(true);
  task_->Start();
}

void LogListWindow::TakeList(LoadedLogList list, const QString& path) {
  model_->SetItems(std::move(list.items));
  edits_->clear();  // the edits were of the rows before
  // A row error is known without planning.
  const SawInputs current = form_.Inputs();
  const LogPlanSettings settings = Settings();
  for (const int row : list.errorRows)
    model_->SetResults(row, {PlanLog(model_->Entry(row, current), settings)}, current);
  path_ = path;
  form_.SetOpenLogList(Bytes(path));
  folder_ = QFileInfo(path).absolutePath();
  SetModified(false);
  QStringList warnings;
  for (const std::string& warning : list.warnings)
    warnings << Q(warning);
  notice_->setText(warnings.join(QLatin1Char('\n')));
  notice_->setVisible(!warnings.isEmpty());
  table_->resizeColumnsToContents();
  ShowTotals();
}

bool LogListWindow::SaveAs() {
  bool saved = false;
  RunHandler(this, [this, &saved] {
    const QString folder = path_.isEmpty() ? KeptFolder(kSaveFolder, folder_) : folder_;
    // The list may go over the file it was opened from, and over no other kept file.
    std::vector<KeptFile> kept = form_.KeptFiles();
    std::erase_if(kept, [](const KeptFile& file) { return file.what == kLogListKept; });
    SaveFileDialog dialog(this, tr("Save log list"), folder, tr("Log lists (*.csv)"),
                          std::move(kept));
    dialog.setDefaultSuffix("csv");
    dialog.selectFile(path_.isEmpty() ? QDir(folder).filePath(tr("logs.csv")) : path_);
    const std::optional<QString> path = dialog.Choose();
    if (!path)
      return;
    KeepFolderOf(kSaveFolder, *path);
    SaveFile(*path);
    saved = true;
  });
  return saved;
}

void LogListWindow::SaveFile(const QString& path) {
  WriteOutputFile(Bytes(path), LogListSaveText(*model_));
  path_ = path;
  form_.SetOpenLogList(Bytes(path));
  folder_ = QFileInfo(path).absolutePath();
  edits_->setClean();
  SetModified(false);
}

bool LogListWindow::MayDropRows() {
  if (!orderEditor_->MayDrop())
    return false;
  if (!Modified())
    return true;
  switch (
      AskToSaveChanges(this, tr("Log list"), tr("The log list has changes that are not saved."))) {
    case QMessageBox::Save:
      return SaveAs();
    case QMessageBox::Discard:
      SetModified(false);
      return true;
    default:
      return false;
  }
}

bool LogListWindow::MayStopJob() {
  if (!Busy())
    return true;
  QMessageBox box(QMessageBox::Warning, tr("Log list"), tr("%1 is not done yet.").arg(jobText_),
                  QMessageBox::NoButton, this);
  box.setInformativeText(tr("Cancel it and quit, or keep working?"));
  QPushButton* quit = box.addButton(tr("Cancel the job and &quit"), QMessageBox::DestructiveRole);
  QPushButton* keep = box.addButton(tr("&Keep working"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  if (box.clickedButton() != quit)
    return false;
  Cancel();
  return true;
}

// The window only hides, and its rows stay for the next opening; but the program may end
// before that, so unsaved rows are asked about here too. A job goes on.
void LogListWindow::closeEvent(QCloseEvent* event) {
  if (MayDropRows())
    event->accept();
  else
    event->ignore();
}

void LogListWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ReportJob();
}

void LogListWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  KeepWindowPlace(kSettings, *this, true);
  ReportJob();
}

bool LogListWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == totals_ && event->type() == QEvent::Resize)
    ShowTotalsCut();
  if (watched == form_.Window() && event->type() == QEvent::Close &&
      (!MayStopJob() || !MayDropRows())) {
    event->ignore();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void LogListWindow::SetModified(bool modified) {
  setWindowModified(modified);
  ShowTitle();
}

void LogListWindow::ShowTitle() {
  setWindowTitle(path_.isEmpty() ? tr("Log list[*]")
                                 : tr("Log list - %1[*]").arg(QFileInfo(path_).fileName()));
}

void LogListWindow::AddRow() {
  if (Busy())
    return;
  const QModelIndex current = table_->currentIndex();
  const int row = current.isValid() ? current.row() + 1 : model_->rowCount();
  if (!model_->insertRows(row, 1))
    return;
  edits_->push(new AddRowsCommand(*model_, row, 1));
  table_->setCurrentIndex(model_->index(row, LogListModel::kName));
  table_->setFocus();
  ShowTotals();
}

void LogListWindow::RemoveRows() {
  if (Busy())
    return;
  std::set<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
    rows.insert(index.row());
  if (rows.empty() && table_->currentIndex().isValid())
    rows.insert(table_->currentIndex().row());
  if (rows.empty())
    return;
  edits_->push(new RemoveRowsCommand(*model_, std::vector<int>(rows.begin(), rows.end())));
  ShowTotals();
}

LogPlanSettings LogListWindow::Settings() const {
  const LogPlanRequest request = form_.PlanRequest();
  LogPlanSettings settings{request.inputs.ImageWidth, request.inputs.ImageHeight, request.Format(),
                           request.scribnerSegmentFeet, request.trim};
  settings.ListUnits = model_->MainUnits();  // the units the rows' cells are read in
  return settings;
}

void LogListWindow::PlanRow(int row) {
  if (Busy())
    return;  // the table cannot be edited then; a row read with an error waits for the run
  const SawInputs current = form_.Inputs();
  std::optional<LogListSold> sold;
  RunHandler(this, [this, &sold] { sold = LogListSoldRule(form_, *model_); });
  if (!sold)
    return;
  model_->SetResults(row, {PlanSoldLog(model_->Entry(row, current), *sold, Settings())}, current,
                     MainSoldTexts(form_));
  ShowTotals();
}

bool LogListWindow::Busy() const {
  return run_ != nullptr || task_ != nullptr;
}

void LogListWindow::PlanAll() {
  if (Busy() || model_->rowCount() == 0)
    return;
  std::optional<LogListSold> sold;
  RunHandler(this, [this, &sold] { sold = LogListSoldRule(form_, *model_); });
  if (!sold) {
    if (afterRun_) {  // the sheets this run was for are not written either
      afterRun_ = nullptr;
      printer_.reset();
      emit SheetsFinished(false);
    }
    jobText_.clear();
    return;
  }
  NameJob(path_.isEmpty() ? tr("Planning the log list")
                          : tr("Planning %1").arg(QFileInfo(path_).fileName()));
  const SawInputs current = form_.Inputs();
  model_->ClearResults();
  // The worker reads the rows as it goes; they stay as they are until the run ends.
  const LogListModel* model = model_;
  run_ = new LogListPlanRun(
      model_->rowCount(),
      [model, current](std::int64_t row) { return model->Entry(static_cast<int>(row), current); },
      Settings(), std::move(*sold), this);
  connect(run_, &LogListPlanRun::Planned, this,
          [this, current, soldWith = MainSoldTexts(form_)](const LogResultBatch& batch) {
            model_->SetResults(static_cast<int>(batch.first), batch.results, current, soldWith);
            progress_->setValue(
                static_cast<int>(batch.first + static_cast<std::int64_t>(batch.results.size())));
            ShowTotals();
          });
  connect(run_, &LogListPlanRun::Finished, this, &LogListWindow::FinishRun);
  SetBusy(true);
  progress_->setRange(0, static_cast<int>(run_->Size()));
  progress_->setValue(0);
  ShowTotals();
  run_->Start();
}

void LogListWindow::CancelPlanning() {
  if (run_ == nullptr)
    return;
  run_->Cancel();
  cancel_->setEnabled(false);  // the run ends after the log being planned
}

void LogListWindow::Cancel() {
  CancelPlanning();
  if (task_ != nullptr) {
    task_->Cancel();
    cancel_->setEnabled(false);
  }
}

void LogListWindow::FinishRun(bool cancelled) {
  run_->deleteLater();
  run_ = nullptr;
  SetBusy(false);
  table_->resizeColumnsToContents();
  ShowTotals();
  emit PlanningFinished(cancelled);
  std::function<void()> next = std::move(afterRun_);
  afterRun_ = nullptr;
  if (!next || cancelled)
    EndJob(cancelled, QString());
  if (next && cancelled) {
    printer_.reset();
    emit SheetsFinished(false);
  } else if (next) {
    next();
  }
}

void LogListWindow::SetBusy(bool busy) {
  if (busy && table_->isAncestorOf(QApplication::focusWidget()))
    table_->setFocus();  // the cell being edited keeps its text before the rows are locked
  model_->SetLocked(busy);
  for (QPushButton* control :
       {open_, save_, addRow_, removeRows_, planAll_, printAll_, saveAllPdf_, fillOrder_})
    control->setEnabled(!busy);
  insertAct_->setEnabled(!busy);
  deleteAct_->setEnabled(!busy);
  ShowEditsEnabled();
  table_->setEditTriggers(busy ? QAbstractItemView::NoEditTriggers : kEditTriggers);
  progress_->setVisible(busy);
  cancel_->setVisible(busy);
  cancel_->setEnabled(busy);
  if (busy && task_ != nullptr)
    progress_->setRange(0, 0);  // until the job tells its size
  if (busy)
    poll_->start();
  else
    poll_->stop();
  ReportJob();
}

void LogListWindow::ShowTaskProgress() {
  if (task_ != nullptr && task_->Total() > 0) {
    // A bar of per mille, whatever the job counts (bytes, rows).
    progress_->setRange(0, 1000);
    progress_->setValue(static_cast<int>(task_->Done() * 1000 / task_->Total()));
  }
  ReportJob();
}

void LogListWindow::NameJob(const QString& text) {
  if (jobText_.isEmpty())
    jobText_ = text;
}

void LogListWindow::ReportJob() {
  if (!Busy())
    return;  // what the line says of a job's end stays, whether this window shows or not
  if (isVisible()) {
    form_.HideJob();
    return;
  }
  form_.ShowJob(jobText_, progress_->value() - progress_->minimum(),
                progress_->maximum() - progress_->minimum(), cancel_->isEnabled());
}

void LogListWindow::EndJob(bool cancelled, const QString& error) {
  QString end;
  if (!error.isEmpty())
    end = tr("%1: failed (%2)").arg(jobText_, error);
  else if (cancelled)
    end = tr("%1: cancelled").arg(jobText_);
  else
    end = tr("%1: done").arg(jobText_);
  jobText_.clear();
  form_.TellJobEnd(end);
}

void LogListWindow::ShowTotals() {
  const LogListTotals& totals = model_->Totals();
  const char separator = form_.DecimalSeparator();
  QString text = tr("%1 planned, %2 failed").arg(totals.Planned).arg(totals.Failed);
  const std::int64_t waiting = model_->rowCount() - totals.Logs;
  if (waiting > 0)
    text += tr(", %1 not planned").arg(waiting);
  if (totals.Planned > 0 && model_->MainUnits() == Units::Millimetres)
    text += MetricTotalsText(totals, separator);
  else if (totals.Planned > 0)
    text += tr(" | %1 boards, tally %2 bd ft, with the cant %3 bd ft | Doyle %4, Scribner %5, "
               "Int 1/4 %6, Int 1/8 %7")
                .arg(totals.Boards)
                .arg(Q(BoardFeetText(totals.TallyBoardFeet, separator)),
                     Q(BoardFeetText(totals.WithCantBoardFeet, separator)))
                .arg(totals.Doyle)
                .arg(totals.ScribnerDecimalC)
                .arg(totals.InternationalQuarterInch)
                .arg(totals.InternationalEighthInch);
  if (totals.SoldLogs > 0 && model_->MainUnits() == Units::Millimetres)
    text += tr(" | as sold %1 m3")
                .arg(CubicMetresText(Extended(kCubicMetresPerBoardFoot) * totals.SoldBoardFeet,
                                     separator));
  else if (totals.SoldLogs > 0)
    text += tr(" | as sold %1 bd ft").arg(Q(BoardFeetText(totals.SoldBoardFeet, separator)));
  totalsText_ = text;
  totals_->setToolTip(text);
  ShowTotalsCut();
}

void LogListWindow::ShowTotalsCut() {
  totals_->setText(totals_->fontMetrics().elidedText(totalsText_, Qt::ElideRight,
                                                     std::max(0, totals_->contentsRect().width())));
}

LogListSheetSettings LogListWindow::SheetSettings() const {
  const LogPlanSettings plan = Settings();
  LogListSheetSettings settings;
  settings.format = plan.Format;
  settings.imageWidth = plan.ImageWidth;
  settings.imageHeight = plan.ImageHeight;
  settings.title = QFileInfo(path_).fileName().toStdString();
  settings.prices = sheetPrices_;
  return settings;
}

LogPlanSettings LogListWindow::SheetPlanSettings() const {
  LogPlanSettings plan = Settings();
  if (sheetPrices_)
    plan.Valuer = ValuerAt(*sheetPrices_);
  return plan;
}

bool LogListWindow::ReadSheetPrices() {
  bool read = false;
  RunHandler(this, [this, &read] {
    sheetPrices_ = LoadPriceList(
        PriceFileBeside(ChooseCaseFile(form_.ProgramFolder(), form_.ConfigFolder())).Read);
    read = true;
  });
  return read;
}

void LogListWindow::WriteSheets(const SheetsWriter& write) {
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (!model_->HasResult(row)) {
      afterRun_ = [this, write] { StartSheets(write); };
      PlanAll();
      return;
    }
  }
  StartSheets(write);
}

void LogListWindow::StartSheets(const SheetsWriter& write) {
  if (Busy())
    return;
  std::optional<LogListSold> sold;
  RunHandler(this, [this, &sold] { sold = LogListSoldRule(form_, *model_); });
  if (!sold) {
    printer_.reset();
    jobText_.clear();
    emit SheetsFinished(false);
    return;
  }
  const LogListModel* model = model_;
  const int rows = model_->rowCount();
  task_ = new LogListTask(
      [model, rows, write, settings = SheetSettings(), plan = SheetPlanSettings(),
       current = form_.Inputs(), totals = model_->Totals(),
       sold = std::move(*sold)](LogListTask::Control& control) {
        // The rows cannot change while the job runs: they are read here as they stand.
        LogListTotals valuedTotals = totals;
        if (settings.prices) {
          // At prices a tapered log's boards are trimmed to their worth, so the totals are of
          // the logs planned again so, as the sheets and the table are.
          valuedTotals = LogListTotals{};
          for (int row = 0; row < rows; ++row) {
            control.StopIfCancelled();
            valuedTotals.Add(PlanSoldLog(model->Entry(row, current), sold, plan));
          }
        }
        int next = 0;
        const NextLogResult results = [&]() -> std::optional<LogResult> {
          control.SetProgress(next, rows);
          control.StopIfCancelled();
          if (next >= rows)
            return std::nullopt;
          // The totals page came from the rows' plans, which keep no drawings: each sheet plans
          // its log again, with its texts and drawings.
          return PlanSoldLog(model->Entry(next++, current), sold, plan,
                             LogPlanKeeps::TextAndDrawings);
        };
        // The totals page's table: the rows' kept numbers, or with prices each log planned
        // again for its value.
        int listedNext = 0;
        const NextLogResult listed = [&]() -> std::optional<LogResult> {
          control.StopIfCancelled();
          if (listedNext >= rows)
            return std::nullopt;
          const int row = listedNext++;
          if (settings.prices)
            return PlanSoldLog(model->Entry(row, current), sold, plan);
          return model->Result(row);
        };
        write(results, settings, valuedTotals, listed);
      },
      this);
  connect(task_, &LogListTask::Finished, this, [this](bool cancelled, const QString& error) {
    task_->deleteLater();
    task_ = nullptr;
    printer_.reset();
    SetBusy(false);
    EndJob(cancelled, error);
    if (!error.isEmpty())
      ShowError(this, error);
    emit SheetsFinished(!cancelled && error.isEmpty());
  });
  SetBusy(true);
  task_->Start();
}

void LogListWindow::PrintAll() {
  if (Busy() || model_->rowCount() == 0)
    return;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(tr("Log list"));
  printer->setPageMargins(
      QMarginsF(kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm),
      QPageLayout::Millimeter);
  QPrintDialog dialog(printer.get(), this);
  dialog.setWindowTitle(tr("Print all cut sheets"));
  if (dialog.exec() != QDialog::Accepted)
    return;
  // "Print to File" writes where it is told, a kept file included.
  const std::string file = QFile::encodeName(printer->outputFileName()).toStdString();
  if (!file.empty()) {
    if (const std::optional<KeptFile> over = KeptFileAt(file, form_.KeptFiles())) {
      ShowError(this, QString::fromStdString(KeptFileRefusal(file, *over)));
      return;
    }
  }
  if (!ReadSheetPrices())
    return;
  printer_ = std::move(printer);
  NameJob(path_.isEmpty() ? tr("Printing the log list")
                          : tr("Printing %1").arg(QFileInfo(path_).fileName()));
  // QPainter paints on a QPrinter in any thread.
  WriteSheets([device = printer_.get()](const NextLogResult& next,
                                        const LogListSheetSettings& settings,
                                        const LogListTotals& totals, const NextLogResult& listed) {
    PaintLogList(next, totals, settings, *device, listed);
  });
}

void LogListWindow::SaveAllPdf() {
  if (Busy() || model_->rowCount() == 0)
    return;
  const QString folder = KeptFolder(kPdfFolder, folder_);
  SaveFileDialog dialog(this, tr("Save all cut sheets as PDF"), folder, tr("PDF files (*.pdf)"),
                        form_.KeptFiles());
  dialog.setDefaultSuffix("pdf");
  const QString name = path_.isEmpty() ? tr("log list") : QFileInfo(path_).completeBaseName();
  dialog.selectFile(QDir(folder).filePath(name + ".pdf"));
  const PaperChoice paper(dialog, LocalePaperSize());
  std::optional<QString> chosen;
  RunHandler(this, [&dialog, &chosen] { chosen = dialog.Choose(); });
  if (!chosen)
    return;
  if (!ReadSheetPrices())
    return;
  const QString path = *chosen;
  KeepFolderOf(kPdfFolder, path);
  paper.Keep();
  folder_ = QFileInfo(path).absolutePath();
  NameJob(tr("Writing %1").arg(QFileInfo(path).fileName()));
  WriteSheets([file = Bytes(path), paper = paper.Chosen()](
                  const NextLogResult& next, const LogListSheetSettings& settings,
                  const LogListTotals& totals, const NextLogResult& listed) {
    WriteLogListPdf(file, next, totals, settings, paper, listed);
  });
}

void LogListWindow::FillOrder() {
  if (Busy() || model_->rowCount() == 0)
    return;
  if (orderEditor_->HasLines()) {
    std::optional<Order> typed;
    RunHandler(this, [this, &typed] {
      try {
        typed = orderEditor_->TypedOrder();
      } catch (const Error&) {
        tabs_->setCurrentWidget(orderEditor_);
        throw;
      }
    });
    const QString path = orderEditor_->Path();
    if (typed)
      StartFilling(*typed, path.isEmpty() ? tr("typed in") : QFileInfo(path).fileName());
    return;
  }
  QFileDialog dialog(this, tr("Fill an order"), KeptFolder(kOrderFolder, folder_),
                     tr("Order files (*.csv);;All files (*)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  const QString path = dialog.selectedFiles().constFirst();
  KeepFolderOf(kOrderFolder, path);
  folder_ = QFileInfo(path).absolutePath();
  StartFilling(path);
}

OrderResultView* LogListWindow::OrderView() const {
  return orderView_;
}

void LogListWindow::StartFilling(const QString& orderPath) {
  OrderFillRequest request;
  request.orderFile = Bytes(orderPath);
  StartFilling(std::move(request), QFileInfo(orderPath).fileName(),
               {{kOrderKept, Bytes(orderPath)}});
}

void LogListWindow::StartFilling(const Order& typed, const QString& name) {
  OrderFillRequest request;
  request.order = typed;
  std::vector<KeptFile> kept;
  if (!orderEditor_->Path().isEmpty())
    kept.push_back({kOrderKept, Bytes(orderEditor_->Path())});
  StartFilling(std::move(request), name, std::move(kept));
}

void LogListWindow::StartFilling(OrderFillRequest request, const QString& name,
                                 std::vector<KeptFile> kept) {
  if (Busy() || model_->rowCount() == 0)
    return;
  request.priceFile =
      PriceFileBeside(ChooseCaseFile(form_.ProgramFolder(), form_.ConfigFolder())).Read;
  request.decimalSeparator = form_.DecimalSeparator();
  request.plan = Settings();
  request.goal = static_cast<OrderGoal>(orderGoal_->currentData().toInt());
  NameJob(tr("Filling the order %1").arg(name));
  const LogListModel* model = model_;
  auto filled = std::make_shared<FilledOrder>();
  task_ = new LogListTask(
      [model, request, filled, rows = model_->rowCount(), current = form_.Inputs(),
       hold = fillHold_](LogListTask::Control& control) {
        if (hold)
          hold(control.StopToken());
        // The rows cannot change while the job runs: they are read here as they stand.
        std::vector<LogListEntry> pile;
        for (int row = 0; row < rows; ++row)
          pile.push_back(model->Entry(row, current));
        *filled = brevlin::FillOrder(request, pile, control.StopToken());
      },
      this);
  connect(task_, &LogListTask::Finished, this,
          [this, filled, name, kept = std::move(kept)](bool cancelled, const QString& error) {
            // A Cancel that came as the job ended discards its plan all the same.
            cancelled = cancelled || task_->CancelCalled();
            task_->deleteLater();
            task_ = nullptr;
            SetBusy(false);
            EndJob(cancelled, error);
            const bool shown = !cancelled && error.isEmpty();
            if (shown) {
              delete orderView_;
              std::vector<KeptFile> keptFiles = form_.KeptFiles();
              keptFiles.insert(keptFiles.end(), kept.begin(), kept.end());
              LogListSheetSettings sheets = SheetSettings();
              sheets.title = name.toStdString();
              orderView_ = new OrderResultView(std::move(*filled), sheets, std::move(keptFiles),
                                               name, folder_, this);
              orderView_->show();
            } else if (!cancelled) {
              ShowError(this, error);
            }
            emit OrderFinished(shown);
          });
  SetBusy(true);
  task_->Start();
}

void LogListWindow::BuildOrderTab() {
  orderEditor_ = new OrderEditor(form_.DecimalSeparator(), [this] { return form_.KeptFiles(); });
  orderEditor_->SetUnits(form_.ShownUnits());
  tabs_ = new QTabWidget;
  tabs_->setObjectName("LogListTabs");
  auto* logs = new QWidget;
  logs->setObjectName("LogListLogsTab");
  delete layout()->replaceWidget(table_, tabs_);
  auto* logsColumn = new QVBoxLayout(logs);
  logsColumn->setContentsMargins(0, 0, 0, 0);
  logsColumn->addWidget(logsBar_);
  logsColumn->addWidget(table_, 1);
  tabs_->addTab(logs, tr("Logs"));
  tabs_->addTab(orderEditor_, tr("Order"));
  tabs_->setTabToolTip(1, tr("The order to fill: type its lines, or open an order file"));
  undoGroup_->addStack(orderEditor_->Edits());
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    undoGroup_->setActiveStack(OrderShown() ? orderEditor_->Edits() : edits_);
    ShowEditsEnabled();
  });
}

bool LogListWindow::OrderShown() const {
  return tabs_ != nullptr && tabs_->currentWidget() == orderEditor_;
}

void LogListWindow::ShowEditsEnabled() {
  // The rows are locked during a job: an undone edit of them would be lost. The order is not.
  const bool may = OrderShown() || !Busy();
  undoAct_->setEnabled(may && undoGroup_->canUndo());
  redoAct_->setEnabled(may && undoGroup_->canRedo());
}

void LogListWindow::UseRow(int row) {
  if (row < 0 || row >= model_->rowCount())
    return;
  // The link takes inches and feet, whatever the table shows.
  const LogCells cells =
      BoxCellsInInches(model_->Item(row).Cells(), model_->MainUnits(), model_->DecimalSeparator());
  SawInputs texts = form_.Inputs();
  for (const InputField& field : kInputFields) {
    const auto member = field.text;
    const QString trimmed = Q(cells.inputs.*member).trimmed();
    if (!trimmed.isEmpty())
      texts.*member = trimmed.toStdString();
  }
  form_.SetInputs(texts);
  if (const QString length = Q(cells.length).trimmed(); !length.isEmpty())
    form_.SetLogLength(length.toStdString());
  form_.Plan();
}

}  // namespace brevlin
