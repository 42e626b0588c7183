#pragma once
// An order's measures in the units its outputs are written in. The order and its plan are held in
// inches, feet and board feet; in millimetres a board's section is shown in millimetres, a length
// in metres and a volume in cubic metres. Pieces and money are the same in both, and a line
// counted in board feet keeps that unit, as its file's column names it.

#include <string>

#include "mainform/model/units.h"
#include "utils/extended.h"

namespace brevlin {

// A thickness or width held in inches in the shown unit: inches as held, or millimetres to a
// ten-thousandth (which drops what the trip through inches leaves below the digits typed).
Extended OrderSectionShown(Units units, Extended inches);

// A thickness or width held in inches, as shown: "2" or "50.8" (to a ten-thousandth, the
// shortest text that reads back as it, with `decimalSeparator`).
std::string OrderSectionText(Units units, Extended inches, char decimalSeparator = '.');

// A board length of whole feet as shown: "12" or "3.6576" (the metres are exact).
std::string OrderLengthText(Units units, int feet, char decimalSeparator = '.');

// A volume held in board feet in the shown unit: board feet, or cubic metres.
Extended OrderVolumeShown(Units units, Extended boardFeet);

// The volume's unit in words: "board feet" or "m3".
const char* OrderVolumeWords(Units units);

}  // namespace brevlin
