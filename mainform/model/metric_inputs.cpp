#include "mainform/model/metric_inputs.h"

#include <optional>

#include "mainform/model/units.h"
#include "utils/errors.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"
#include "utils/trimmed.h"

namespace brevlin {

namespace {

// The held value written so that it reads back exactly.
std::string HeldText(Units units, Quantity quantity, Extended shown, char decimalSeparator) {
  return ShortestNumberText(ToHeld(units, quantity, shown), decimalSeparator);
}

// A typed number in the user's units as the held unit's text; a text that is no number as it was.
std::string HeldTextOrTyped(const std::string& typed, Quantity quantity, char decimalSeparator) {
  const std::optional<Extended> shown = ParseFloat(typed, decimalSeparator);
  return shown ? HeldText(Units::Millimetres, quantity, *shown, decimalSeparator) : typed;
}

// A shortest number text with more than five decimals, or in exponent form.
bool RunsPastExactDecimals(const std::string& text, char decimalSeparator) {
  constexpr std::size_t kExactDecimals = 5;
  if (text.find_first_of("eE") != std::string::npos)
    return true;
  const std::size_t point = text.find(decimalSeparator);
  return point != std::string::npos && text.size() - point - 1 > kExactDecimals;
}

}  // namespace

SawInputs MetricStartInputs() {
  SawInputs inputs;
  for (const MetricInputDefault& d : kMetricInputDefaults)
    inputs.*d.text = d.millimetres;
  return inputs;
}

Extended MetricInputDefaultOf(std::string SawInputs::*box) {
  for (const MetricInputDefault& d : kMetricInputDefaults)
    if (d.text == box)
      return *ParseFloat(d.millimetres, '.');
  throw InputRefused("No input box has this text");
}

std::string InchTextOf(std::string SawInputs::*box, const std::string& millimetres,
                       char decimalSeparator) {
  const Extended shown =
      ParseFloatDefault(millimetres, MetricInputDefaultOf(box), decimalSeparator);
  return HeldText(Units::Millimetres, Quantity::Section, shown, decimalSeparator);
}

SawInputs InchInputsOf(const SawInputs& millimetres, char decimalSeparator) {
  SawInputs inches;
  for (const MetricInputDefault& d : kMetricInputDefaults)
    inches.*d.text = InchTextOf(d.text, millimetres.*d.text, decimalSeparator);
  return inches;
}

namespace {

// The value switched, written exactly.
std::string ExactSwitchedText(Extended shown, Units from, Units to, Quantity quantity,
                              char decimalSeparator) {
  return ShortestNumberText(ToShown(to, quantity, ToHeld(from, quantity, shown)), decimalSeparator);
}

// The fewest decimals of `switched` (in `to`) whose text switches back to `shown`'s own text,
// if any: a value switched there and back is the value typed (3 m, not 2.9999999999999999998 m
// after a trip through feet). Past a trillion no decimal is worth trying, and the rounding to a
// millionth could overflow.
std::optional<std::string> RoundTripText(Extended shown, Extended switched, Units from, Units to,
                                         Quantity quantity, char decimalSeparator) {
  const Extended largest(1e12L);
  if (switched > largest || switched < -largest)
    return std::nullopt;
  const std::string typed = ShortestNumberText(shown, decimalSeparator);
  Extended scale(1);
  for (int decimals = 0; decimals <= 6; ++decimals, scale = scale * Extended(10)) {
    const Extended candidate = Extended::FromInt(RoundHalfEven64(switched * scale)) / scale;
    if (ExactSwitchedText(candidate, to, from, quantity, decimalSeparator) == typed)
      return ShortestNumberText(candidate, decimalSeparator);
  }
  return std::nullopt;
}

}  // namespace

std::string SwitchedText(const std::string& text, Units from, Units to, Quantity quantity,
                         char decimalSeparator) {
  const std::optional<Extended> shown = ParseFloat(text, decimalSeparator);
  if (!shown || from == to)
    return text;
  const Extended switched = ToShown(to, quantity, ToHeld(from, quantity, *shown));
  if (const std::optional<std::string> round =
          RoundTripText(*shown, switched, from, to, quantity, decimalSeparator))
    return *round;
  return ShortestNumberText(switched, decimalSeparator);
}

std::string SwitchedBoxText(const std::string& text, Units from, Units to, Quantity quantity,
                            char decimalSeparator) {
  const std::string exact = SwitchedText(text, from, to, quantity, decimalSeparator);
  const std::optional<Extended> shown = ParseFloat(text, decimalSeparator);
  if (!shown || from == to || to != Units::Inches)
    return exact;
  const Extended held = ToHeld(from, quantity, *shown);
  // Past a trillion inches no thousandth is worth rounding to, and the rounding could overflow.
  const Extended largest = Extended(1e12L);
  if (held > largest || held < -largest || !RunsPastExactDecimals(exact, decimalSeparator))
    return exact;
  const Extended thousandths = Extended(1000);
  const Extended rounded = Extended::FromInt(RoundHalfEven64(held * thousandths)) / thousandths;
  return ShortestNumberText(rounded, decimalSeparator);
}

std::optional<Extended> ParseMetresLogLength(const std::string& metres, char decimalSeparator) {
  try {
    return ParseMetricLogLength(FeetLogInputsOf({metres, ""}, decimalSeparator).length,
                                decimalSeparator);
  } catch (const Error&) {
    // A refused length, or one too large to convert (1e4000 m where long double is a double).
    const Extended longest =
        ToShown(Units::Millimetres, Quantity::LogLength, Extended::FromInt(kMaxLogLengthFeet));
    throw InputRefused("The log length must be a positive number of metres up to " +
                       ShortestNumberText(longest, decimalSeparator) + ", not '" +
                       std::string(TrimmedInputText(metres)) + "'");
  }
}

LogInputs FeetLogInputsOf(const LogInputs& metric, char decimalSeparator) {
  return {HeldTextOrTyped(metric.length, Quantity::LogLength, decimalSeparator),
          HeldTextOrTyped(metric.largeEnd, Quantity::Section, decimalSeparator)};
}

}  // namespace brevlin
