#include "companions/log_list/order_edits.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "companions/log_list/order_editor.h"

namespace brevlin {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("OrderEditor", text);
}

}  // namespace

OrderCellCommand::OrderCellCommand(OrderEditor& editor, int row, int column, QString before,
                                   QString after)
    : CellTextCommand(
          Tr("Edit"), [&editor](int r, int c, const QString& text) { editor.PutCell(r, c, text); },
          row, column, std::move(before), std::move(after)) {}

OrderAddLineCommand::OrderAddLineCommand(OrderEditor& editor, int row)
    : QUndoCommand(Tr("Add line")), editor_(editor), row_(row) {}

void OrderAddLineCommand::undo() {
  editor_.TakeLines(row_, 1);
}

void OrderAddLineCommand::redo() {
  if (std::exchange(done_, false))
    return;
  editor_.PutLines(row_, {OrderLineCells()});
}

OrderRemoveLinesCommand::OrderRemoveLinesCommand(OrderEditor& editor, std::vector<int> rows)
    : QUndoCommand(Tr("Remove lines")),
      editor_(editor),
      bounds_(RowRunsFromBottom(std::move(rows))) {}

void OrderRemoveLinesCommand::undo() {
  if (std::exchange(filled_, false))
    editor_.TakeLines(0, 1);
  // The lowest run first, so that each goes back where it was.
  for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
    editor_.PutLines(run->first, std::move(run->second));
  runs_.clear();
}

void OrderRemoveLinesCommand::redo() {
  runs_.clear();
  for (const auto& [first, count] : bounds_) {
    std::vector<OrderLineCells> taken = editor_.TakeLines(first, count);
    if (!taken.empty())
      runs_.emplace_back(first, std::move(taken));
  }
  if (editor_.Table()->rowCount() == 0) {
    editor_.PutLines(0, {OrderLineCells()});
    filled_ = true;
  }
}

}  // namespace brevlin
