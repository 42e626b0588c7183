#include "sawlog/order/order_table.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "sawlog/log_list/csv_record_reader.h"
#include "sawlog/log_list/csv_separator.h"
#include "sawlog/log_list/log_cells_decimal.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/order/order_error.h"
#include "sawlog/order/order_file.h"

namespace brevlin {

const std::vector<OrderColumn> kOrderColumns = {
    {"thickness", "Thickness in", "The boards' thickness in inches, above 0 and at most 1000", "1"},
    {"least_width", "Least width in",
     "The narrowest board that fills the line, in inches, from 0 (any width) to 1000", "0"},
    {"length", "Length ft", "The pieces' length in whole feet, from 1 to 40", "8"},
    {"pieces", "Pieces",
     "How many pieces, a whole number from 1; give pieces or board feet on each line", "1"},
    {"board_feet", "Board feet",
     "How many board feet, above 0; give pieces or board feet on each line", "1"},
    {"price_per_piece", "Price a piece",
     "What the buyer pays for a piece, from 0; empty: the price list's price", "0"},
    {"price_per_board_foot", "Price a board foot",
     "What the buyer pays for a board foot, from 0; at most one price on a line", "0"},
    {"priority", "Priority",
     "How much the line weighs against the others where the pile cannot fill them all; above 0, "
     "1 when empty",
     "1"},
    {"units", "Units",
     "The line's units: in (the default) or mm, the thickness and least width then in "
     "millimetres and the length in metres",
     "in"},
};

namespace {

constexpr std::size_t kPieces = 3;
constexpr std::size_t kBoardFeet = 4;
constexpr std::size_t kPerPiece = 5;
constexpr std::size_t kPerBoardFoot = 6;

// Quoted only where CSV needs it. Not CsvField: its apostrophe before a text a spreadsheet would
// take for a formula ("-1") is no part of the cell to the order's reader, which would read it
// back changed.
std::string Field(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos)
    return cell;
  std::string quoted = "\"";
  for (const char c : cell)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Line(const std::vector<std::string>& cells) {
  std::string text;
  for (std::size_t c = 0; c < kOrderColumns.size(); ++c)
    text += (c ? "," : "") + Field(c < cells.size() ? cells[c] : std::string());
  return text + "\n";
}

std::string HeaderLine() {
  std::string text;
  for (std::size_t c = 0; c < kOrderColumns.size(); ++c)
    text += (c ? "," : "") + std::string(kOrderColumns[c].name);
  return text + "\n";
}

// The reader's message for the one row, without its "Line 2: " (the row is always line 2);
// empty when the row reads.
std::string RowMessage(const std::vector<std::string>& cells, char separator) {
  std::istringstream in(HeaderLine() + Line(cells));
  try {
    ReadTypedOrder(in, separator);
    return {};
  } catch (const OrderError& e) {
    const std::string text = e.what();
    const std::string prefix = "Line 2: ";
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
  }
}

bool Empty(const std::vector<std::string>& cells, std::size_t c) {
  return c >= cells.size() || std::all_of(cells[c].begin(), cells[c].end(),
                                          [](unsigned char ch) { return std::isspace(ch) != 0; });
}

// Good values everywhere but the cell `c`; of a quantity or a price only that one is given.
std::vector<std::string> Alone(const std::vector<std::string>& cells, std::size_t c) {
  std::vector<std::string> row;
  for (const OrderColumn& column : kOrderColumns)
    row.emplace_back(column.goodValue);
  row[kBoardFeet].clear();
  row[kPerPiece].clear();
  row[kPerBoardFoot].clear();
  if (c == kBoardFeet)
    row[kPieces].clear();
  row[c] = c < cells.size() ? cells[c] : std::string();
  return row;
}

}  // namespace

std::string OrderTableText(const OrderTableRows& rows) {
  std::string text = HeaderLine();
  for (const std::vector<std::string>& row : rows)
    text += Line(row);
  return text;
}

std::string OrderFileText(const OrderTableRows& rows, char decimalSeparator) {
  OrderTableRows written = rows;
  // Only a number changes, so the text columns (units, quarters) may go through too.
  for (std::vector<std::string>& row : written)
    for (std::string& cell : row)
      cell = CellWithPoint(std::move(cell), decimalSeparator);
  return OrderTableText(written);
}

OrderRowProblems CheckOrderRow(const std::vector<std::string>& cells, char separator) {
  OrderRowProblems problems;
  problems.cells.assign(kOrderColumns.size(), {});
  bool empty = true;
  for (std::size_t c = 0; c < kOrderColumns.size(); ++c)
    empty = empty && Empty(cells, c);
  if (empty)
    return problems;
  problems.row = RowMessage(cells, separator);
  if (!problems.Bad())
    return problems;
  bool marked = false;
  for (std::size_t c = 0; c < kOrderColumns.size(); ++c) {
    const bool optional = c >= kBoardFeet;  // a quantity or a price that may stay empty
    if (optional && Empty(cells, c))
      continue;
    if (c == kPieces && Empty(cells, c) && !Empty(cells, kBoardFeet))
      continue;
    problems.cells[c] = RowMessage(Alone(cells, c), separator);
    marked = marked || !problems.cells[c].empty();
  }
  if (!marked) {
    // Each cell reads, the row does not: the cells that clash carry the row's message.
    const bool pieces = !Empty(cells, kPieces), feet = !Empty(cells, kBoardFeet);
    if (pieces == feet) {
      problems.cells[kPieces] = problems.row;
      problems.cells[kBoardFeet] = problems.row;
    }
    if (!Empty(cells, kPerPiece) && !Empty(cells, kPerBoardFoot)) {
      problems.cells[kPerPiece] = problems.row;
      problems.cells[kPerBoardFoot] = problems.row;
    }
  }
  return problems;
}

OrderTableFile ReadOrderTable(std::istream& in, char decimalSeparator) {
  CsvRecordReader records(in, "order");
  OrderTableFile file;
  try {
    const auto next = [&records] {
      std::optional<CsvRecord> record = records.Next();
      if (!record)
        throw OrderError("The order is empty: it needs a header row");
      if (!record->problem.empty())
        throw OrderError("The order's header row cannot be read: " + record->problem);
      return std::move(*record);
    };
    const std::optional<CsvRecord> header =
        SettleCsvSeparator(records, next(), next, NamesOrderColumns).record;
    std::vector<std::optional<std::size_t>> columnOf;
    std::vector<std::string> ignored;
    for (std::size_t i = 0; i < header->cells.size(); ++i) {
      std::string key = header->cells[i];
      key.erase(0, key.find_first_not_of(" \t"));
      key.erase(key.find_last_not_of(" \t") + 1);
      std::transform(key.begin(), key.end(), key.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      const auto at = std::find_if(kOrderColumns.begin(), kOrderColumns.end(),
                                   [&key](const OrderColumn& c) { return key == c.name; });
      columnOf.push_back(at == kOrderColumns.end()
                             ? std::nullopt
                             : std::optional<std::size_t>(at - kOrderColumns.begin()));
      if (at == kOrderColumns.end())
        ignored.push_back("\"" + key + "\"");
    }
    if (!ignored.empty()) {
      std::string list;
      for (const std::string& name : ignored)
        list += (list.empty() ? "" : ", ") + name;
      file.warnings.push_back("Columns ignored: " + list);
    }
    while (std::optional<CsvRecord> record = records.Next()) {
      std::vector<std::string> row(kOrderColumns.size());
      if (!record->problem.empty())
        throw OrderError("Line " + std::to_string(record->line) + ": " + record->problem);
      for (std::size_t i = 0; i < record->cells.size() && i < columnOf.size(); ++i)
        if (columnOf[i])
          row[*columnOf[i]] =
              CellInSeparator(record->cells[i], decimalSeparator, records.Separator() != ',');
      file.rows.push_back(std::move(row));
    }
  } catch (const LogListError& e) {
    throw OrderError(e.what());
  }
  return file;
}

}  // namespace brevlin
