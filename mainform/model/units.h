#pragma once
// The units a user works in: inches (and feet, board feet) or millimetres (and metres, cubic
// metres). The planner always works in inches; a length, volume or price crosses between the two
// only through these factors, at the file readers, the log rules and the outputs.

#include <optional>
#include <string>
#include <string_view>

#include "utils/extended.h"

namespace brevlin {

enum class Units { Inches, Millimetres };

// What a number measures. Each is held in the first of its two units and shown in the user's.
enum class Quantity {
  Section,         // a board's, the cant's or a diameter's measure: in / mm
  LogLength,       // ft / m
  LumberVolume,    // board feet / m3
  LogVolume,       // cubic feet / m3
  PricePerVolume,  // money a board foot / a cubic metre
  Percent,         // % in both
};

// A factor as the ratio of two whole numbers, each exact in a double: multiplying by the
// numerator and then dividing by the denominator rounds once, so 24 in is 609.6 mm to the last
// digit also where long double has only a double's precision (as under valgrind).
struct ExactRatio {
  long double numerator;
  long double denominator;
  constexpr long double Value() const { return numerator / denominator; }
};

// The exact factors: an inch is 25.4 mm, a foot 0.3048 m, a board foot 144 cubic inches
// (0.002359737216 m3), a cubic foot 0.028316846592 m3.
inline constexpr ExactRatio kMillimetresPerInchRatio{254.0L, 10.0L};
inline constexpr ExactRatio kMetresPerFootRatio{3048.0L, 10000.0L};
inline constexpr ExactRatio kCubicMetresPerBoardFootRatio{2359737216.0L, 1e12L};
inline constexpr ExactRatio kCubicMetresPerCubicFootRatio{28316846592.0L, 1e12L};
inline constexpr long double kMillimetresPerInch = kMillimetresPerInchRatio.Value();
inline constexpr long double kMetresPerFoot = kMetresPerFootRatio.Value();
inline constexpr long double kCubicMetresPerBoardFoot = kCubicMetresPerBoardFootRatio.Value();
inline constexpr long double kCubicMetresPerCubicFoot = kCubicMetresPerCubicFootRatio.Value();

// The name of units in files and options: "in" or "mm".
const char* UnitsName(Units units);
// The units of a name ("in", "mm", any letter case); nullopt for any other text.
std::optional<Units> UnitsOfName(std::string_view name);

// The quantity's unit as the user reads it: "in", "ft", "bf", "cu ft", "$/bf", "%" or "mm", "m",
// "m3", "m3", "$/m3", "%".
const char* QuantityLabel(Units units, Quantity quantity);

// The section unit's word, as captions and tooltips name it: "inches" or "mm"; the log
// length's: "ft" or "m".
const char* SectionUnitWord(Units units);

// How many of the shown unit one held unit is: 25.4 for a section in millimetres, 1 in inches.
Extended ShownPerHeld(Units units, Quantity quantity);

// A held value (inches, feet, board feet ...) in the user's units, and back.
//   ToShown(Millimetres, Section, 1) == 25.4     ToHeld(Millimetres, LogLength, 0.3048) == 1
Extended ToShown(Units units, Quantity quantity, Extended held);
Extended ToHeld(Units units, Quantity quantity, Extended shown);

}  // namespace brevlin
