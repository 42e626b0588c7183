#include "mainform/model/units.h"

#include <algorithm>
#include <cctype>

namespace brevlin {

namespace {

struct QuantityUnits {
  const char* inchLabel;
  const char* metricLabel;
  ExactRatio metricPerHeld;
};

// In Quantity's order.
constexpr QuantityUnits kQuantities[] = {
    {"in", "mm", kMillimetresPerInchRatio},
    {"ft", "m", kMetresPerFootRatio},
    {"bf", "m3", kCubicMetresPerBoardFootRatio},
    {"cu ft", "m3", kCubicMetresPerCubicFootRatio},
    {"$/bf",
     "$/m3",
     {kCubicMetresPerBoardFootRatio.denominator, kCubicMetresPerBoardFootRatio.numerator}},
    {"%", "%", {1.0L, 1.0L}},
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
  if (units != Units::Millimetres)
    return Extended(1);
  const ExactRatio& r = UnitsOf(quantity).metricPerHeld;
  return Extended(r.numerator) / Extended(r.denominator);
}

Extended ToShown(Units units, Quantity quantity, Extended held) {
  if (units != Units::Millimetres)
    return held;
  const ExactRatio& r = UnitsOf(quantity).metricPerHeld;
  return held * Extended(r.numerator) / Extended(r.denominator);
}

Extended ToHeld(Units units, Quantity quantity, Extended shown) {
  if (units != Units::Millimetres)
    return shown;
  const ExactRatio& r = UnitsOf(quantity).metricPerHeld;
  return shown * Extended(r.denominator) / Extended(r.numerator);
}

}  // namespace brevlin
