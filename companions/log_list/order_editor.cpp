#include "companions/log_list/order_editor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>
#include <utility>

#include "companions/log_list/order_edits.h"
#include "sawlog/log_list/input_file.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/order/order_error.h"
#include "sawlog/order/order_file.h"
#include "sawlog/order/order_table.h"
#include "utils/output_file.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/save_file_dialog.h"
#include "utils/qt/table_widget_rows.h"
#include "utils/qt/unsaved_changes_box.h"
#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

constexpr int kStartRows = 1;
constexpr int kRowPadding = 8;  // as the log list's rows
constexpr int kFirstLine = 2;   // the order file's first line is its header

// The order file's columns that change their head in millimetres.
struct MetricHead {
  const char* name;
  const char* title;
  const char* meaning;
};
const MetricHead kMetricHeads[] = {
    {"thickness", "Thickness mm",
     "The boards' thickness in millimetres (a line whose Units cell says in: inches)"},
    {"least_width", "Least width mm",
     "The narrowest board that fills the line, in millimetres (a line whose Units cell says in: "
     "inches), 0: any width"},
    {"length", "Length m",
     "The pieces' length in metres, coming to whole feet (a line whose Units cell says in: feet)"},
};

std::size_t UnitsColumn() {
  for (std::size_t c = 0; c < kOrderColumns.size(); ++c)
    if (std::string_view(kOrderColumns[c].name) == "units")
      return c;
  return kOrderColumns.size();
}

bool Blank(const std::string& cell) {
  return QString::fromStdString(cell).trimmed().isEmpty();
}

// The line with `units` in its Units cell where the cell is empty and the line is not.
std::vector<std::string> WithUnits(std::vector<std::string> cells, Units units) {
  const std::size_t at = UnitsColumn();
  if (at >= cells.size() || !Blank(cells[at]) || std::all_of(cells.begin(), cells.end(), Blank))
    return cells;
  cells[at] = UnitsName(units);
  return cells;
}
const QColor kBadCell(255, 214, 214);
constexpr int kTypedRole = Qt::UserRole;  // the cell's text as of its last edit
// The user's settings' names of the file dialogs' last folders.
const QString kOpenFolder = QStringLiteral("OpenOrder");
const QString kSaveFolder = QStringLiteral("SaveOrder");

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string Bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QPushButton* Button(const QString& text, const char* name, const QString& tip) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

OrderEditor::OrderEditor(char decimalSeparator, std::function<std::vector<KeptFile>()> keptFiles,
                         QWidget* parent)
    : QWidget(parent),
      decimalSeparator_(decimalSeparator),
      keptFiles_(std::move(keptFiles)),
      table_(new QTableWidget(kStartRows, static_cast<int>(kOrderColumns.size()))),
      notice_(new QLabel),
      edits_(new QUndoStack(this)),
      rowError_(new QLabel),
      folder_(QDir::homePath()) {
  setObjectName("OrderEditor");
  table_->setObjectName("OrderEditorTable");
  table_->setAccessibleName(tr("The order"));
  table_->setWordWrap(false);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + kRowPadding);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ShowHeads();
  table_->resizeColumnsToContents();
  NumberRows();
  notice_->setObjectName("OrderEditorNotice");
  notice_->setWordWrap(true);
  notice_->hide();
  rowError_->setObjectName("OrderEditorRowError");
  rowError_->setWordWrap(true);
  rowError_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  rowError_->setStyleSheet("color: #a00000");
  rowError_->hide();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(BuildButtons());
  column->addWidget(table_, 1);
  column->addWidget(rowError_);
  column->addWidget(notice_);
  connect(table_, &QTableWidget::cellChanged, this, &OrderEditor::TakeEdit);
  connect(table_, &QTableWidget::currentCellChanged, this, &OrderEditor::ShowRowError);
  // Rows added or removed any way keep the numbers of the file's lines they make.
  connect(table_->model(), &QAbstractItemModel::rowsInserted, this, &OrderEditor::NumberRows);
  connect(table_->model(), &QAbstractItemModel::rowsRemoved, this, &OrderEditor::NumberRows);
}

