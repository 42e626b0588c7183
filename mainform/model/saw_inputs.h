#pragma once
// The six inputs of a log: their texts, their values, and the one table of what each output
// calls them.

#include <array>
#include <cstddef>
#include <string>

#include "utils/extended.h"

namespace brevlin {

// The texts of the six input boxes, exactly as typed; each starts as the window shows it.
struct SawInputs {
  std::string diameter = "20";
  std::string cantWidth = "12";
  std::string boardThick = "1.0";
  std::string bladeThick = "0.00";
  std::string minBoardWidth = "3.0";
  std::string minBladeHeight = "1.0";

  bool operator==(const SawInputs&) const = default;
};

// The six inputs as numbers (ParseInputs).
struct InputValues {
  Extended Diameter;
  Extended CantWidth;
  Extended BoardThick;
  Extended BladeThick;
  Extended MinBoardWidth;
  Extended MinBladeHeight;
};

// The input box an error's likely cause lies in.
enum class InputBox {
  None,
  Diameter,
  CantWidth,
  BoardThick,
  BladeThick,
  MinBoardWidth,
  MinBladeHeight
};

// One input as every part of the program names it.
struct InputField {
  InputBox box;
  std::string SawInputs::*text;
  Extended InputValues::*value;
  long double fallback;     // the value of a text that is no number
  const char* caseKey;      // its key in the case file
  const char* caseDefault;  // what a load puts in the box when the case lacks the key
  int caseOrder;            // its place among the keys a save writes, from 0
  const char* column;       // its log list column and JSON key
  const char* option;       // brevlin-plan's option
  const char* caption;      // the window's name for its box, as a message quotes it
  const char* name;         // its plain name on a sheet or in a table
  bool zeroAllowed;         // the least value a log or saw has is 0 (else: above 0)
  const char* meaning;      // what no value out of range is: "no log's diameter"
};

inline constexpr std::array<InputField, 6> kInputFields = {{
    {InputBox::Diameter, &SawInputs::diameter, &InputValues::Diameter, 24, "Diameter", "20", 0,
     "diameter", "--diameter", "Minimum Log Diameter", "Diameter", false, "no log's diameter"},
    {InputBox::BoardThick, &SawInputs::boardThick, &InputValues::BoardThick, 1, "BoardThick", "1",
     2, "board_thick", "--board-thick", "Board Thickness", "Board thickness", false,
     "no board's thickness"},
    {InputBox::BladeThick, &SawInputs::bladeThick, &InputValues::BladeThick, 0.045L, "BladeThick",
     "0", 1, "blade_thick", "--blade-thick", "Blade Thickness", "Blade thickness", true,
     "no blade's thickness"},
    {InputBox::MinBoardWidth, &SawInputs::minBoardWidth, &InputValues::MinBoardWidth, 3,
     "MinBoardWidth", "0", 3, "min_board_width", "--min-board-width", "Minimum board width",
     "Min board width", true, "no board's width"},
    {InputBox::MinBladeHeight, &SawInputs::minBladeHeight, &InputValues::MinBladeHeight, 1,
     "MinBladeHeight", "1.0", 4, "min_blade_height", "--min-blade-height",
     "Minimum blade above bed", "Min blade height", true, "no height above the bed"},
    {InputBox::CantWidth, &SawInputs::cantWidth, &InputValues::CantWidth, 12, "CantWidth", "12", 5,
     "cant_width", "--cant-width", "Cant width", "Cant width", true, "no cant's width"},
}};

// The field of a box; null for InputBox::None.
const InputField* FieldOf(InputBox box);

}  // namespace brevlin
