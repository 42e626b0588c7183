#pragma once
// Log list entries as short texts, so that tests compare whole lists in one expectation.

#include <string>
#include <variant>

#include "sawlog/log_list/log_list_reader.h"
#include "utils/number_text.h"

namespace brevlin::test {

// "LINE NAME: diameter|board_thick|blade_thick|min_board_width|min_blade_height|cant_width FEETft"
// (METRESm for metres that are no whole feet)
// for a log (with " to LARGE_END" where it has one), "LINE! text" for a row error.
inline std::string EntryText(const LogListEntry& entry) {
  if (const auto* error = std::get_if<LogRowError>(&entry))
    return std::to_string(error->line) + "! " + error->text;
  const LogRow& row = std::get<LogRow>(entry);
  std::string text = std::to_string(row.line) + " " + row.name + ":";
  const char* separator = " ";
  for (const LogListColumnName& column : kInputColumns) {
    text += separator + row.inputs.*column.box;
    separator = "|";
  }
  // Metres that are no whole feet (a list in millimetres) are shown as metres.
  text += row.lengthFeet == 0 && row.lengthMetres
              ? " " + ShortestNumberText(*row.lengthMetres) + "m"
              : " " + std::to_string(row.lengthFeet) + "ft";
  return row.largeEnd.empty() ? text : text + " to " + row.largeEnd;
}

// What the tests pass as the current inputs: no text equal to SawInputs' start texts.
inline SawInputs TestCurrentInputs() {
  SawInputs inputs;
  inputs.diameter = "24";
  inputs.boardThick = "1.25";
  inputs.bladeThick = "0.125";
  inputs.minBoardWidth = "4";
  inputs.minBladeHeight = "2";
  inputs.cantWidth = "10";
  return inputs;
}

}  // namespace brevlin::test
