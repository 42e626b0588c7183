#pragma once
// The Order tab's edits as undo commands: a cell typed, a line added, lines removed. Each is
// pushed once the edit is made, so its first redo does nothing.

#include <QString>
#include <QUndoCommand>
#include <string>
#include <utility>
#include <vector>

#include "companions/log_list/table_edits.h"

namespace brevlin {

class OrderEditor;

// A line's cells, one for each column.
using OrderLineCells = std::vector<std::string>;

// A cell of the order typed.
class OrderCellCommand : public CellTextCommand {
 public:
  OrderCellCommand(OrderEditor& editor, int row, int column, QString before, QString after);
};

class OrderAddLineCommand : public QUndoCommand {
 public:
  OrderAddLineCommand(OrderEditor& editor, int row);
  void undo() override;
  void redo() override;

 private:
  OrderEditor& editor_;
  int row_;
  bool done_ = true;
};

// Takes the runs of neighbouring lines out from the bottom up, so the lines above keep their
// rows, and keeps them whole to put back; a table left without lines gets its one empty line.
class OrderRemoveLinesCommand : public QUndoCommand {
 public:
  // `rows` in any order, each once.
  OrderRemoveLinesCommand(OrderEditor& editor, std::vector<int> rows);
  void undo() override;
  void redo() override;

 private:
  OrderEditor& editor_;
  std::vector<std::pair<int, int>> bounds_;  // each run's first row and count, lowest last
  std::vector<std::pair<int, std::vector<OrderLineCells>>> runs_;  // taken, in the same order
  bool filled_ = false;  // the empty line put in a table left without lines
};

}  // namespace brevlin
