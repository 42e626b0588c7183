#include "mainform/log_list_window.h"

#include <QAction>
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
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "mainform/log_list_model.h"
#include "mainform/log_list_plan_run.h"
#include "mainform/loglist/log_list_file.h"
#include "mainform/loglist/log_list_reader.h"
#include "mainform/loglist/log_list_writer.h"
#include "mainform/main_window_link.h"
#include "mainform/painting/cut_sheet_pdf.h"
#include "mainform/painting/log_list_pdf.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/yield/yield_table.h"
#include "utils/output_file.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

constexpr qreal kPrinterMarginMm = 12;
constexpr int kProgressAfterMs = 500;

// The user's Cancel in the progress box, through the sheet writer.
struct WritingCancelled {};

constexpr int kWidth = 1240;  // cut to the screen where it is smaller
constexpr int kHeight = 600;
constexpr int kRowPadding = 8;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// A row of the file as the table holds it: a row error keeps its text until the row is edited.
LogListItem ItemOf(const LogListEntry& entry) {
  LogListItem item;
  if (const auto* error = std::get_if<LogRowError>(&entry)) {
    item.line = error->line;
    item.cells = error->cells.value_or(LogCells{});
    item.readError = error->text;
    return item;
  }
  const auto& row = std::get<LogRow>(entry);
  item.line = row.line;
  item.cells.name = row.name;
  item.cells.length = std::to_string(row.lengthFeet);
  item.cells.inputs = row.inputs;
  return item;
}

QPushButton* Button(const QString& text, const char* name) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

LogListWindow::LogListWindow(MainWindowLink& form)
    : QWidget(form.Window(), Qt::Window),
      form_(form),
      model_(new LogListModel(form.DecimalSeparator(), this)),
      table_(new QTableView),
      notice_(new QLabel),
      totals_(new QLabel),
      progress_(new QProgressBar),
      cancel_(Button(tr("Cancel"), "LogListCancelBtn")) {
  setWindowTitle(tr("Log list"));
  table_->setObjectName("LogListTable");
  table_->setModel(model_);
  table_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::SelectedClicked);
  table_->setWordWrap(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + kRowPadding);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->resizeColumnsToContents();
  notice_->setObjectName("LogListNotice");
  notice_->setWordWrap(true);
  notice_->hide();
  totals_->setObjectName("LogListTotals");
  totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  progress_->setObjectName("LogListProgress");
  progress_->hide();
  cancel_->hide();

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(totals_, 1);
  bottom->addWidget(progress_);
  bottom->addWidget(cancel_);
  auto* column = new QVBoxLayout(this);
  column->addWidget(BuildButtons());
  column->addWidget(table_, 1);
  column->addWidget(notice_);
  column->addLayout(bottom);
  BuildRowActions();
  resize(kWidth, kHeight);
  folder_ = QDir::homePath();

  connect(model_, &LogListModel::RowEdited, this, &LogListWindow::PlanRow);
  connect(table_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { UseRow(index.row()); });
  connect(cancel_, &QPushButton::clicked, this, &LogListWindow::CancelPlanning);
  ShowTotals();
}

LogListWindow::~LogListWindow() {
  delete run_;  // stops the worker before the table goes
}

QWidget* LogListWindow::BuildButtons() {
  open_ = Button(tr("Open..."), "LogListOpenBtn");
  auto* save = Button(tr("Save as..."), "LogListSaveBtn");
  addRow_ = Button(tr("Add row"), "LogListAddBtn");
  removeRows_ = Button(tr("Remove rows"), "LogListRemoveBtn");
  planAll_ = Button(tr("Plan all"), "LogListPlanAllBtn");
  printAll_ = Button(tr("Print all..."), "LogListPrintAllBtn");
  saveAllPdf_ = Button(tr("Save all as PDF..."), "LogListSavePdfBtn");
  addRow_->setToolTip(tr("Insert"));
  removeRows_->setToolTip(tr("Delete"));

  auto* buttons = new QWidget;
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {open_, save, addRow_, removeRows_, planAll_})
    row->addWidget(button);
  row->addStretch(1);
  row->addWidget(printAll_);
  row->addWidget(saveAllPdf_);
  connect(open_, &QPushButton::clicked, this, &LogListWindow::Open);
  connect(save, &QPushButton::clicked, this, &LogListWindow::SaveAs);
  connect(addRow_, &QPushButton::clicked, this, &LogListWindow::AddRow);
  connect(removeRows_, &QPushButton::clicked, this, &LogListWindow::RemoveRows);
  connect(planAll_, &QPushButton::clicked, this, &LogListWindow::PlanAll);
  connect(printAll_, &QPushButton::clicked, this, &LogListWindow::PrintAll);
  connect(saveAllPdf_, &QPushButton::clicked, this, &LogListWindow::SaveAllPdf);
  return buttons;
}

