#include "sawlog/order_solver/order_units.h"

#include "utils/number_text.h"

namespace brevlin {

namespace {

// Ten-thousandths hold every foot in metres exactly and a millimetre typed to the tenth, while
// they drop what the trip through inches leaves below the last digit typed.
Extended TenThousandths(Extended value) {
  const Extended scale(10000);
  return Extended(static_cast<long double>(RoundHalfEven64(value * scale))) / scale;
}

std::string TenThousandthsText(Extended value, char separator) {
  return ShortestNumberText(TenThousandths(value), separator);
}

}  // namespace

Extended OrderSectionShown(Units units, Extended inches) {
  if (units == Units::Inches)
    return inches;
  return TenThousandths(ToShown(units, Quantity::Section, inches));
}

std::string OrderSectionText(Units units, Extended inches, char separator) {
  if (units == Units::Inches)
    return ShortestNumberText(inches, separator);
  return TenThousandthsText(ToShown(units, Quantity::Section, inches), separator);
}

std::string OrderLengthText(Units units, int feet, char separator) {
  if (units == Units::Inches)
    return std::to_string(feet);
  return TenThousandthsText(ToShown(units, Quantity::LogLength, Extended(feet)), separator);
}

Extended OrderVolumeShown(Units units, Extended boardFeet) {
  return ToShown(units, Quantity::LumberVolume, boardFeet);
}

const char* OrderVolumeWords(Units units) {
  return units == Units::Millimetres ? "m3" : "board feet";
}

}  // namespace brevlin
