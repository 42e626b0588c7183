#pragma once

#include <string>

#include "mainform/model/saw_inputs.h"

namespace brevlin {

// The values an input allows, as its messages say them: "above 0" or "0 or more".
const char* AllowedRange(const InputField& field);

// What a box holds, for its tooltip: its caption, its unit and the values it allows.
//   Diameter -> "Minimum Log Diameter in inches: above 0."
//   CantWidth -> "Cant width in inches: 0 or more."
// "" for InputBox::None.
std::string InputHint(InputBox box);

}  // namespace brevlin