// Insert and Delete on the table, unless a cell is being edited; also its context menu.
void LogListWindow::BuildRowActions() {
  insertAct_ = new QAction(tr("Add row"), table_);
  deleteAct_ = new QAction(tr("Remove rows"), table_);
  insertAct_->setShortcut(QKeySequence(Qt::Key_Insert));
  deleteAct_->setShortcut(QKeySequence(Qt::Key_Delete));
  for (QAction* action : {insertAct_, deleteAct_}) {
    action->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(action);
  }
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(insertAct_, &QAction::triggered, this, &LogListWindow::AddRow);
  connect(deleteAct_, &QAction::triggered, this, &LogListWindow::RemoveRows);
}

void LogListWindow::Open() {
  RunHandler(this, [this] {
    QFileDialog dialog(this, tr("Open log list"), folder_, tr("Log lists (*.csv);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return;
    OpenFile(dialog.selectedFiles().constFirst());
  });
}

void LogListWindow::OpenFile(const QString& path) {
  std::ifstream in = OpenLogListFile(Bytes(path));
  LogListReader reader(in, LogCells{}.inputs, form_.DecimalSeparator());
  std::vector<LogListItem> items;
  while (const std::optional<LogListEntry> entry = reader.Next())
    items.push_back(ItemOf(*entry));
  model_->SetItems(std::move(items));
  // A row error is known without planning.
  for (int row = 0; row < model_->rowCount(); ++row)
    if (!model_->Items()[row].readError.empty())
      PlanRow(row);
  path_ = path;
  folder_ = QFileInfo(path).absolutePath();
  setWindowTitle(tr("Log list - %1").arg(QFileInfo(path).fileName()));
  QStringList warnings;
  for (const std::string& warning : reader.Warnings())
    warnings << Q(warning);
  notice_->setText(warnings.join(QLatin1Char('\n')));
  notice_->setVisible(!warnings.isEmpty());
  table_->resizeColumnsToContents();
  ShowTotals();
}

void LogListWindow::SaveAs() {
  RunHandler(this, [this] {
    QFileDialog dialog(this, tr("Save log list"), folder_, tr("Log lists (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("csv");
    dialog.selectFile(path_.isEmpty() ? QDir(folder_).filePath(tr("logs.csv")) : path_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return;
    SaveFile(dialog.selectedFiles().constFirst());
  });
}

void LogListWindow::SaveFile(const QString& path) {
  std::vector<LogCells> rows;
  rows.reserve(model_->Items().size());
  for (const LogListItem& item : model_->Items())
    rows.push_back(item.cells);
  WriteOutputFile(Bytes(path), LogListCsvText(rows));
  path_ = path;
  folder_ = QFileInfo(path).absolutePath();
  setWindowTitle(tr("Log list - %1").arg(QFileInfo(path).fileName()));
}

void LogListWindow::AddRow() {
  if (Planning())
    return;
  const QModelIndex current = table_->currentIndex();
  const int row = current.isValid() ? current.row() + 1 : model_->rowCount();
  model_->insertRows(row, 1);
  table_->setCurrentIndex(model_->index(row, LogListModel::kName));
  table_->setFocus();
  ShowTotals();
}

void LogListWindow::RemoveRows() {
  if (Planning())
    return;
  std::set<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes())
    rows.insert(index.row());
  if (rows.empty() && table_->currentIndex().isValid())
    rows.insert(table_->currentIndex().row());
  // From the bottom up, a run of neighbours at a time, so the rows above keep their numbers.
  for (auto it = rows.rbegin(); it != rows.rend();) {
    int first = *it, count = 1;
    for (++it; it != rows.rend() && *it == first - 1; ++it, ++count)
      first = *it;
    model_->removeRows(first, count);
  }
  ShowTotals();
}

LogPlanSettings LogListWindow::Settings() const {
  const PlanInputs inputs = form_.CurrentPlanInputs();
  return LogPlanSettings{inputs.ImageWidth, inputs.ImageHeight, inputs.DecimalSeparator};
}

void LogListWindow::PlanRow(int row) {
  if (Planning())
    return;  // the table cannot be edited then; a row read with an error waits for the run
  model_->SetResults(row, {PlanLog(model_->Entry(row, form_.Inputs()), Settings())});
  ShowTotals();
}

void LogListWindow::PlanAll() {
  if (Planning() || model_->rowCount() == 0)
    return;
  const SawInputs current = form_.Inputs();
  std::vector<LogListEntry> entries;
  entries.reserve(model_->Items().size());
  for (int row = 0; row < model_->rowCount(); ++row)
    entries.push_back(model_->Entry(row, current));
  model_->ClearResults();
  run_ = new LogListPlanRun(std::move(entries), Settings(), this);
  connect(run_, &LogListPlanRun::Planned, this, &LogListWindow::TakeBatch);
  connect(run_, &LogListPlanRun::Finished, this, &LogListWindow::FinishRun);
  progress_->setRange(0, static_cast<int>(run_->Size()));
  progress_->setValue(0);
  SetPlanning(true);
  ShowTotals();
  run_->Start();
}

void LogListWindow::CancelPlanning() {
  if (run_ == nullptr)
    return;
  run_->Cancel();
  cancel_->setEnabled(false);  // the run ends after the log being planned
}

void LogListWindow::TakeBatch(const LogResultBatch& batch) {
  model_->SetResults(static_cast<int>(batch.first), batch.results);
  progress_->setValue(
      static_cast<int>(batch.first + static_cast<std::int64_t>(batch.results.size())));
  ShowTotals();
}

void LogListWindow::FinishRun(bool cancelled) {
  run_->deleteLater();
  run_ = nullptr;
  SetPlanning(false);
  table_->resizeColumnsToContents();
  ShowTotals();
  emit PlanningFinished(cancelled);
}

// While a run goes on the rows stay as they are, so each result finds its row.
void LogListWindow::SetPlanning(bool planning) {
  for (QPushButton* control : {open_, addRow_, removeRows_, planAll_, printAll_, saveAllPdf_})
    control->setEnabled(!planning);
  insertAct_->setEnabled(!planning);
  deleteAct_->setEnabled(!planning);
  table_->setEditTriggers(planning ? QAbstractItemView::NoEditTriggers
                                   : QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed |
                                         QAbstractItemView::SelectedClicked);
  progress_->setVisible(planning);
  cancel_->setVisible(planning);
  cancel_->setEnabled(planning);
}

void LogListWindow::ShowTotals() {
  const LogListTotals& totals = model_->Totals();
  const char separator = form_.DecimalSeparator();
  QString text = tr("%1 planned, %2 failed").arg(totals.Planned).arg(totals.Failed);
  const std::int64_t waiting = model_->rowCount() - totals.Logs;
  if (waiting > 0)
    text += tr(", %1 not planned").arg(waiting);
  if (totals.Planned > 0)
    text += tr(" | %1 boards, tally %2 bd ft, with the cant %3 bd ft | Doyle %4, Scribner %5, "
               "Int 1/4 %6, Int 1/8 %7")
                .arg(totals.Boards)
                .arg(Q(BoardFeetText(totals.TallyBoardFeet, separator)),
                     Q(BoardFeetText(totals.WithCantBoardFeet, separator)))
                .arg(totals.Doyle)
                .arg(totals.ScribnerDecimalC)
                .arg(totals.InternationalQuarterInch)
                .arg(totals.InternationalEighthInch);
  totals_->setText(text);
}

bool LogListWindow::ReadyToPrint() {
  if (Planning() || model_->rowCount() == 0)
    return false;
  for (int row = 0; row < model_->rowCount(); ++row)
    if (!model_->Items()[row].result)
      PlanRow(row);
  return true;
}

void LogListWindow::WriteSheets(
    const std::function<void(const NextLogResult&, const LogListSheetSettings&)>& write) {
  const PlanInputs inputs = form_.CurrentPlanInputs();
  LogListSheetSettings settings;
  settings.format = form_.SheetRequest().format;
  settings.imageWidth = inputs.ImageWidth;
  settings.imageHeight = inputs.ImageHeight;
  settings.title = QFileInfo(path_).fileName().toStdString();
  // Modal, so the rows stay as they are while they are written.
  QProgressDialog progress(tr("Writing the cut sheets..."), tr("Cancel"), 0, model_->rowCount(),
                           this);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(kProgressAfterMs);
  int next = 0;
  const NextLogResult results = [&]() -> std::optional<LogResult> {
    progress.setValue(next);
    if (progress.wasCanceled())
      throw WritingCancelled();
    if (next >= model_->rowCount())
      return std::nullopt;
    return model_->Items()[next++].result;
  };
  try {
    write(results, settings);
  } catch (const WritingCancelled&) {
  }
}

void LogListWindow::PrintAll() {
  RunHandler(this, [this] {
    if (!ReadyToPrint())
      return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Log list"));
    printer.setPageMargins(
        QMarginsF(kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm),
        QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print all cut sheets"));
    if (dialog.exec() != QDialog::Accepted)
      return;
    WriteSheets([&](const NextLogResult& next, const LogListSheetSettings& settings) {
      PaintLogList(next, model_->Totals(), settings, printer);
    });
  });
}

void LogListWindow::SaveAllPdf() {
  RunHandler(this, [this] {
    if (!ReadyToPrint())
      return;
    QFileDialog dialog(this, tr("Save all cut sheets as PDF"), folder_, tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    const QString name = path_.isEmpty() ? tr("log list") : QFileInfo(path_).completeBaseName();
    dialog.selectFile(QDir(folder_).filePath(name + ".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return;
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    WriteSheets([&](const NextLogResult& next, const LogListSheetSettings& settings) {
      WriteLogListPdf(Bytes(path), next, model_->Totals(), settings, LocalePaperSize());
    });
  });
}

void LogListWindow::UseRow(int row) {
  if (row < 0 || row >= model_->rowCount())
    return;
  const LogCells& cells = model_->Items()[row].cells;
  SawInputs texts = form_.Inputs();
  for (const auto member :
       {&SawInputs::DepthEdt, &SawInputs::CantwEdt, &SawInputs::ThickEdt, &SawInputs::BladeEdt,
        &SawInputs::MinWidthEdt, &SawInputs::MinBladeEdt}) {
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
