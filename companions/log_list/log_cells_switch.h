#pragma once
// A row of the window's log list in the other units: the window's table holds its cells in the
// main window's units, and its files in inches unless a row says otherwise.

#include "companions/log_list/log_list_item.h"
#include "mainform/model/units.h"

namespace brevlin {

// The cells' measures in `to`: each input and the large end as a section, the length as a log's
// length (feet, or metres), a number converted exactly, a board thickness in quarters out of
// inches as its inches, any other text (empty, "abc") as typed, so that the row still says what
// is wrong with it. The name and the units cell are kept.
//   diameter "20", length "16", board "5/4" (Inches -> Millimetres) -> "508", "4.8768", "31.75"
LogCells SwitchedCells(LogCells cells, Units from, Units to, char decimalSeparator);

// The cells in inches as the main window's boxes read them: SwitchedCells, and a board thickness
// in quarters, which the boxes do not read, as its inches ("5/4" -> "1.25").
LogCells BoxCellsInInches(LogCells cells, Units from, char decimalSeparator);

// The same for a row of the table, in place; its result, if any, stays: it is the same log.
void SwitchItemUnits(LogListItem& item, Units from, Units to, char decimalSeparator);

}  // namespace brevlin
