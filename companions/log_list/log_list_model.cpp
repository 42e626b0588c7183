#include "companions/log_list/log_list_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <iterator>

#include "companions/log_list/log_cells_switch.h"
#include "mainform/model/format_measure.h"
#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/log_list/log_list_text.h"
#include "sawlog/yield/metric_yield_table.h"
#include "sawlog/yield/yield_table.h"
#include "utils/errors.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

const char* const kResultHeads[LogListModel::kColumns - LogListModel::kBoards] = {
    "Boards",   "Tally bd ft", "With cant bd ft", "Sold bd ft",        "Doyle",
    "Scribner", "Int 1/4",     "Int 1/8",         "Overrun Int 1/4 %", "Error"};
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
    "Large end diameter of a tapered log (inches); empty: a cylinder",
    "The sold thickness sawn for (4/4, 2), sawn as the sizes table says; empty: the main "
    "window's Saw for",
    "The species the boards dry as (File > Species and moisture...); empty: the main window's",
    "The moisture content the boards dry to, percent from 0 to 30; empty: the main window's",
    "The boards of the four faces",
    "Board feet of the boards",
    "Board feet of the boards and the cant",
    "Board feet of the boards as sold (at the sold thickness), for a row sold or dried",
    "Doyle scale (bd ft)",
    "Scribner Decimal C scale (bd ft)",
    "International 1/4-inch scale (bd ft)",
    "International 1/8-inch scale (bd ft)",
    "Overrun of the total with the cant against International 1/4-inch",
    "Why the log could not be planned"};

// In millimetres the result columns give the lumber in cubic metres and, where the inch rules
// stand, the metric scales a buyer most often names; the totals line gives every scale.
const char* const kMetricResultHeads[LogListModel::kColumns - LogListModel::kBoards] = {
    "Boards",    "m3",          "With cant m3", "Sold m3",    "JAS m3",
    "Hoppus m3", "Brereton m3", "Frustum m3",   "Recovery %", "Error"};
const char* const kMetricResultTips[LogListModel::kColumns - LogListModel::kBoards] = {
    "The boards of the four faces",
    "Cubic metres of the boards",
    "Cubic metres of the boards and the cant",
    "Cubic metres of the boards as sold (at the sold thickness), for a row sold or dried",
    "JAS scale (m3)",
    "Hoppus (quarter girth) scale (hoppus m3)",
    "Brereton scale (m3); needs the large end",
    "The log's volume by its two ends (m3)",
    "Recovery of the total with the cant against the log's volume by its two ends",
    "Why the log could not be planned"};
// The metric scale each scale column shows, by its key.
const char* const kMetricScaleKeys[] = {"jas", "hoppus", "brereton", "frustum"};

// A cell of a measure across the log (every input but the name, the length and the sold cells).
bool SectionCell(int column) {
  return column < LogListModel::kBoards && column != LogListModel::kName &&
         column != LogListModel::kLength && column != LogListModel::kSawFor &&
         column != LogListModel::kSpecies && column != LogListModel::kMoisture;
}

// The tooltips of the input heads in millimetres.
const char* const kMetricHeadTips[LogListModel::kBoards] = {
    "The log's name",
    "Minimum log diameter (millimetres)",
    "The log's length in metres",
    "Board thickness (millimetres); empty: the main window's box",
    "Blade thickness (millimetres); empty: the main window's box",
    "Minimum board width (millimetres); empty: the main window's box",
    "Minimum blade above bed (millimetres); empty: the main window's box",
    "Cant width (millimetres); empty: the main window's box",
    "Large end diameter of a tapered log (millimetres); empty: a cylinder",
    "The sold thickness sawn for (4/4, 2), sawn as the sizes table says; empty: the main "
    "window's Saw for",
    "The species the boards dry as (File > Species and moisture...); empty: the main window's",
    "The moisture content the boards dry to, percent from 0 to 30; empty: the main window's"};

