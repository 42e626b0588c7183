#pragma once

#include <string>

#include "mainform/model/error_cause.h"
#include "mainform/model/saw_model.h"
#include "mainform/model/units.h"

namespace brevlin {

// The caption a message uses for an input box ("Minimum Log Diameter", "Cant width", ...);
// "" for InputBox::None.
const char* InputLabel(InputBox box);

// The text of `box` in `inputs`.
const std::string& InputText(const SawInputs& inputs, InputBox box);

// What a box's text gives the planner when it is not a plain value in the box's range.
//   NoNumber:   the text converts to nothing, so the box's default is planned
//   OutOfRange: a number no log or saw has (a diameter or board thickness of 0 or less, a
//               negative cant width, blade thickness, board width or blade height); it is
//               planned as it stands
struct InputCheck {
  enum Kind { Fine, NoNumber, OutOfRange };
  Kind kind = Fine;
  std::string note;  // for the box's tooltip: what is wrong and which value is used; "" if Fine
};

// Checks one box's text as the planner reads it (ParseInputs) with `decimalSeparator`.
//   DepthEdt "-5"                  -> OutOfRange, "-5 is no log's diameter (it must be above 0):
//                                     -5 is used as it stands."
//   ThickEdt "0.25" with ','       -> NoNumber, "\"0.25\" is no number (the decimal separator is
//                                     ','): the default 1 is used."
//   BladeEdt ""                    -> NoNumber, "The box is empty: the default 0,045 is used."
//                                     (with ',')
// With the texts in millimetres, the default a NoNumber note names is the box's metric one
// (ThickEdt "x" -> "... the default 25 is used.").
InputCheck CheckInput(const SawInputs& inputs, InputBox box, char decimalSeparator,
                      Units units = Units::Inches);

}  // namespace brevlin
