#pragma once
// Log list entries as short texts, so that tests compare whole lists in one expectation.

#include <string>
#include <variant>

#include "sawlog/log_list/log_list_reader.h"

namespace brevlin::test {

// "LINE NAME: diameter|board_thick|blade_thick|min_board_width|min_blade_height|cant_width FEETft"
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
  text += " " + std::to_string(row.lengthFeet) + "ft";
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