// The title of an input column, as a header row may also name it.
const char* CellTitle(int column) {
  if (column == LogListModel::kName)
    return kNameTitle;
  if (column == LogListModel::kLength)
    return kLengthTitle;
  if (column == LogListModel::kLargeEnd)
    return kLargeEndTitle;
  if (column == LogListModel::kSawFor)
    return kSawForTitle;
  if (column == LogListModel::kSpecies)
    return kSpeciesTitle;
  if (column == LogListModel::kMoisture)
    return kMoistureTitle;
  for (const LogListColumnName& input : kInputColumns)
    if (input.box == InputOfCell(column))
      return input.title;
  return "";
}

const QColor kErrorText(0xb0, 0, 0);
const QColor kStaleText(0x80, 0x80, 0x80);
const QColor kFaultyCell(255, 214, 214);  // as the main window marks a box

QString ScaleText(const std::optional<int>& scale) {
  return scale ? QString::number(*scale) : QStringLiteral("-");
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const MetricScaleRow* ScaleNamed(const std::vector<MetricScaleRow>& scales, std::string_view key) {
  for (const MetricScaleRow& row : scales)
    if (key == row.Key)
      return &row;
  return nullptr;
}

QString MetricResultText(const LogListRowResult& result, int column, char separator) {
  const LogListMetricResult& metric = *result.metric;
  switch (column) {
    case LogListModel::kBoards:
      return QString::number(result.boards);
    case LogListModel::kTally:
      return CubicMetresText(metric.cubicMetres, separator);
    case LogListModel::kWithCant:
      return CubicMetresText(metric.withCantCubicMetres, separator);
    case LogListModel::kSoldBoardFeet:
      return result.hasSold
                 ? CubicMetresText(Extended(kCubicMetresPerBoardFoot) * result.soldBoardFeet,
                                   separator)
                 : QString();
    case LogListModel::kDoyle:
    case LogListModel::kScribner:
    case LogListModel::kInternationalQuarter:
    case LogListModel::kInternationalEighth: {
      const MetricScaleRow* row =
          ScaleNamed(metric.scales, kMetricScaleKeys[column - LogListModel::kDoyle]);
      return row && row->Volume ? CubicMetresText(*row->Volume, separator) : QStringLiteral("-");
    }
    case LogListModel::kOverrunQuarter: {
      const MetricScaleRow* row = ScaleNamed(metric.scales, "frustum");
      return row && row->RecoveryPercent ? Q(DecimalText(*row->RecoveryPercent, separator))
                                         : QStringLiteral("-");
    }
    default:
      return {};
  }
}

}  // namespace

