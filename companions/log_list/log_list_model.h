#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companions/log_list/log_list_item.h"
#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_list/log_result.h"

namespace brevlin {

// The log list as a table: the row's cells (name, diameter, length and the optional inputs,
// editable; an empty cell takes the main window's box at planning), then its results (boards,
// tally, with the cant, the four rules' scale, the overrun by International 1/4-inch, the
// error). Rows are kept as LogListItem, so the table stays small however long the list.
class LogListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kName,
    kDiameter,
    kLength,
    kBoardThick,
    kBladeThick,
    kMinBoardWidth,
    kMinBladeHeight,
    kCantWidth,
    kLargeEnd,
    kBoards,  // the first result column
    kTally,
    kWithCant,
    kDoyle,
    kScribner,
    kInternationalQuarter,
    kInternationalEighth,
    kOverrunQuarter,
    kError,
    kColumns
  };
  static_assert(static_cast<int>(kBoards) == static_cast<int>(kCellCount));

  explicit LogListModel(char decimalSeparator, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // An edited cell clears the row's result and read problem, then RowEdited is emitted.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // Empty rows, added at row.
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

  // While locked (a worker reads the rows), cells cannot be edited nor rows added or removed.
  void SetLocked(bool locked) { locked_ = locked; }

  void SetItems(std::vector<LogListItem> items);
  const LogListItem& Item(int row) const { return items_[static_cast<std::size_t>(row)]; }

  // The row as PlanLog takes it, its empty cells taken from current.
  LogListEntry Entry(int row, const SawInputs& current) const;
  // The results of rows first, first + 1, ..., planned with plannedWith for their empty cells.
  void SetResults(int first, const std::vector<LogResult>& results, const SawInputs& plannedWith);
  void ClearResults();
  bool HasResult(int row) const { return Item(row).Result() != nullptr; }
  // The row's result as planned (its yield has the tally, the cant's total and the scales), or
  // nothing before it is planned.
  std::optional<LogResult> Result(int row) const;
  // The rows planned so far (whole or failed), and their totals.
  std::int64_t PlannedRows() const { return Totals().Logs; }
  const LogListTotals& Totals() const;

 signals:
  void RowEdited(int row);

 private:
  QString ResultText(const LogListRowResult& result, std::int64_t line, int column) const;
  std::shared_ptr<const SawInputs> Snapshot(const SawInputs& inputs);

  std::vector<LogListItem> items_;
  char decimalSeparator_;
  std::shared_ptr<const SawInputs> lastPlannedWith_;  // shared by the results planned with it
  mutable std::optional<LogListTotals> totals_;       // made again after an edit or a removal
  bool locked_ = false;
};

}  // namespace brevlin
