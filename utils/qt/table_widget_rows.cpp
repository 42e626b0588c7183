#include "utils/qt/table_widget_rows.h"

#include <QItemSelectionModel>
#include <QTableWidget>
#include <set>

namespace brevlin {

int AppendTableRow(QTableWidget& table, const QStringList& cells) {
  const int row = table.rowCount();
  table.insertRow(row);
  for (int c = 0; c < table.columnCount(); ++c)
    table.setItem(row, c, new QTableWidgetItem(cells.value(c)));
  return row;
}

std::vector<int> ChosenTableRows(const QTableWidget& table) {
  std::set<int> rows;
  for (const QModelIndex& index : table.selectionModel()->selectedIndexes())
    rows.insert(index.row());
  if (rows.empty() && table.currentRow() >= 0)
    rows.insert(table.currentRow());
  return {rows.begin(), rows.end()};
}

int RemoveChosenTableRows(QTableWidget& table) {
  const std::vector<int> rows = ChosenTableRows(table);
  // From the bottom up, so that each row's index still holds when it goes.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    table.removeRow(*row);
  return static_cast<int>(rows.size());
}

void NumberTableRows(QTableWidget& table, int first) {
  QStringList numbers;
  for (int r = 0; r < table.rowCount(); ++r)
    numbers << QString::number(r + first);
  table.setVerticalHeaderLabels(numbers);
}

}  // namespace brevlin