QString CubicMetresText(Extended cubicMetres, char separator) {
  try {
    return Q(FixedText(cubicMetres, 4, separator));
  } catch (const Error&) {
    return Q(DoubleText(cubicMetres));  // tenths of litres past 64 bits: the shortest double
  }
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
  const LogListItem& item = Item(index.row());
  const int column = index.column();
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(column == kName || column == kSpecies || column == kError
                                   ? Qt::AlignLeft | Qt::AlignVCenter
                                   : Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::ForegroundRole && column == kError)
    return QBrush(kErrorText);
  if (role == Qt::ForegroundRole && column >= kBoards && Stale(index.row()))
    return QBrush(kStaleText);
  if (role == Qt::FontRole && column >= kBoards && Stale(index.row())) {
    QFont stale;
    stale.setItalic(true);
    return stale;
  }
  if (role == Qt::BackgroundRole && column < kBoards && CellAtFault(index.row(), column))
    return QBrush(kFaultyCell);
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
    return {};
  const LogListRowResult* result = item.Result();
  // A failed row tells why over every cell, as its error column may be scrolled out of view; a
  // row the file gave as no log also shows its text as read.
  if (role == Qt::ToolTipRole) {
    QString tip;
    if (result && !result->Planned())
      tip = ResultText(*result, item.Line(), kError);
    else if (Stale(index.row()))
      tip =
          tr("Planned with the main window's values before their change: Plan all plans it "
             "again");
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
  if (result.metric)
    return MetricResultText(result, column, decimalSeparator_);
  switch (column) {
    case kBoards:
      return QString::number(result.boards);
    case kTally:
      return Q(BoardFeetText(result.tally, decimalSeparator_));
    case kWithCant:
      return Q(BoardFeetText(result.withCant, decimalSeparator_));
    case kSoldBoardFeet:
      return result.hasSold ? Q(BoardFeetText(result.soldBoardFeet, decimalSeparator_)) : QString();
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
  const bool metric = mainUnits_ == Units::Millimetres;
  if (role == Qt::DisplayRole && metric && (SectionCell(section) || section == kLength))
    return section == kLength ? tr("Length (m)") : tr("%1 (mm)").arg(tr(CellTitle(section)));
  if (role == Qt::ToolTipRole && section < kBoards && metric)
    return tr(kMetricHeadTips[section]);
  if (role == Qt::DisplayRole && section >= kBoards && metric)
    return tr(kMetricResultHeads[section - kBoards]);
  if (role == Qt::ToolTipRole && section >= kBoards && metric)
    return tr(kMetricResultTips[section - kBoards]);
  if (role == Qt::DisplayRole)
    return section < kBoards ? tr(CellTitle(section)) : tr(kResultHeads[section - kBoards]);
  if (role == Qt::ToolTipRole)
    return tr(kHeadTips[section]);
  return {};
}

void LogListModel::SetMainUnits(Units units) {
  wantedUnits_ = units;
  if (units == mainUnits_ || locked_)
    return;
  for (LogListItem& item : items_)
    if (item.ReadProblem() == nullptr)
      SwitchItemUnits(item, mainUnits_, units, decimalSeparator_);
  mainUnits_ = units;
  // A result is in the units it was planned in: the rows wait to be planned again.
  for (LogListItem& item : items_)
    item.ClearResult();
  totals_.reset();
  emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
  if (!items_.empty())
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

void LogListModel::SetLocked(bool locked) {
  locked_ = locked;
  if (!locked)
    SetMainUnits(wantedUnits_);
}

Qt::ItemFlags LogListModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  return index.isValid() && index.column() < kBoards ? flags | Qt::ItemIsEditable : flags;
}

bool LogListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole)
    return false;
  return ChangeCell(index.row(), index.column(), value.toString(), true);
}

bool LogListModel::SetCell(int row, int column, const QString& text) {
  return ChangeCell(row, column, text, false);
}

