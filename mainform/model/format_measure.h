#pragma once

#include <string>

#include "mainform/model/units.h"
#include "utils/extended.h"

namespace brevlin {

// How measurements are written: the item index of the output-format radio group (0 decimal,
// anything else fractional), the decimal separator of the user's locale and the user's units.
struct MeasureFormat {
  int ItemIndex = 1;
  char DecimalSeparator = '.';
  Units LengthUnits = Units::Inches;
};

// One measurement in inches as text: "12.3" (decimal) or "12 1/4" (sixteenths); in millimetres
// to the tenth, "311.2" (decimal), or to the whole millimetre, "311" (fractional: there are no
// sixteenths to show), halves away from zero.
std::string FormatMeasure(Extended value, const MeasureFormat& format);

// Whether FormatMeasure(value, format) may throw. Only the fractional format can, for a value
// whose whole inches leave the 64-bit range; false guarantees it does not throw, true leaves it
// to FormatMeasure. For a plan that checks the results text without keeping it.
bool MeasureTextMayFail(Extended value, const MeasureFormat& format);

// Fixed notation with one decimal: 18 significant digits first, then halves away from zero.
// A negative value that rounds to zero loses its sign: DecimalText(-0.04, '.') == "0.0".
std::string DecimalText(Extended value, char DecimalSeparator);

}  // namespace brevlin
