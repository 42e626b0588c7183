#include "mainform/log_list_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <iterator>

#include "mainform/model/format_measure.h"
#include "mainform/yield/yield_table.h"

namespace brevlin {

namespace {

const char* const kHeads[LogListModel::kColumns] = {
    "Name",        "Diameter",    "Length ft",       "Board thick",
    "Blade thick", "Min width",   "Min blade",       "Cant width",
    "Boards",      "Tally bd ft", "With cant bd ft", "Doyle",
    "Scribner",    "Int 1/4",     "Int 1/8",         "Overrun Int 1/4 %",
    "Error"};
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

constexpr std::string SawInputs::*kInputCells[] = {
    &SawInputs::diameter,      &SawInputs::boardThick,     &SawInputs::bladeThick,
    &SawInputs::minBoardWidth, &SawInputs::minBladeHeight, &SawInputs::cantWidth,
};
static_assert(std::size(kInputCells) ==
              1 + LogListModel::kCantWidth - LogListModel::kBoardThick + 1);

// The cell's text, of a row that may be const.
template <typename Cells>
auto& CellOf(Cells& cells, int column) {
  if (column == LogListModel::kName)
    return cells.name;
  if (column == LogListModel::kLength)
    return cells.length;
  return cells.inputs.*InputOfColumn(column);
}

QString ScaleText(const std::optional<int>& scale) {
  return scale ? QString::number(*scale) : QStringLiteral("-");
}

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

std::string SawInputs::*InputOfColumn(int column) {
  return column == LogListModel::kDiameter ? kInputCells[0]
                                           : kInputCells[column - LogListModel::kBoardThick + 1];
}

void DropBoards(LogResult& result) {
  result.Plan.reset();
  if (result.Yield)
    for (FaceYield& face : result.Yield->Faces)
      std::vector<PlannedBoard>().swap(face.Boards);
}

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
  const LogListItem& item = items_[index.row()];
  const int column = index.column();
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(column == kName || column == kError
                                   ? Qt::AlignLeft | Qt::AlignVCenter
                                   : Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ForegroundRole && column == kError)
    return QBrush(QColor(0xb0, 0, 0));
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
    return {};
  // A failed row tells why over every cell, as its error column may be scrolled out of view.
  if (role == Qt::ToolTipRole)
    return item.result && !item.result->Planned() ? ResultText(*item.result, kError) : QVariant();
  if (column < kBoards)
    return Q(CellOf(item.cells, column));
  if (!item.result)
    return {};
  return ResultText(*item.result, column);
}

QString LogListModel::ResultText(const LogResult& result, int column) const {
  if (column == kError)
    return result.Planned()  ? QString()
           : result.Line > 0 ? QStringLiteral("Line %1: %2").arg(result.Line).arg(Q(result.Error))
                             : Q(result.Error);
  if (!result.Planned())
    return {};
  const LogYield& yield = *result.Yield;
  switch (column) {
    case kBoards:
      return QString::number(yield.Boards);
    case kTally:
      return Q(BoardFeetText(yield.BoardFeet, decimalSeparator_));
    case kWithCant:
      return Q(BoardFeetText(yield.WithCantBoardFeet, decimalSeparator_));
    case kDoyle:
      return ScaleText(yield.Scale.Doyle);
    case kScribner:
      return ScaleText(yield.Scale.ScribnerDecimalC);
    case kInternationalQuarter:
      return ScaleText(yield.Scale.InternationalQuarterInch);
    case kInternationalEighth:
      return ScaleText(yield.Scale.InternationalEighthInch);
    case kOverrunQuarter:
      return yield.Overrun.InternationalQuarterInch
                 ? Q(DecimalText(*yield.Overrun.InternationalQuarterInch, decimalSeparator_))
                 : QStringLiteral("-");
    default:
      return {};
  }
}

QVariant LogListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical || section < 0 || section >= kColumns)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole)
    return tr(kHeads[section]);
  if (role == Qt::ToolTipRole)
    return tr(kHeadTips[section]);
  return {};
}

Qt::ItemFlags LogListModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  return index.isValid() && index.column() < kBoards ? flags | Qt::ItemIsEditable : flags;
}

bool LogListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() >= kBoards)
    return false;
  LogListItem& item = items_[index.row()];
  std::string& cell = CellOf(item.cells, index.column());
  const std::string text = value.toString().toStdString();
  if (cell == text)
    return true;
  cell = text;
  item.readError.clear();
  if (item.result) {
    item.result.reset();
    totals_.reset();
  }
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), kColumns - 1));
  emit RowEdited(index.row());
  return true;
}

bool LogListModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
    return false;
  beginInsertRows(parent, row, row + count - 1);
  items_.insert(items_.begin() + row, static_cast<std::size_t>(count), LogListItem{});
  endInsertRows();
  return true;
}

bool LogListModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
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
  const LogListItem& item = items_[row];
  if (!item.readError.empty())
    return LogRowError{item.line, item.readError, item.cells};
  return ReadLogCells(item.line, item.cells, current, decimalSeparator_);
}

void LogListModel::SetResults(int first, std::vector<LogResult> results) {
  const int last = std::min<int>(first + static_cast<int>(results.size()), rowCount()) - 1;
  for (int row = first; row <= last; ++row) {
    std::optional<LogResult>& slot = items_[row].result;
    if (slot)
      totals_.reset();
    slot = std::move(results[row - first]);
    DropBoards(*slot);
    if (totals_)
      totals_->Add(*slot);
  }
  if (last >= first)
    emit dataChanged(index(first, kBoards), index(last, kColumns - 1));
}

void LogListModel::ClearResults() {
  for (LogListItem& item : items_)
    item.result.reset();
  totals_.reset();
  if (!items_.empty())
    emit dataChanged(index(0, kBoards), index(rowCount() - 1, kColumns - 1));
}

const LogListTotals& LogListModel::Totals() const {
  if (!totals_) {
    totals_.emplace();
    for (const LogListItem& item : items_)
      if (item.result)
        totals_->Add(*item.result);
  }
  return *totals_;
}

}  // namespace brevlin
