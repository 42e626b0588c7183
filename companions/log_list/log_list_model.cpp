#include "companions/log_list/log_list_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <iterator>

#include "mainform/model/format_measure.h"
#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/yield/yield_table.h"

namespace brevlin {

namespace {

const char* const kResultHeads[LogListModel::kColumns - LogListModel::kBoards] = {
    "Boards",  "Tally bd ft", "With cant bd ft",   "Doyle", "Scribner",
    "Int 1/4", "Int 1/8",     "Overrun Int 1/4 %", "Error"};
// The header's tooltips: the main window's names of the boxes, and of the rules.
const char* const kHeadTips[LogListModel::kColumns] = {
    "The log's name",
    "Minimum log diameter (inches)",
    "The log's length in whole feet, 1 to 40",
    "Board thickness (inches); empty: the main window's box",
    "Blade thickness (inches); empty: the main window's box",
    "Minimum board width (inches); empty: the main window's box",
    "Minimum blade above bed (inches); empty: the main window's box",
    "Cant width (inches); empty: the main window's box",
    "The boards of the four faces",
    "Board feet of the boards",
    "Board feet of the boards and the cant",
    "Doyle scale (bd ft)",
    "Scribner Decimal C scale (bd ft)",
    "International 1/4-inch scale (bd ft)",
    "International 1/8-inch scale (bd ft)",
    "Overrun of the total with the cant against International 1/4-inch",
    "Why the log could not be planned"};

// The title of an input column, as a header row may also name it.
const char* CellTitle(int column) {
  if (column == LogListModel::kName)
    return kNameTitle;
  if (column == LogListModel::kLength)
    return kLengthTitle;
  if (column == LogListModel::kLargeEnd)
    return kLargeEndTitle;
  for (const LogListColumnName& input : kInputColumns)
    if (input.box == InputOfCell(column))
      return input.title;
  return "";
}

QString ScaleText(const std::optional<int>& scale) {
  return scale ? QString::number(*scale) : QStringLiteral("-");
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

LogListModel::LogListModel(char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(decimalSeparator) {}

int LogListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

int LogListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant LogListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const LogListItem& item = Item(index.row());
  const int column = index.column();
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(column == kName || column == kError
                                   ? Qt::AlignLeft | Qt::AlignVCenter
                                   : Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ForegroundRole && column == kError)
    return QBrush(QColor(0xb0, 0, 0));
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
    return {};
  const LogListRowResult* result = item.Result();
  // A failed row tells why over every cell, as its error column may be scrolled out of view; a
  // row the file gave as no log also shows its text as read.
  if (role == Qt::ToolTipRole) {
    QString tip;
    if (result && !result->Planned())
      tip = ResultText(*result, item.Line(), kError);
    if (const LogListReadProblem* problem = item.ReadProblem())
      tip += tr("\nAs read: %1").arg(Q(problem->source).left(200));
    return tip.isEmpty() ? QVariant() : tip.trimmed();
  }
  if (column < kBoards)
    return Q(item.Cell(column));
  if (!result)
    return {};
  return ResultText(*result, item.Line(), column);
}

QString LogListModel::ResultText(const LogListRowResult& result, std::int64_t line,
                                 int column) const {
  if (column == kError)
    return result.Planned() ? QString()
           : line > 0       ? QStringLiteral("Line %1: %2").arg(line).arg(Q(result.error))
                            : Q(result.error);
  if (!result.Planned())
    return {};
  switch (column) {
    case kBoards:
      return QString::number(result.boards);
    case kTally:
      return Q(BoardFeetText(result.tally, decimalSeparator_));
    case kWithCant:
      return Q(BoardFeetText(result.withCant, decimalSeparator_));
    case kDoyle:
    case kScribner:
    case kInternationalQuarter:
    case kInternationalEighth:
      return ScaleText(result.scales[static_cast<std::size_t>(column - kDoyle)]);
    case kOverrunQuarter:
      return result.overrun ? Q(DecimalText(*result.overrun, decimalSeparator_))
                            : QStringLiteral("-");
    default:
      return {};
  }
}

QVariant LogListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical || section < 0 || section >= kColumns)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole)
    return section < kBoards ? tr(CellTitle(section)) : tr(kResultHeads[section - kBoards]);
  if (role == Qt::ToolTipRole)
    return tr(kHeadTips[section]);
  return {};
}

