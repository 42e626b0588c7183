#include "companions/log_list/order_result_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

#include "companions/log_list/log_list_task.h"
#include "printing/cut_sheet_pdf.h"
#include "printing/order_pdf.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/order_solver/order_tables.h"
#include "utils/output_file.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/save_file_dialog.h"
#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

constexpr int kWidth = 1000;  // cut to the screen where it is smaller
constexpr int kHeight = 760;
const QString kSettings = QStringLiteral("OrderResult");  // the user's settings' name of its size
constexpr int kPreviewWidth = 820;  // a page read whole, cut to the screen where it is smaller
constexpr int kPreviewHeight = 960;
constexpr qreal kPrinterMarginMm = 12;
constexpr int kRowPadding = 8;  // as the log list's rows
constexpr int kPollMs = 100;
// The order's lines and the logs left unsawn show this many rows whole; the logs to saw take
// the rest of the window's height.
constexpr int kMostLinesShown = 10;
constexpr int kMostUnsawnShown = 5;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

struct Column {
  QString title;
  QString tip;
};

QTableWidget* MakeTable(const std::vector<Column>& columns, int rows, const char* name,
                        const QString& accessibleName) {
  auto* table = new QTableWidget(rows, static_cast<int>(columns.size()));
  table->setObjectName(name);
  table->setAccessibleName(accessibleName);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setWordWrap(false);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + kRowPadding);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  for (int c = 0; c < table->columnCount(); ++c) {
    auto* header = new QTableWidgetItem(columns[static_cast<std::size_t>(c)].title);
    header->setToolTip(columns[static_cast<std::size_t>(c)].tip);
    table->setHorizontalHeaderItem(c, header);
  }
  return table;
}

void SetRow(QTableWidget* table, int row, const QStringList& cells) {
  for (int c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    item->setToolTip(cells[c]);  // a cell cut at the window's edge reads whole here
    table->setItem(row, c, item);
  }
}

// A table shows `rows` rows whole (at least one), however the window's height is shared.
void FixHeight(QTableWidget* table, int rows) {
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth() +
               table->horizontalScrollBar()->sizeHint().height();
  height += std::max(rows, 1) * table->verticalHeader()->defaultSectionSize();
  table->setFixedHeight(height);
}