bool LogListModel::ChangeCell(int row, int column, const QString& text, bool byUser) {
  if (locked_ || row < 0 || row >= rowCount() || column < 0 || column >= kBoards)
    return false;
  LogListItem& item = items_[static_cast<std::size_t>(row)];
  const std::string bytes = text.toStdString();
  if (item.Cell(column) == bytes)
    return true;
  const QString before = Q(item.Cell(column));
  item.SetCell(column, bytes);
  item.ClearReadProblem();
  if (item.Result()) {
    item.ClearResult();
    totals_.reset();
  }
  emit dataChanged(index(row, 0), index(row, kColumns - 1));
  if (byUser)
    emit CellEdited(row, column, before, text);
  emit RowEdited(row);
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

std::vector<LogListItem> LogListModel::TakeRows(int row, int count) {
  if (locked_ || row < 0 || count < 1 || row + count > rowCount())
    return {};
  beginRemoveRows({}, row, row + count - 1);
  std::vector<LogListItem> taken(std::make_move_iterator(items_.begin() + row),
                                 std::make_move_iterator(items_.begin() + row + count));
  items_.erase(items_.begin() + row, items_.begin() + row + count);
  endRemoveRows();
  totals_.reset();
  return taken;
}

bool LogListModel::PutRows(int row, std::vector<LogListItem> items) {
  if (locked_ || row < 0 || row > rowCount() || items.empty())
    return false;
  beginInsertRows({}, row, row + static_cast<int>(items.size()) - 1);
  items_.insert(items_.begin() + row, std::make_move_iterator(items.begin()),
                std::make_move_iterator(items.end()));
  endInsertRows();
  totals_.reset();
  return true;
}

void LogListModel::SetItems(std::vector<LogListItem> items) {
  beginResetModel();
  items_ = std::move(items);
  for (LogListItem& item : items_)
    if (item.ReadProblem() == nullptr)
      SwitchItemUnits(item, Units::Inches, mainUnits_, decimalSeparator_);
  totals_.reset();
  endResetModel();
}

LogListEntry LogListModel::Entry(int row, const SawInputs& current) const {
  const LogListItem& item = Item(row);
  if (const LogListReadProblem* problem = item.ReadProblem())
    return LogRowError{item.Line(), problem->error, item.Cells()};
  return ReadLogCells(item.Line(), item.Cells(), current, decimalSeparator_, mainUnits_);
}

std::shared_ptr<const LogListPlannedWith> LogListModel::Snapshot(
    const SawInputs& inputs, const std::optional<LogListSoldTexts>& sold) {
  const auto same = [&inputs, &sold](const LogListPlannedWith& kept) {
    return kept.diameter == inputs.diameter && kept.cantWidth == inputs.cantWidth &&
           kept.boardThick == inputs.boardThick && kept.bladeThick == inputs.bladeThick &&
           kept.minBoardWidth == inputs.minBoardWidth &&
           kept.minBladeHeight == inputs.minBladeHeight && kept.sold == sold;
  };
  if (!lastPlannedWith_ || !same(*lastPlannedWith_)) {
    LogListPlannedWith with;
    static_cast<SawInputs&>(with) = inputs;
    with.sold = sold;
    lastPlannedWith_ = std::make_shared<const LogListPlannedWith>(std::move(with));
  }
  return lastPlannedWith_;
}

void LogListModel::SetResults(int first, const std::vector<LogResult>& results,
                              const SawInputs& plannedWith,
                              const std::optional<LogListSoldTexts>& soldWith) {
  const std::shared_ptr<const LogListPlannedWith> snapshot = Snapshot(plannedWith, soldWith);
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

void LogListModel::SetCurrentInputs(const SawInputs& current) {
  if (current_ == current)
    return;
  current_ = current;
  if (!items_.empty())
    emit dataChanged(index(0, kBoards), index(rowCount() - 1, kColumns - 1),
                     {Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole});
}

void LogListModel::SetCurrentSold(const LogListSoldTexts& current) {
  if (currentSold_ == current)
    return;
  currentSold_ = current;
  if (!items_.empty())
    emit dataChanged(index(0, kBoards), index(rowCount() - 1, kColumns - 1),
                     {Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole});
}

bool LogListModel::Stale(int row) const {
  const LogListRowResult* result = Item(row).Result();
  if (result != nullptr && result->plannedWith && result->plannedWith->sold && currentSold_) {
    const LogListSoldTexts& was = *result->plannedWith->sold;
    const LogListSoldTexts& now = *currentSold_;
    const auto taken = [this, row](int cell) { return TrimmedCell(Item(row).Cell(cell)).empty(); };
    if ((taken(kSawForCell) && was.sawFor != now.sawFor) ||
        (taken(kSpeciesCell) && was.species != now.species) ||
        (taken(kMoistureCell) && was.moisture != now.moisture))
      return true;
  }
  if (!current_ || result == nullptr || !result->plannedWith)
    return false;
  for (int cell = kBoardThick; cell < kBoards; ++cell) {  // the cells that take a box
    const auto box = InputOfCell(cell);
    if (box != nullptr && TrimmedCell(Item(row).Cell(cell)).empty() &&
        (*result->plannedWith).*box != (*current_).*box)
      return true;
  }
  return false;
}

bool LogListModel::CellAtFault(int row, int column) const {
  const LogListItem& item = Item(row);
  const LogListRowResult* result = item.Result();
  if (result == nullptr || result->Planned())
    return false;
  const auto box = InputOfCell(column);
  const LogListEntry entry = Entry(
      row, result->plannedWith ? static_cast<const SawInputs&>(*result->plannedWith) : SawInputs());
  if (const auto* error = std::get_if<LogRowError>(&entry)) {
    const LogCellFaults& faults = error->faults;
    return column == kName       ? faults.name
           : column == kLength   ? faults.length
           : column == kLargeEnd ? faults.largeEnd
           : column == kSawFor   ? faults.sawFor
           : column == kMoisture ? faults.moisture
                                 : box != nullptr && faults.Input(box);
  }
  const InputField* cause = FieldOf(result->cause);
  return cause != nullptr && box == cause->text && !TrimmedCell(item.Cell(column)).empty();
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