Qt::ItemFlags LogListModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  return index.isValid() && index.column() < kBoards ? flags | Qt::ItemIsEditable : flags;
}

bool LogListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (locked_ || !index.isValid() || role != Qt::EditRole || index.column() >= kBoards)
    return false;
  LogListItem& item = items_[static_cast<std::size_t>(index.row())];
  const std::string text = value.toString().toStdString();
  if (item.Cell(index.column()) == text)
    return true;
  item.SetCell(index.column(), text);
  item.ClearReadProblem();
  if (item.Result()) {
    item.ClearResult();
    totals_.reset();
  }
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumns - 1));
  emit RowEdited(index.row());
  return true;
}

bool LogListModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (locked_ || parent.isValid() || row < 0 || row > rowCount() || count < 1)
    return false;
  beginInsertRows(parent, row, row + count - 1);
  std::vector<LogListItem> added(static_cast<std::size_t>(count));
  items_.insert(items_.begin() + row, std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
  endInsertRows();
  return true;
}

bool LogListModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (locked_ || parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
    return false;
  beginRemoveRows(parent, row, row + count - 1);
  items_.erase(items_.begin() + row, items_.begin() + row + count);
  endRemoveRows();
  totals_.reset();
  return true;
}

void LogListModel::SetItems(std::vector<LogListItem> items) {
  beginResetModel();
  items_ = std::move(items);
  totals_.reset();
  endResetModel();
}

LogListEntry LogListModel::Entry(int row, const SawInputs& current) const {
  const LogListItem& item = Item(row);
  if (const LogListReadProblem* problem = item.ReadProblem())
    return LogRowError{item.Line(), problem->error, item.Cells()};
  return ReadLogCells(item.Line(), item.Cells(), current, decimalSeparator_);
}

std::shared_ptr<const SawInputs> LogListModel::Snapshot(const SawInputs& inputs) {
  const auto same = [&inputs](const SawInputs& kept) {
    return kept.diameter == inputs.diameter && kept.cantWidth == inputs.cantWidth &&
           kept.boardThick == inputs.boardThick && kept.bladeThick == inputs.bladeThick &&
           kept.minBoardWidth == inputs.minBoardWidth &&
           kept.minBladeHeight == inputs.minBladeHeight;
  };
  if (!lastPlannedWith_ || !same(*lastPlannedWith_))
    lastPlannedWith_ = std::make_shared<const SawInputs>(inputs);
  return lastPlannedWith_;
}

void LogListModel::SetResults(int first, const std::vector<LogResult>& results,
                              const SawInputs& plannedWith) {
  const std::shared_ptr<const SawInputs> snapshot = Snapshot(plannedWith);
  const int last = std::min<int>(first + static_cast<int>(results.size()), rowCount()) - 1;
  for (int row = first; row <= last; ++row) {
    LogListItem& item = items_[static_cast<std::size_t>(row)];
    if (item.Result())
      totals_.reset();
    const LogResult& result = results[static_cast<std::size_t>(row - first)];
    item.SetResult(KeptResult(result, snapshot));
    if (totals_)
      totals_->Add(result);
  }
  if (last >= first)
    emit dataChanged(index(first, kBoards), index(last, kColumns - 1));
}

void LogListModel::ClearResults() {
  for (LogListItem& item : items_)
    item.ClearResult();
  totals_.reset();
  if (!items_.empty())
    emit dataChanged(index(0, kBoards), index(rowCount() - 1, kColumns - 1));
}

std::optional<LogResult> LogListModel::Result(int row) const {
  const LogListRowResult* kept = Item(row).Result();
  if (kept == nullptr)
    return std::nullopt;
  return ResultOfRow(Entry(row, *kept->plannedWith), *kept);
}

const LogListTotals& LogListModel::Totals() const {
  if (!totals_) {
    totals_.emplace();
    for (int row = 0; row < rowCount(); ++row)
      if (const LogListRowResult* kept = Item(row).Result())
        totals_->Add(ResultOfRow(LogRowError{}, *kept));
  }
  return *totals_;
}

}  // namespace brevlin