QWidget* OrderEditor::BuildButtons() {
  auto* buttons = new QWidget;
  auto* rows = new QVBoxLayout(buttons);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  auto* open = Button(tr("Open order..."), "OrderOpenBtn", tr("Read an order file into the table"));
  auto* save =
      Button(tr("Save order as..."), "OrderSaveBtn", tr("Write the table as an order file"));
  auto* add = Button(tr("Add line"), "OrderAddLineBtn", tr("A new line below the current one"));
  auto* remove = Button(tr("Remove lines"), "OrderRemoveLinesBtn", tr("Remove the selected lines"));
  for (QPushButton* button : {open, save, add, remove})
    row->addWidget(button);
  row->addStretch(1);
  auto* hint =
      new QLabel(tr("Fill order... fills the order typed here; with no line it asks "
                    "for an order file."));
  hint->setObjectName("OrderEditorHint");
  hint->setWordWrap(true);
  // On a line of its own: beside the buttons a narrow window made it a tall column over the table.
  rows->addWidget(hint);
  // As in the log list's table: Delete here, Insert through the window's own Insert (one key,
  // one action), both also on the table's right-click menu.
  auto* insert = new QAction(tr("Add line"), table_);
  insert->setObjectName("OrderAddLineAct");
  auto* erase = new QAction(tr("Remove lines"), table_);
  erase->setObjectName("OrderRemoveLinesAct");
  erase->setShortcut(QKeySequence(Qt::Key_Delete));
  erase->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  table_->addAction(insert);
  table_->addAction(erase);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  add->setToolTip(add->toolTip() + tr(" (Insert)"));
  remove->setToolTip(remove->toolTip() + tr(" (Delete)"));
  connect(insert, &QAction::triggered, this, &OrderEditor::AddLine);
  connect(erase, &QAction::triggered, this, &OrderEditor::RemoveLines);
  connect(open, &QPushButton::clicked, this, &OrderEditor::Open);
  connect(save, &QPushButton::clicked, this, [this] { SaveAs(); });
  connect(add, &QPushButton::clicked, this, &OrderEditor::AddLine);
  connect(remove, &QPushButton::clicked, this, &OrderEditor::RemoveLines);
  return buttons;
}

void OrderEditor::ShowHeads() {
  for (std::size_t c = 0; c < kOrderColumns.size(); ++c) {
    const char* title = kOrderColumns[c].title;
    const char* meaning = kOrderColumns[c].meaning;
    if (units_ == Units::Millimetres)
      for (const MetricHead& head : kMetricHeads)
        if (std::string_view(head.name) == kOrderColumns[c].name) {
          title = head.title;
          meaning = head.meaning;
        }
    auto* header = new QTableWidgetItem(tr(title));
    header->setToolTip(tr(meaning));
    table_->setHorizontalHeaderItem(static_cast<int>(c), header);
  }
}

void OrderEditor::SetUnits(Units units) {
  if (units == units_)
    return;
  const int at = static_cast<int>(UnitsColumn());
  const std::vector<std::vector<std::string>> rows = Rows();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const std::vector<std::string> cells = WithUnits(rows[static_cast<std::size_t>(r)], units_);
    if (cells != rows[static_cast<std::size_t>(r)])
      SetCellText(r, at, QString::fromStdString(cells[static_cast<std::size_t>(at)]));
  }
  units_ = units;
  ShowHeads();
  table_->resizeColumnsToContents();  // the heads' widths change with their units
  for (int r = 0; r < table_->rowCount(); ++r)
    CheckRow(r);
}

std::vector<std::vector<std::string>> OrderEditor::ReadRows() const {
  std::vector<std::vector<std::string>> rows = Rows();
  // In inches an empty cell is inches, as it has always been written.
  if (units_ == Units::Millimetres)
    for (std::vector<std::string>& cells : rows)
      cells = WithUnits(std::move(cells), units_);
  return rows;
}