QLabel* Heading(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

OrderResultView::OrderResultView(FilledOrder order, const LogListSheetSettings& sheets,
                                 std::vector<KeptFile> kept, const QString& orderName,
                                 const QString& folder, QWidget* parent)
    : QDialog(parent),
      order_(std::move(order)),
      text_(MakeOrderPlanText(
          order_.problem, order_.solution,
          {sheets.format.DecimalSeparator, order_.timeLimitSeconds, sheets.format.LengthUnits})),
      sheets_(sheets),
      kept_(std::move(kept)),
      orderName_(orderName),
      folder_(folder),
      status_(new QLabel),
      totals_(MakeTable({}, 1, "OrderTotalsTable", tr("The plan's totals"))),
      sawn_(MakeTable(
          {{tr("Row"), tr("The log's row in the log list")},
           {tr("What to saw"), tr("The log's name, its board thickness and cant width, and the "
                                  "pieces it gives each order line (thickness x least width in "
                                  "inches x length in feet)")},
           {tr("Left over"), tr("The boards the order does not take, with their board feet, and "
                                "the cant")}},
          static_cast<int>(text_.sawn.size()), "OrderSawnTable", tr("Logs to saw"))),
      unsawn_(MakeTable({{tr("Row"), tr("The log's row in the log list")},
                         {tr("Log"), tr("The log and why it is not sawn")}},
                        static_cast<int>(text_.unsawn.size()), "OrderUnsawnTable",
                        tr("Logs left unsawn"))),
      lines_(MakeTable({{tr("Line"), tr("The line of the order file")},
                        {tr("Boards"), tr("Thickness x least width in inches x length in feet; "
                                          "\"any\": any width")},
                        {tr("Asked"), tr("The pieces or board feet the order asks")},
                        {tr("Filled"), tr("What the plan gives the line")},
                        {tr("Short"), tr("What the line still lacks")},
                        {tr("Price"), tr("The order's own price; empty: the price list's")},
                        {tr("Why short"), tr("Why the pile cannot fill the line, where it tells")}},
                       static_cast<int>(text_.lines.size()), "OrderLinesTable",
                       tr("The order's lines"))) {
  setObjectName("OrderResultView");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Order %1").arg(orderName));
  status_->setObjectName("OrderStatus");
  status_->setText(tr("%1. Goal: %2.").arg(Q(text_.status), Q(text_.goal)));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);

  // The totals side by side, each under its name: one row, read at a glance.
  totals_->setColumnCount(static_cast<int>(text_.totals.size()));
  QStringList totals;
  for (std::size_t i = 0; i < text_.totals.size(); ++i) {
    auto* header = new QTableWidgetItem(Q(text_.totals[i].label));
    header->setToolTip(
        order_.problem.priced
            ? tr("Money at the prices of the price list and the order")
            : tr("Without prices the plan counts the board feet it gives the order"));
    totals_->setHorizontalHeaderItem(static_cast<int>(i), header);
    totals << Q(text_.totals[i].value);
  }
  SetRow(totals_, 0, totals);
  for (std::size_t i = 0; i < text_.sawn.size(); ++i)
    SetRow(sawn_, static_cast<int>(i),
           {QString::number(text_.sawn[i].row), Q(text_.sawn[i].text), Q(text_.sawn[i].leftover)});
  for (std::size_t i = 0; i < text_.unsawn.size(); ++i)
    SetRow(unsawn_, static_cast<int>(i),
           {QString::number(text_.unsawn[i].row), Q(text_.unsawn[i].text)});
  for (std::size_t i = 0; i < text_.lines.size(); ++i) {
    const OrderLineText& line = text_.lines[i];
    const int row = static_cast<int>(i);
    SetRow(lines_, row,
           {QString::number(line.line), Q(line.boards), Q(line.asked), Q(line.filled),
            Q(line.shortOf), Q(line.price), Q(line.why)});
    if (line.isShort) {
      QFont font = lines_->item(row, 4)->font();
      font.setBold(true);
      lines_->item(row, 4)->setFont(font);
      lines_->item(row, 4)->setForeground(Qt::darkRed);
    }
  }
  // Its last column, the longest, scrolls into view where a stretched one was cut short.
  sawn_->horizontalHeader()->setStretchLastSection(false);
  for (QTableWidget* table : {totals_, sawn_, unsawn_, lines_})
    table->resizeColumnsToContents();
  FixHeight(totals_, 1);
  FixHeight(unsawn_, std::min(unsawn_->rowCount(), kMostUnsawnShown));
  FixHeight(lines_, std::min(lines_->rowCount(), kMostLinesShown));
  sawn_->setToolTip(tr("Double-click a log for its cut sheet"));
  connect(sawn_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenSheet(row); });

  auto* column = new QVBoxLayout(this);
  if (!order_.warnings.empty()) {
    QStringList warnings;
    for (const std::string& warning : order_.warnings)
      warnings << Q(warning);
    auto* notice = new QLabel(warnings.join('\n'));
    notice->setObjectName("OrderWarnings");
    notice->setWordWrap(true);
    column->addWidget(notice);
  }
  column->addWidget(status_);
  column->addWidget(totals_);
  column->addWidget(Heading(text_.sawn.empty()
                                ? tr("Logs to saw: none")
                                : tr("Logs to saw (double-click a log for its cut sheet)")));
  column->addWidget(sawn_, 1);
  column->addWidget(
      Heading(text_.unsawn.empty() ? tr("Logs left unsawn: none") : tr("Logs left unsawn")));
  column->addWidget(unsawn_);
  unsawn_->setVisible(!text_.unsawn.empty());
  column->addWidget(Heading(tr("The order's lines")));
  column->addWidget(lines_);
  column->addWidget(BuildButtons());
  const QRect screen = QApplication::primaryScreen()->availableGeometry();
  resize(std::min(kWidth, screen.width()), std::min(kHeight, screen.height()));
  RestoreWindowPlace(kSettings, *this, true);  // placed beside the log list each run
}

OrderResultView::~OrderResultView() {
  // A view replaced by the next order's goes without hiding first.
  if (isVisible())
    KeepWindowPlace(kSettings, *this, true);
  delete task_;  // its job reads the plan, which goes with this window
}

void OrderResultView::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  KeepWindowPlace(kSettings, *this, true);
}

QWidget* OrderResultView::BuildButtons() {
  auto* buttons = new QWidget;
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  savePdf_ = new QPushButton(tr("Save as &PDF..."));
  savePdf_->setObjectName("OrderSavePdfBtn");
  savePdf_->setToolTip(tr("The order's page and the cut sheet of each log to saw"));
  saveCsv_ = new QPushButton(tr("Save as &CSV..."));
  saveCsv_->setObjectName("OrderSaveCsvBtn");
  saveCsv_->setToolTip(
      tr("The plan's tables for a spreadsheet, as brevlin-plan --order writes them"));
  auto* close = new QPushButton(tr("Close"));
  close->setObjectName("OrderCloseBtn");
  progress_ = new QProgressBar;
  progress_->setObjectName("OrderPdfProgress");
  progress_->setFormat(tr("Writing the PDF: %v of %m sheets"));
  progress_->hide();
  cancel_ = new QPushButton(tr("Cancel"));
  cancel_->setObjectName("OrderPdfCancelBtn");
  cancel_->hide();
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMs);
  for (QPushButton* button : {savePdf_, saveCsv_, cancel_, close})
    button->setAutoDefault(false);
  row->addWidget(savePdf_);
  row->addWidget(saveCsv_);
  row->addWidget(progress_, 1);
  row->addWidget(cancel_);
  row->addStretch(1);
  row->addWidget(close);
  connect(savePdf_, &QPushButton::clicked, this, &OrderResultView::SavePdf);
  connect(saveCsv_, &QPushButton::clicked, this, &OrderResultView::SaveCsv);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (task_ != nullptr)
      task_->Cancel();
  });
  connect(poll_, &QTimer::timeout, this, [this] {
    if (task_ != nullptr && task_->Total() > 0) {
      progress_->setMaximum(static_cast<int>(task_->Total()));
      progress_->setValue(static_cast<int>(task_->Done()));
    }
  });
  return buttons;
}

