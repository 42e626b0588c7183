#pragma once
// The log list file: one log per row of a CSV text, read one row at a time.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "mainform/model/saw_model.h"
#include "sawlog/log_list/csv_record_reader.h"
#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_rules/log_measure.h"

namespace brevlin {

// Reads a log list: a header row naming the columns, in any order and letter case, then one log
// per row (CSV as CsvRecordReader reads it):
//   name, diameter, length       required columns; an empty cell makes the row a LogRowError
//   board_thick, blade_thick, min_board_width, min_blade_height, cant_width
//                                optional; a missing column or an empty cell takes the current
//                                inputs' text
// Each cell is first given back as CsvField was given it (CsvCellText: the apostrophe put in
// front of a formula is taken off). Each row is read by ReadLogCells: cells are kept as the
// texts the input boxes would hold, and each input cell must be a number (the diameter above 0);
// the length is a whole number of feet from 1 to 40, read as the boxes read numbers, with the
// given decimal separator. A number written with a point, or with a comma in a file separated by
// semicolons or tabs, is first written with that separator (CellsInSeparator), so that a list
// written under any locale reads back. A row error keeps the row's cells where it has any.
// Header names are matched as ReadLogListColumns matches them. A first line "sep=;" (or another
// character) sets the separator; a header row that names the required columns only when split by
// semicolons or tabs sets that one; a header row that holds one of them but names no required
// columns either way is refused with a message that names it.
// Unknown columns are ignored, with one warning. A row with more cells than the header is a
// LogRowError when one of the extra cells is not empty; a row with fewer has empty cells for the
// missing ones; a row of empty cells is skipped.
//
// The text
//   name,diameter,length,cant_width
//   Oak 1,20,12,0
//   "Oak ""2""", 18.5 ,10,
//   ,16,8
// gives LogRow{2, "Oak 1", diameter "20", cantWidth "0", 12 feet}, then LogRow{3, "Oak \"2\"",
// diameter "18.5", cantWidth the current one, 10 feet}, then LogRowError{4, "The name is
// missing"}; the boxes it has no column for keep the current inputs' texts.
class LogListReader {
 public:
  // Reads the header row; in must outlive the reader. Throws LogListError for an empty input, a
  // header row that lacks a required column, names one twice or cannot be read, and for a
  // stream that fails to read.
  // A row without a units cell is in `listUnits` (the user's setting): in millimetres it is
  // converted to the same log in inches, as ReadLogCells converts a row that says "mm".
  LogListReader(std::istream& in, const SawInputs& currentInputs, char decimalSeparator,
                Units listUnits = Units::Inches);

  // The next log or row error, in file order, or nothing after the last. Throws LogListError
  // when the input breaks off (see CsvRecordReader) or holds no row after the header; the
  // entries given before stay valid, but the list as a whole is not read, and nothing more
  // follows.
  std::optional<LogListEntry> Next();

  // The text of the row the last Next() gave as it stands in the file, without its line break:
  // what a row error can be written back as.
  const std::string& LastSource() const { return lastSource_; }
  // The cells of that row as typed (numbers in the given separator, quarters as quarters), for a
  // table that shows the file's cells; empty for a row error, which carries its own.
  const LogCells& LastCells() const { return lastCells_; }
  // The header row's text as it stands in the file, or "" when its cells are not separated by
  // commas.
  const std::string& HeaderSource() const { return headerSource_; }

  // The header names a large_end column: the list may hold tapered logs.
  bool HasLargeEndColumn() const { return columns_.largeEnd.has_value(); }

  // Lines to show the user about the header (the unknown columns ignored).
  const std::vector<std::string>& Warnings() const { return warnings_; }
  // The columns the header row names.
  const LogListColumns& Columns() const { return columns_; }

 private:
  LogListEntry ReadRow(CsvRecord record);
  // The cells of the known columns, as read (a short row has empty ones).
  LogCells Cells(const std::vector<std::string>& cells) const;

  std::optional<LogListEntry> ReadNext();

  CsvRecordReader records_;
  std::string headerSource_;  // before columns_, which sets it
  LogListColumns columns_;
  SawInputs currentInputs_;
  char decimalSeparator_;
  Units listUnits_;
  std::vector<std::string> warnings_;
  std::string lastSource_;
  LogCells lastCells_;
  bool anyRow_ = false;
  bool finished_ = false;
};

}  // namespace brevlin
