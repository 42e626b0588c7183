#include "mainform/model/units.h"

#include <algorithm>
#include <cctype>

namespace brevlin {

namespace {

struct QuantityUnits {
  const char* inchLabel;
  const char* metricLabel;
  long double metricPerHeld;
};

// In Quantity's order.
constexpr QuantityUnits kQuantities[] = {
    {"in", "mm", kMillimetresPerInch},
    {"ft", "m", kMetresPerFoot},
    {"bf", "m3", kCubicMetresPerBoardFoot},
    {"cu ft", "m3", kCubicMetresPerCubicFoot},
    {"$/bf", "$/m3", 1.0L / kCubicMetresPerBoardFoot},
    {"%", "%", 1.0L},
};

const QuantityUnits& UnitsOf(Quantity quantity) {
  return kQuantities[static_cast<int>(quantity)];
}

}  // namespace

const char* SectionUnitWord(Units units) {
  return units == Units::Millimetres ? "mm" : "inches";
}

const char* UnitsName(Units units) {
  return units == Units::Millimetres ? "mm" : "in";
}

std::optional<Units> UnitsOfName(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (Units units : {Units::Inches, Units::Millimetres})
    if (lower == UnitsName(units))
      return units;
  return std::nullopt;
}

const char* QuantityLabel(Units units, Quantity quantity) {
  const QuantityUnits& q = UnitsOf(quantity);
  return units == Units::Millimetres ? q.metricLabel : q.inchLabel;
}

Extended ShownPerHeld(Units units, Quantity quantity) {
  return Extended(units == Units::Millimetres ? UnitsOf(quantity).metricPerHeld : 1.0L);
}

Extended ToShown(Units units, Quantity quantity, Extended held) {
  return held * ShownPerHeld(units, quantity);
}

Extended ToHeld(Units units, Quantity quantity, Extended shown) {
  return shown / ShownPerHeld(units, quantity);
}

}  // namespace brevlin
