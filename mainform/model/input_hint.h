#pragma once

#include <string>

#include "mainform/model/saw_inputs.h"
#include "mainform/model/units.h"

namespace brevlin {

// The values an input allows, as its messages say them: "above 0" or "0 or more".
const char* AllowedRange(const InputField& field);

// What a box holds, for its tooltip: its caption, its unit and the values it allows.
//   Diameter -> "Minimum Log Diameter in inches: above 0."
//   CantWidth -> "Cant width in inches: 0 or more."
// "" for InputBox::None. In millimetres: "Cant width in mm: 0 or more."
std::string InputHint(InputBox box, Units units = Units::Inches);

}  // namespace brevlin
