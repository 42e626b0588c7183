/*
 * Turns the text of a table into calls of readRow, one for each usable data row, and gathers what
 * goes wrong by line. The header is settled first, since it decides which cell belongs to which
 * column. After that a bad row does not stop the reading, so one error text can name several
 * lines.
 */
#include "sawlog/sizes/table_reading.h"

#include <utility>

namespace brevlin {

namespace {

using LineProblemList = std::vector<std::pair<std::int64_t, std::string>>;

void AddHeaderProblems(const TableRow& header, const TableShape& shape, std::vector<int>& at,
                       LineProblemList& problems) {
  std::vector<std::string> headerProblems;
  if (!header.problem.empty())
    headerProblems.push_back(header.problem);
  at = TableColumns(header, shape.columns, headerProblems);
  // An unreadable header has no cells, so each required column would also be called missing; the
  // check on header.problem leaves just the real cause.
  for (std::size_t c : shape.required)
    if (header.problem.empty() && at[c] < 0)
      headerProblems.push_back("the header has no column \"" + shape.columns[c] + "\"; a " +
                               shape.name + " table's first row is its header: " + shape.header);
  for (const std::string& problem : headerProblems)
    problems.emplace_back(header.line, problem);
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string joined;
  for (const std::string& problem : problems)
    joined += (joined.empty() ? "" : "; ") + problem;
  return joined;
}

}  // namespace

// The view is into the row's own cell, so a reader that keeps the text must copy it.
std::string_view TableCells::operator[](std::size_t column) const {
  const int at = at_[column];
  return at >= 0 && static_cast<std::size_t>(at) < row_.cells.size()
             ? std::string_view(row_.cells[at])
             : std::string_view();
}

std::optional<std::string> ReadTable(
    std::string_view text, const TableShape& shape,
    const std::function<std::vector<std::string>(const TableCells&)>& readRow) {
  const std::vector<TableRow> rows = ReadTableRows(text);
  if (rows.empty())
    return std::string("The ") + shape.name + " table is empty: its first row is its header, " +
           shape.header;
  const TableRow& header = rows.front();
  std::vector<int> at;
  LineProblemList problems;
  AddHeaderProblems(header, shape, at, problems);
  if (!problems.empty())
    return LineProblems(problems);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const TableRow& row = rows[r];
    if (!row.problem.empty()) {
      problems.emplace_back(row.line, row.problem);
      continue;
    }
    // Only a longer row is refused. A shorter one goes on, and its absent cells read as empty.
    if (row.cells.size() > header.cells.size()) {
      problems.emplace_back(row.line, "the row has " + std::to_string(row.cells.size()) +
                                          " cells, the header names " +
                                          std::to_string(header.cells.size()));
      continue;
    }
    // TableCells holds references to row and at, so it serves only during this call.
    const std::string joined = Joined(readRow(TableCells(row, at)));
    if (!joined.empty())
      problems.emplace_back(row.line, joined);
  }
  if (!problems.empty())
    return LineProblems(problems);
  return std::nullopt;
}

}  // namespace brevlin
