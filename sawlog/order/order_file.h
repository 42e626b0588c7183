#pragma once
// The order file: one order line per row of a CSV text with a header row.

#include <istream>
#include <string>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/log_list/input_file.h"
#include "sawlog/order/order_line.h"

namespace brevlin {

// The columns, named in the header row in any order and letter case:
//   thickness       inches, above 0, or quarters ("5/4": 1.25 inches)
//   least_width     inches, 0 or more: the narrowest board that fills the line
//   length          whole feet, 1 to 40
//   pieces          a whole number from 1            } one of the two on each row; the header
//   board_feet      above 0                          } may name both
//   price_per_piece, price_per_board_foot            optional, 0 or more; at most one a row
//   units           optional: "in" or "mm" (any letter case); an empty cell or none: `units`
// A line in millimetres has its thickness and least width in millimetres (no quarters) and its
// length in metres, which must come to whole feet (MetresAsWholeFeet); it is held converted to
// inches and feet, never misread. The columns that name their unit (board_feet and
// price_per_board_foot) keep it in either units.
// The cells are separated by commas, or by what a first line "sep=;" names, or by semicolons or
// tabs where only so the header names the columns above.
// Numbers are read as the input boxes read them, written with a point or with
// `decimalSeparator` (and with a comma too where the cells are separated by semicolons or tabs),
// so that an order written under any locale reads back under any other. Rows of empty cells
// are skipped; unknown columns are ignored with a warning. Every bad row is named in one
// OrderError, "Line 3: the thickness must be a number above 0, not \"x\"", one a line.
// Throws OrderError for an empty text, a header without thickness, least_width, length and
// pieces or board_feet, a column named twice, bad rows, no row, or a text that breaks off.
Order ReadOrder(std::istream& in, char decimalSeparator, Units units = Units::Inches);

// True when the header row's cells name thickness, least_width, length and pieces or
// board_feet, each once.
bool NamesOrderColumns(const std::vector<std::string>& header);

// The same for the text of an order as typed in a table (OrderTableText): its numbers are read
// only with `decimalSeparator`, as the input boxes take them, so that a table shows them alike.
Order ReadTypedOrder(std::istream& in, char decimalSeparator);

// The order file at path ("-": standard input is the caller's), opened as InputFile opens it:
// a named FIFO, a device, a socket or a folder is refused at once, a pipe as `pipes` says. Every
// error names the file: "Cannot open the order \"PATH\": ...", "PATH: Line 3: ...".
Order ReadOrderFile(const std::string& path, char decimalSeparator, InputPipes pipes,
                    Units units = Units::Inches);

}  // namespace brevlin
