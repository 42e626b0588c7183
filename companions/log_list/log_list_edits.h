#pragma once
// The log list's edits as undo commands: a cell typed, rows added, rows removed. Each is pushed
// once the edit is made, so its first redo does nothing.

#include <QString>
#include <QUndoCommand>
#include <utility>
#include <vector>

#include "companions/log_list/log_list_item.h"
#include "companions/log_list/table_edits.h"

namespace brevlin {

class LogListModel;

// A cell of the list typed.
class CellEditCommand : public CellTextCommand {
 public:
  CellEditCommand(LogListModel& model, int row, int column, QString before, QString after);
};

class AddRowsCommand : public QUndoCommand {
 public:
  AddRowsCommand(LogListModel& model, int row, int count);
  void undo() override;
  void redo() override;

 private:
  LogListModel& model_;
  int row_, count_;
  bool done_ = true;
};

// Takes the runs of neighbouring rows out from the bottom up, so the rows above keep their
// numbers, and keeps them whole to put back.
class RemoveRowsCommand : public QUndoCommand {
 public:
  // `rows` in any order, each once.
  RemoveRowsCommand(LogListModel& model, std::vector<int> rows);
  void undo() override;
  void redo() override;

 private:
  LogListModel& model_;
  std::vector<std::pair<int, int>> bounds_;  // each run's first row and count, lowest last
  std::vector<std::pair<int, std::vector<LogListItem>>> runs_;  // taken, in the same order
};

}  // namespace brevlin