CutSheet OrderResultView::SheetOf(int row) const {
  return OrderLogSheet(order_.problem, order_.solution,
                       text_.sawn.at(static_cast<std::size_t>(row)).log, sheets_,
                       OrderLogNumbers::ListRows);
}

void OrderResultView::OpenSheet(int row) {
  if (row < 0 || row >= static_cast<int>(text_.sawn.size()))
    return;
  RunHandler(this, [this, row] {
    auto sheet = std::make_shared<const CutSheet>(SheetOf(row));
    auto* preview = new QPrintPreviewDialog(this);
    preview->setObjectName("OrderSheetPreview");
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(tr("Cut sheet: %1").arg(Q(sheet->caseName)));
    preview->printer()->setDocName(tr("Cut sheet"));
    preview->printer()->setPageMargins(
        QMarginsF(kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm),
        QPageLayout::Millimeter);
    connect(preview, &QPrintPreviewDialog::paintRequested, preview,
            [preview, sheet](QPrinter* printer) {
              RunHandler(preview, [&] { PaintCutSheet(*sheet, *printer); });
            });
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    preview->resize(std::min(kPreviewWidth, screen.width()),
                    std::min(kPreviewHeight, screen.height()));
    preview->show();
  });
}

void OrderResultView::StartPdf(const QString& path) {
  if (task_ != nullptr)
    return;
  LogListSheetSettings settings = sheets_;
  settings.prices = order_.prices;
  task_ = new LogListTask(
      [this, file = Bytes(path), settings, paper = LocalePaperSize()](LogListTask::Control& c) {
        // The plan is only read here, and the window waits for this job before it goes.
        WriteOrderPdf(file, order_.problem, order_.solution, settings, paper,
                      OrderLogNumbers::ListRows, [&c](std::size_t done, std::size_t total) {
                        c.SetProgress(static_cast<std::int64_t>(done),
                                      static_cast<std::int64_t>(total));
                        c.StopIfCancelled();
                      });
      },
      this);
  connect(task_, &LogListTask::Finished, this, [this](bool cancelled, const QString& error) {
    cancelled = cancelled || task_->CancelCalled();
    task_->deleteLater();
    task_ = nullptr;
    poll_->stop();
    progress_->hide();
    cancel_->hide();
    savePdf_->setEnabled(true);
    if (!cancelled && !error.isEmpty())
      RunHandler(this, [&error] { throw Error(error.toStdString()); });
    emit PdfFinished(!cancelled && error.isEmpty());
  });
  savePdf_->setEnabled(false);
  progress_->setRange(0, 0);
  progress_->show();
  cancel_->show();
  poll_->start();
  task_->Start();
}

void OrderResultView::WriteCsv(const QString& path) const {
  WriteOutputFile(Bytes(path), OrderTablesCsv(MakeOrderTables(order_.problem, order_.solution,
                                                              sheets_.format.LengthUnits)));
}

std::optional<QString> OrderResultView::ChooseSave(const QString& caption, const QString& filter,
                                                   const QString& suffix) {
  SaveFileDialog dialog(this, caption, folder_, filter, kept_);
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(
      QDir(folder_).filePath(QFileInfo(orderName_).completeBaseName() + tr(" plan.") + suffix));
  std::optional<QString> chosen = dialog.Choose();
  if (chosen)
    folder_ = QFileInfo(*chosen).absolutePath();
  return chosen;
}

void OrderResultView::SavePdf() {
  RunHandler(this, [this] {
    if (const std::optional<QString> path =
            ChooseSave(tr("Save the order's plan as PDF"), tr("PDF files (*.pdf)"), "pdf"))
      StartPdf(*path);
  });
}

void OrderResultView::SaveCsv() {
  RunHandler(this, [this] {
    const std::optional<QString> path =
        ChooseSave(tr("Save the order's plan as CSV"), tr("CSV tables (*.csv)"), "csv");
    if (path)
      WriteCsv(*path);
  });
}

}  // namespace brevlin
