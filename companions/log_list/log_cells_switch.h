#pragma once
// A row of the window's log list in the other units: the window's table holds its cells in the
// main window's units, and its files in inches unless a row says otherwise.

#include "companions/log_list/log_list_item.h"
#include "mainform/model/units.h"

namespace brevlin {

// The cells' measures in `to`: each input and the large end as a section, the length as a log's
// length (feet, or metres), a number converted exactly, any other text (empty, "5/4", "abc") as
// typed, so that the row still says what is wrong with it. The name and the units cell are kept.
//   diameter "20", length "16" (Inches -> Millimetres) -> "508", "4.8768"
LogCells SwitchedCells(LogCells cells, Units from, Units to, char decimalSeparator);

// The same for a row of the table, in place; its result, if any, stays: it is the same log.
void SwitchItemUnits(LogListItem& item, Units from, Units to, char decimalSeparator);

}  // namespace brevlin
