#pragma once
// A log list written back as the file LogListReader reads.

#include <string>
#include <vector>

#include "sawlog/log_list/log_list_entry.h"

namespace brevlin {

// The rows as log list CSV (RFC 4180, each line ended by CR LF): the header row
//   name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,cant_width
// (and ",large_end" when a row has a large end) then one row per entry of rows, each cell written
// by CsvField: the name Oak "2", butt is written "Oak ""2"", butt", the name =1+2 is written
// "'=1+2" so that a spreadsheet shows it as text. LogListReader reads the text back as the same
// cells, trimmed, on the rows' order; a row of empty cells is written, and skipped when read.
std::string LogListCsvText(const std::vector<LogCells>& rows);

}  // namespace brevlin
