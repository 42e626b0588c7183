#include "companions/log_list/log_list_edits.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>

#include "companions/log_list/log_list_model.h"

namespace brevlin {

namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("LogListWindow", text);
}

}  // namespace

CellEditCommand::CellEditCommand(LogListModel& model, int row, int column, QString before,
                                 QString after)
    : CellTextCommand(
          Tr("Edit"), [&model](int r, int c, const QString& text) { model.SetCell(r, c, text); },
          row, column, std::move(before), std::move(after)) {}

AddRowsCommand::AddRowsCommand(LogListModel& model, int row, int count)
    : QUndoCommand(Tr("Add row")), model_(model), row_(row), count_(count) {}

void AddRowsCommand::undo() {
  model_.TakeRows(row_, count_);
}

void AddRowsCommand::redo() {
  if (std::exchange(done_, false))
    return;
  model_.insertRows(row_, count_);
}

RemoveRowsCommand::RemoveRowsCommand(LogListModel& model, std::vector<int> rows)
    : QUndoCommand(Tr("Remove rows")), model_(model), bounds_(RowRunsFromBottom(std::move(rows))) {}

void RemoveRowsCommand::undo() {
  // The lowest run first, so that each goes back where it was.
  for (auto run = runs_.rbegin(); run != runs_.rend(); ++run)
    model_.PutRows(run->first, std::move(run->second));
  runs_.clear();
}

void RemoveRowsCommand::redo() {
  runs_.clear();
  for (const auto& [first, count] : bounds_) {
    std::vector<LogListItem> taken = model_.TakeRows(first, count);
    if (!taken.empty())
      runs_.emplace_back(first, std::move(taken));
  }
}

}  // namespace brevlin
