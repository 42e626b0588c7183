#include "companions/log_list/table_edits.h"

#include <algorithm>

namespace brevlin {

CellTextCommand::CellTextCommand(const QString& name, Put put, int row, int column, QString before,
                                 QString after)
    : QUndoCommand(name),
      put_(std::move(put)),
      row_(row),
      column_(column),
      before_(std::move(before)),
      after_(std::move(after)) {}

void CellTextCommand::undo() {
  put_(row_, column_, before_);
}

void CellTextCommand::redo() {
  if (std::exchange(done_, false))
    return;
  put_(row_, column_, after_);
}

std::vector<std::pair<int, int>> RowRunsFromBottom(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end(), std::greater<>());
  std::vector<std::pair<int, int>> runs;
  for (auto it = rows.begin(); it != rows.end();) {
    int first = *it, count = 1;
    for (++it; it != rows.end() && *it == first - 1; ++it, ++count)
      first = *it;
    runs.emplace_back(first, count);
  }
  return runs;
}

}  // namespace brevlin
