#pragma once
// A table file read row by row under its header: the checks the sizes and the species tables
// share, each row's own reading left to its table.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sawlog/sizes/table_rows.h"

namespace brevlin {

// What a table's first row must be.
struct TableShape {
  const char* name;                         // "sizes", as in "The sizes table is empty"
  const char* header;                       // the header as the file writes it
  const std::vector<std::string>& columns;  // the columns it may name
  std::vector<std::size_t> required;        // those it must name, by their place in columns
};

// A data row's cells by the place of their column in TableShape::columns; empty for a column
// the header does not name or the row stops before.
class TableCells {
 public:
  TableCells(const TableRow& row, const std::vector<int>& at) : row_(row), at_(at) {}
  std::string_view operator[](std::size_t column) const;
  std::int64_t Line() const { return row_.line; }

 private:
  const TableRow& row_;
  const std::vector<int>& at_;
};

// Reads text as a table of the shape: an empty table, or a header that names an unknown column,
// one twice or lacks a required one, stops it. Each other row that can be read (a line of its
// own and no more cells than the header) goes to readRow, which returns its problems. Returns
// the text of the file's error ("Line 3: ...", a row's problems joined by "; "), nothing when
// every row was read.
std::optional<std::string> ReadTable(
    std::string_view text, const TableShape& shape,
    const std::function<std::vector<std::string>(const TableCells&)>& readRow);

}  // namespace brevlin
