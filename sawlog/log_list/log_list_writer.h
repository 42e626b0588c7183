#pragma once
// A log list written back as the file LogListReader reads.

#include <string>
#include <vector>

#include "sawlog/log_list/log_list_entry.h"

namespace brevlin {

// The optional columns a list is written with: each one that a row has a cell of, so that a
// list without them is written as before.
struct LogListWrittenColumns {
  bool largeEnd = false;
  bool sawFor = false;
  bool species = false;
  bool moisture = false;

  void Add(const LogCells& cells);
};

// The rows as log list CSV (RFC 4180, each line ended by CR LF): the header row
//   name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,cant_width
// (then ",large_end", ",saw_for", ",species" and ",moisture", each where a row has a cell of it)
// then one row per entry of rows, each cell written by CsvField: the name Oak "2", butt is
// written "Oak ""2"", butt", the name =1+2 is written "'=1+2" so that a spreadsheet shows it as
// text. LogListReader reads the text back as the same cells, trimmed, on the rows' order; a row
// of empty cells is written, and skipped when read.
std::string LogListCsvText(const std::vector<LogCells>& rows);

// The same in parts, for a list written a piece at a time: its header line and each row's line.
std::string LogListCsvHeader(const LogListWrittenColumns& columns);
std::string LogListCsvRow(const LogCells& cells, const LogListWrittenColumns& columns);

}  // namespace brevlin
