#pragma once
// An order typed as a table: its columns with what they mean, each row's problems by cell, the
// table as an order file's text, and an order file's cells for the table.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

#include "sawlog/order/order_line.h"

namespace brevlin {

struct OrderColumn {
  const char* name;       // as the order file's header names it
  const char* title;      // as the table heads it
  const char* meaning;    // the header's tooltip: the unit and what is allowed
  const char* goodValue;  // a value the column always takes, to test the others alone
};

// Every column of an order file, in the order an order file is written.
extern const std::vector<OrderColumn> kOrderColumns;

// A table's rows, each with a cell for every column of kOrderColumns.
using OrderTableRows = std::vector<std::vector<std::string>>;

// The order file's text of the rows: the header row, then each row as one line (an empty row as
// a line of empty cells, which the reader skips), so that row r is on line r + 2.
std::string OrderTableText(const OrderTableRows& rows);

// The text an order file of the rows holds, as OrderTableText with each number typed with
// `decimalSeparator` written with a point: what Save writes, and reads back under any locale.
std::string OrderFileText(const OrderTableRows& rows, char decimalSeparator);

// What is wrong with one row, read as ReadOrder reads its line: the whole row's message
// ("the pieces must be a whole number; give at most one of ..."; numbers only with the
// separator, as typed), empty when it is good or
// empty, and each bad cell's own message (empty for a good cell). A cell is bad when the row
// with it alone among good values fails; a row bad only as a whole (pieces and board_feet both
// given) marks the cells that clash.
struct OrderRowProblems {
  std::string row;
  std::vector<std::string> cells;  // one for each column
  bool Bad() const { return !row.empty(); }
};
OrderRowProblems CheckOrderRow(const std::vector<std::string>& cells, char decimalSeparator);

// The rows of the order file's text, each cell under its column of kOrderColumns (empty where the
// file has no such column) with its number in the user's `decimalSeparator` as ReadOrder reads
// it, and the warnings of the columns ignored. Throws OrderError for a text
// whose header the reader refuses or a record that cannot be read.
struct OrderTableFile {
  OrderTableRows rows;
  std::vector<std::string> warnings;
};
OrderTableFile ReadOrderTable(std::istream& in, char decimalSeparator);

}  // namespace brevlin
