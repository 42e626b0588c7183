#pragma once
// A log list row says its units (a units cell, or the list's units where it has none). A row in
// millimetres is converted to the inches and feet the planner reads, never read as inches.

#include <optional>
#include <string>
#include <string_view>

#include "mainform/model/units.h"
#include "sawlog/log_list/log_list_entry.h"

namespace brevlin {

// The units of a row: its units cell ("in" or "mm", any letter case, trimmed), or `listUnits`
// where the cell is empty; nullopt for a cell that names no units.
std::optional<Units> RowUnits(std::string_view unitsCell, Units listUnits);

// The input and large end cells of a row in millimetres as the inch texts the planner reads,
// each written to read back as the exact quotient by 25.4 (with `decimalSeparator`). A cell
// that is empty or no number stays as typed, to be told as the row's error. The length cell is
// not touched: MetresAsWholeFeet reads it.
//   diameter "508" -> "20"    large end "abc" -> "abc"
LogCells CellsInInches(LogCells cells, char decimalSeparator);

// A length typed in metres as the whole feet (1 to 40) a list's log is planned at: the metres
// must come to a whole number of feet (4.8768 m is 16 ft), as the log rules take a log's
// length. Throws InputRefused otherwise ("... (4.8768 m is 16 ft; this is 13.78 ft)"), to which
// the caller adds the text it refuses.
int MetresAsWholeFeet(const std::string& metres, char decimalSeparator);

// The same length as whole feet where it comes to them, else nullopt; never throws.
//   "4.8768" -> 16    "4.2" -> nullopt
std::optional<int> MetresWholeFeet(const std::string& metres, char decimalSeparator);

// The feet text a plan reads for a length in metres, reading back as their exact quotient by
// 0.3048 (with `decimalSeparator`).
std::string FeetTextOfMetres(Extended metres, char decimalSeparator);

// Why a large end in millimetres is refused, as LogShape refuses one in inches: "The large end
// must be a diameter from the small end's up to 25400 mm, not '480'".
std::string MetricLargeEndRefusal(std::string_view typed);

}  // namespace brevlin
