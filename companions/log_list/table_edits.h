#pragma once
// What the log list's and the Order tab's undo commands share: a cell typed, and rows removed as
// runs of neighbours taken from the bottom up.

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <utility>
#include <vector>

namespace brevlin {

// A cell typed, pushed once the edit is made, so its first redo does nothing; `put` writes a
// text into the table's cell.
class CellTextCommand : public QUndoCommand {
 public:
  using Put = std::function<void(int row, int column, const QString& text)>;
  CellTextCommand(const QString& name, Put put, int row, int column, QString before, QString after);
  void undo() override;
  void redo() override;

 private:
  Put put_;
  int row_, column_;
  QString before_, after_;
  bool done_ = true;
};

// The runs of neighbouring rows among `rows` (any order, each once): each run's first row and
// count, the lowest run last, so that taking them out in this order keeps the rows above.
//   {1, 2, 5} -> {(5, 1), (1, 2)}
std::vector<std::pair<int, int>> RowRunsFromBottom(std::vector<int> rows);

}  // namespace brevlin
