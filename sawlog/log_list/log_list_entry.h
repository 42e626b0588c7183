#pragma once
// One row of a log list: a log to plan, or a row error; and the cells of a row as texts.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mainform/model/log_shape.h"
#include "mainform/model/saw_model.h"
#include "mainform/model/units.h"
#include "sawlog/sizes/sold_sizes.h"

namespace brevlin {

// A row as the texts of its cells, by column, as typed: what the window's table edits, and what
// a row error keeps of its row.
struct LogCells {
  std::string name;
  std::string length;
  SawInputs inputs{"", "", "", "", "", ""};  // the diameter and the optional cells; "": none
  std::string largeEnd;                      // "": none, a cylinder
  std::string units;          // the units cell: "in", "mm" or none (""), which is inches
  std::string sawFor = {};    // the sold thickness sawn for, "4/4" or "2"; "": the run's
  std::string species = {};   // a species key; "": the run's
  std::string moisture = {};  // percent; "": the run's
};

// One log to plan.
struct LogRow {
  std::int64_t line = 0;  // the line of the file its row starts on; the file's first line is 1
  std::string name;
  SawInputs inputs;  // the cells, trimmed, as box texts; an empty cell or a missing column: the
                     // current inputs' text
  // Whole feet, kShortestLogFeet to kLongestLogFeet; 0 for a length in metres that comes to no
  // whole number of feet, which only a list read in millimetres takes.
  int lengthFeet = 0;
  std::string largeEnd;                                   // inches, trimmed; "": a cylinder
  std::optional<WrittenThickness> sawFor = std::nullopt;  // nullopt: the run's product, if any
  std::string species = {};                               // trimmed; "": the run's
  std::optional<Extended> moisture = std::nullopt;        // 0 to 30; nullopt: the run's
  // A row in millimetres: its length as typed, in metres, which a list planned in millimetres
  // plans as it is (LengthRule::FromMetres); nullopt for a row in inches.
  std::optional<Extended> lengthMetres = std::nullopt;
};

// The cells a row error is about, so that a table can mark them.
struct LogCellFaults {
  bool name = false;
  bool length = false;
  bool largeEnd = false;
  bool sawFor = false;
  bool moisture = false;
  std::vector<std::string SawInputs::*> inputs;  // the input cells, by their box

  bool Input(std::string SawInputs::*box) const {
    return std::find(inputs.begin(), inputs.end(), box) != inputs.end();
  }
};

// A row that is no log: the text says why (without the line).
struct LogRowError {
  std::int64_t line = 0;
  std::string text;
  std::optional<LogCells> cells = std::nullopt;  // the row's cells, where they could be read
  LogCellFaults faults = {};                     // none where the row could not be read as cells
};

using LogListEntry = std::variant<LogRow, LogRowError>;

// The row as a log. Each cell is trimmed as the input boxes trim their text; the name, the
// diameter and the length must be there, every other empty cell takes the current inputs'
// text, and the length is read by ParseYieldLength with the decimal separator. Every input cell
// that is not empty must be a number as ParseFloat reads it with the decimal separator (where a
// box would silently take its default), and the diameter a number above 0; the board thickness
// may be quarters ("5/4"), which the row's box text holds as inches ("1.25"). Otherwise a
// LogRowError with every problem of the row, joined by "; ", the cells as given and the cells at
// fault:
//   {"Oak", "12", diameter "20"}    -> LogRow{line, "Oak", diameter "20", the rest current, 12}
//   {"", "5x", diameter ""}         -> LogRowError{line, "The name is missing; The diameter is
//                                      missing; The log length must be a whole number of feet
//                                      from 1 to 40, not \"5x\""}
//   {"Ash", "8", diameter "20in"} -> LogRowError{line, "The diameter cell is not a number:
//                                      \"20in\""}
// A large end, where given, is read with the length by LogShape's rule against the diameter.
// The units cell, where there is one, must be empty (the list's units, `listUnits`), "in" or
// "mm" (any letter case): a row in millimetres, its length in metres, is converted to the same
// log in inches (CellsInInches), its error keeping the cells as typed. Its length is kept in
// metres; in a list in inches it must also come to whole feet (MetresAsWholeFeet), as the inch
// rules scale a log, while a list in millimetres (`listUnits`, the user's setting) takes any
// length the plan takes in metres (ParseMetresLogLength), lengthFeet 0 where it is no whole
// number of feet:
//   list in mm, length "4.2" -> lengthMetres 4.2, lengthFeet 0; "4.8768" -> 4.8768, 16. A saw_for
// cell must be a thickness (ReadWrittenThickness: "4/4", "2") and a moisture cell a percent from 0
// to 30; whether the tables name them is the caller's.
LogListEntry ReadLogCells(std::int64_t line, const LogCells& cells, const SawInputs& currentInputs,
                          char decimalSeparator, Units listUnits = Units::Inches);

// The log's length and large end as a list in `listUnits` plans them: in millimetres a row in
// metres at its metres' feet (FeetTextOfMetres), read by PlannedLengthRule; otherwise its whole
// feet.
LogInputs PlannedLogInputs(const LogRow& row, Units listUnits, char decimalSeparator);
// How a list in `listUnits` has its lengths read: from metres in millimetres, else whole feet.
LengthRule PlannedLengthRule(Units listUnits);

}  // namespace brevlin
