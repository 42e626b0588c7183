#pragma once

#include <string>

#include "mainform/model/saw_model.h"

namespace brevlin {

class Error;

// One plain line that names the box and the cause, for the line under the error's own text.
struct ErrorCause {
  InputBox box = InputBox::None;
  std::string text;  // empty when no cause is known
};

// The likely cause of `error`, raised while reading or planning the boxes' texts `inputs`
// (converted with `decimalSeparator`). Known causes, checked in the order the planner meets them:
//
//   error                     inputs                                        box
//   division by zero          diameter 0                                    Diameter
//   invalid operation         cant width negative and wider than the log    CantWidth
//   invalid operation         |minimum board width| > |diameter|            MinBoardWidth
//   division by zero,         board + blade thickness 0 or less             BoardThick
//     invalid operation, refusal
//   invalid operation         flat sawing with the blade height below 0     MinBladeHeight
//   overflow, invalid op.     a value too large (the largest one's box)     that box
//   too many boards           a board step under 1/16 inch, else the log    BoardThick or Diameter
//
// Anything else (a file error, an error these inputs do not explain) gives no cause.
//   diameter "20", minimum board width "30", InvalidOperation
//     -> MinBoardWidth, "Check \"Minimum board width\": it is wider than the log's diameter."
ErrorCause LikelyCause(const SawInputs& inputs, char decimalSeparator, const Error& error);
// The same for the values the texts convert to.
ErrorCause LikelyCause(const InputValues& values, const Error& error);

}  // namespace brevlin