std::vector<std::vector<std::string>> OrderEditor::Rows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < table_->rowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < table_->columnCount(); ++c) {
      const QTableWidgetItem* item = table_->item(r, c);
      cells.push_back(item ? item->text().toStdString() : std::string());
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

bool OrderEditor::HasLines() const {
  for (const std::vector<std::string>& row : Rows())
    for (const std::string& cell : row)
      if (!QString::fromStdString(cell).trimmed().isEmpty())
        return true;
  return false;
}

Order OrderEditor::TypedOrder() const {
  std::istringstream in(OrderTableText(ReadRows()));
  return ReadTypedOrder(in, decimalSeparator_);
}

bool OrderEditor::Modified() const {
  return !edits_->isClean();
}

void OrderEditor::TakeEdit(int row, int column) {
  if (filling_)
    return;
  QTableWidgetItem* item = table_->item(row, column);
  const QString before = item->data(kTypedRole).toString();
  const QString after = item->text();
  if (before == after)
    return;
  SetCellText(row, column, after);
  edits_->push(new OrderCellCommand(*this, row, column, before, after));
  CheckRow(row);
}

void OrderEditor::SetCellText(int row, int column, const QString& text) {
  const bool filling = std::exchange(filling_, true);
  QTableWidgetItem* item = table_->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    table_->setItem(row, column, item);
  }
  item->setText(text);
  item->setData(kTypedRole, text);
  filling_ = filling;
}

void OrderEditor::PutCell(int row, int column, const QString& text) {
  if (row < 0 || row >= table_->rowCount())
    return;
  SetCellText(row, column, text);
  CheckRow(row);
  table_->setCurrentCell(row, column);
}

void OrderEditor::PutLines(int row, std::vector<std::vector<std::string>> lines) {
  row = std::clamp(row, 0, table_->rowCount());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int at = row + static_cast<int>(i);
    table_->insertRow(at);
    for (std::size_t c = 0; c < lines[i].size(); ++c)
      SetCellText(at, static_cast<int>(c), Q(lines[i][c]));
  }
  NumberRows();
  for (int r = row; r < table_->rowCount(); ++r)
    CheckRow(r);  // the rows below keep their marks under their new numbers
  table_->setCurrentCell(row, 0);
}

std::vector<std::vector<std::string>> OrderEditor::TakeLines(int row, int count) {
  std::vector<std::vector<std::string>> taken;
  const std::vector<std::vector<std::string>> rows = Rows();
  const int end = std::min(row + count, table_->rowCount());
  for (int r = std::max(row, 0); r < end; ++r)
    taken.push_back(rows[static_cast<std::size_t>(r)]);
  for (int r = end - 1; r >= row && r >= 0; --r)
    table_->removeRow(r);
  NumberRows();
  for (int r = std::max(row, 0); r < table_->rowCount(); ++r)
    CheckRow(r);
  return taken;
}

void OrderEditor::SetRows(const std::vector<std::vector<std::string>>& rows) {
  filling_ = true;
  table_->clearContents();
  table_->setRowCount(std::max<int>(static_cast<int>(rows.size()), kStartRows));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      SetCellText(static_cast<int>(r), static_cast<int>(c), Q(rows[r][c]));
  filling_ = false;
  NumberRows();
  for (int r = 0; r < table_->rowCount(); ++r)
    CheckRow(r);
  table_->resizeColumnsToContents();
}

void OrderEditor::NumberRows() {
  // The header items keep their rows' messages: only their numbers change.
  for (int r = 0; r < table_->rowCount(); ++r) {
    QTableWidgetItem* header = table_->verticalHeaderItem(r);
    if (header == nullptr) {
      header = new QTableWidgetItem;
      table_->setVerticalHeaderItem(r, header);
    }
    header->setText(QString::number(r + kFirstLine));
  }
}

void OrderEditor::CheckRow(int row) {
  std::vector<std::string> cells;
  for (int c = 0; c < table_->columnCount(); ++c) {
    const QTableWidgetItem* item = table_->item(row, c);
    cells.push_back(item ? item->text().toStdString() : std::string());
  }
  const OrderRowProblems problems = CheckOrderRow(
      units_ == Units::Millimetres ? WithUnits(cells, units_) : cells, decimalSeparator_);
  filling_ = true;  // marking a cell changes it, which is no edit
  for (int c = 0; c < table_->columnCount(); ++c) {
    QTableWidgetItem* item = table_->item(row, c);
    const std::string& problem = problems.cells[static_cast<std::size_t>(c)];
    if (item == nullptr) {
      if (problem.empty())
        continue;
      item = new QTableWidgetItem;
      table_->setItem(row, c, item);
    }
    item->setBackground(problem.empty() ? QBrush() : QBrush(kBadCell));
    item->setToolTip(Q(problem));
  }
  NumberRows();
  table_->verticalHeaderItem(row)->setToolTip(
      problems.Bad() ? tr("Line %1: %2").arg(row + kFirstLine).arg(Q(problems.row)) : QString());
  filling_ = false;
  ShowRowError();
}

