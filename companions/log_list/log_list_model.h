#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companions/log_list/log_list_item.h"
#include "mainform/model/units.h"
#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_list/log_result.h"

namespace brevlin {

// A volume as the list shows it in millimetres: to the tenth of a litre (four decimals, as the
// tool's summary gives it) with the user's decimal separator.
QString CubicMetresText(Extended cubicMetres, char separator);

// The log list as a table: the row's cells (name, diameter, length, the optional inputs and the
// product, species and moisture it is sold and dried as, editable; an empty cell takes the main
// window's box or choice at planning), then its results (boards, tally, with the cant, the board
// feet as sold, the four rules' scale, the overrun by International 1/4-inch, the error). Rows are
// kept as LogListItem, so the table stays small however long the list.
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
    kSawFor,
    kSpecies,
    kMoisture,
    kBoards,  // the first result column
    kTally,
    kWithCant,
    kSoldBoardFeet,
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
  // An edited cell clears the row's result and read problem, then CellEdited and RowEdited are
  // emitted.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  // The same edit as an undo or redo makes it: RowEdited, not CellEdited.
  bool SetCell(int row, int column, const QString& text);
  // Empty rows, added at row.
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
  // Rows taken out whole (with their results), and put back at row; nothing while locked.
  std::vector<LogListItem> TakeRows(int row, int count);
  bool PutRows(int row, std::vector<LogListItem> items);

  // The main window's boxes now: a row planned with other values for its empty cells shows as
  // stale until planned again.
  void SetCurrentInputs(const SawInputs& current);
  // The same for the main window's Saw for, species and moisture, which empty sold cells take.
  void SetCurrentSold(const LogListSoldTexts& current);
  bool Stale(int row) const;
  // Whether the row's failure is about the cell: a row error's cells at fault, or the cell of
  // the box a failed plan's likely cause lies in.
  bool CellAtFault(int row, int column) const;

  // The units the main window is in, in which the cells are typed, shown and read (the heads say
  // "(mm)" and "(m)"): a switch converts every row's cells as the main window converts its boxes
  // (a number exactly, any other text as typed); a row the file gave as no log stays as read.
  // The results are cleared, as they are in the units they were planned in (in millimetres the
  // result columns give cubic metres and the metric scales). While locked the switch waits for
  // the unlock.
  void SetMainUnits(Units units);
  Units MainUnits() const { return mainUnits_; }

  // While locked (a worker reads the rows), cells cannot be edited nor rows added or removed.
  void SetLocked(bool locked);

  // Rows whose cells are in inches (a file's, as LoadLogList reads them), shown in the main
  // window's units.
  void SetItems(std::vector<LogListItem> items);
  // The user's decimal separator, in which the cells are typed.
  char DecimalSeparator() const { return decimalSeparator_; }
  const LogListItem& Item(int row) const { return items_[static_cast<std::size_t>(row)]; }

  // The row as PlanLog takes it, its empty cells taken from current.
  LogListEntry Entry(int row, const SawInputs& current) const;
  // The results of rows first, first + 1, ..., planned with plannedWith for their empty cells.
  void SetResults(int first, const std::vector<LogResult>& results, const SawInputs& plannedWith,
                  const std::optional<LogListSoldTexts>& soldWith = std::nullopt);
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
  // The user's edit of a cell, from `before` to `after`.
  void CellEdited(int row, int column, const QString& before, const QString& after);

 private:
  bool ChangeCell(int row, int column, const QString& text, bool byUser);
  QString ResultText(const LogListRowResult& result, std::int64_t line, int column) const;
  std::shared_ptr<const LogListPlannedWith> Snapshot(const SawInputs& inputs,
                                                     const std::optional<LogListSoldTexts>& sold);

  std::vector<LogListItem> items_;
  char decimalSeparator_;
  std::shared_ptr<const LogListPlannedWith>
      lastPlannedWith_;               // shared by the results planned with it
  std::optional<SawInputs> current_;  // none: no row is taken as stale
  std::optional<LogListSoldTexts> currentSold_;
  mutable std::optional<LogListTotals> totals_;  // made again after an edit or a removal
  bool locked_ = false;
  Units mainUnits_ = Units::Inches;
  Units wantedUnits_ = Units::Inches;  // the main window's, applied once unlocked
};

}  // namespace brevlin