void OrderEditor::ShowRowError() {
  const int row = table_->currentRow();
  const QTableWidgetItem* header = row >= 0 ? table_->verticalHeaderItem(row) : nullptr;
  const QString text = header ? header->toolTip() : QString();
  rowError_->setText(text);
  rowError_->setVisible(!text.isEmpty());
}

void OrderEditor::AddLine() {
  const int row = table_->currentRow() < 0 ? table_->rowCount() : table_->currentRow() + 1;
  PutLines(row, {{}});
  edits_->push(new OrderAddLineCommand(*this, row));
}

void OrderEditor::RemoveLines() {
  std::vector<int> rows = ChosenTableRows(*table_);
  if (rows.empty())
    return;
  auto* command = new OrderRemoveLinesCommand(*this, std::move(rows));
  edits_->push(command);  // its redo takes the lines out
}

void OrderEditor::OpenFile(const QString& path) {
  OrderTableFile file;
  {
    std::optional<InputFile> in;
    try {
      in.emplace(Bytes(path), "order", InputPipes::Refused);
    } catch (const LogListError& e) {
      throw OrderError(e.what());
    }
    try {
      file = ReadOrderTable(*in, decimalSeparator_);
    } catch (const OrderError& e) {
      throw OrderError(path.toStdString() + ": " + e.what());
    }
  }
  // The window has always written its orders in inches: a line without units is one.
  if (units_ == Units::Millimetres)
    for (std::vector<std::string>& cells : file.rows)
      cells = WithUnits(std::move(cells), Units::Inches);
  SetRows(file.rows);
  edits_->clear();  // the edits were of the lines before
  path_ = path;
  folder_ = QFileInfo(path).absolutePath();
  QStringList warnings;
  for (const std::string& warning : file.warnings)
    warnings << Q(warning);
  notice_->setText(warnings.join('\n'));
  notice_->setVisible(!warnings.isEmpty());
}

void OrderEditor::SaveFile(const QString& path) {
  WriteOutputFile(Bytes(path), OrderFileText(ReadRows(), decimalSeparator_));
  edits_->setClean();
  path_ = path;
  folder_ = QFileInfo(path).absolutePath();
}

void OrderEditor::Open() {
  const QString folder = path_.isEmpty() ? KeptFolder(kOpenFolder, folder_) : folder_;
  QFileDialog dialog(this, tr("Open order"), folder, tr("Order files (*.csv);;All files (*)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return;
  const QString path = dialog.selectedFiles().constFirst();
  KeepFolderOf(kOpenFolder, path);
  RunHandler(this, [this, &path] { OpenFile(path); });
}

bool OrderEditor::SaveAs() {
  bool saved = false;
  RunHandler(this, [this, &saved] {
    // The order may go over the file it was opened from, and over no other kept file.
    std::vector<KeptFile> kept = keptFiles_ ? keptFiles_() : std::vector<KeptFile>();
    const QString folder = path_.isEmpty() ? KeptFolder(kSaveFolder, folder_) : folder_;
    SaveFileDialog dialog(this, tr("Save order"), folder, tr("Order files (*.csv)"),
                          std::move(kept));
    dialog.setDefaultSuffix("csv");
    dialog.selectFile(path_.isEmpty() ? QDir(folder).filePath(tr("order.csv")) : path_);
    if (const std::optional<QString> path = dialog.Choose()) {
      KeepFolderOf(kSaveFolder, *path);
      SaveFile(*path);
      saved = true;
    }
  });
  return saved;
}

bool OrderEditor::MayDrop() {
  if (!Modified())
    return true;
  switch (AskToSaveChanges(
      this, tr("Order"), tr("The order typed in the Order tab has changes that are not saved."))) {
    case QMessageBox::Save:
      return SaveAs();
    case QMessageBox::Discard:
      edits_->setClean();
      return true;
    default:
      return false;
  }
}

}  // namespace brevlin
