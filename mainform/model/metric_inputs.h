#pragma once
// The inputs as a user of millimetres types them, and as the planner takes them: in inches, and
// the log's length in feet. The planner itself never sees a millimetre.

#include <array>
#include <optional>
#include <string>

#include "mainform/model/log_shape.h"
#include "mainform/model/saw_inputs.h"
#include "mainform/model/units.h"
#include "utils/extended.h"

namespace brevlin {

// A box's round metric value in millimetres: the start value of a metric user's box, and the
// value a text that is no number stands for, as the inch fallbacks do in inches.
struct MetricInputDefault {
  std::string SawInputs::*text;
  const char* millimetres;
};

inline constexpr std::array<MetricInputDefault, 6> kMetricInputDefaults = {{
    {&SawInputs::diameter, "600"},
    {&SawInputs::cantWidth, "300"},
    {&SawInputs::boardThick, "25"},
    {&SawInputs::bladeThick, "2"},
    {&SawInputs::minBoardWidth, "75"},
    {&SawInputs::minBladeHeight, "25"},
}};

// The boxes' metric start texts: "600", "300", "25", "2", "75" and "25".
SawInputs MetricStartInputs();

// The metric default of a box, in millimetres. Throws InputRefused for a member that is no
// input's.
Extended MetricInputDefaultOf(std::string SawInputs::*box);

// One box's text in millimetres as the inch text the planner reads, as InchInputsOf writes it.
std::string InchTextOf(std::string SawInputs::*box, const std::string& millimetres,
                       char decimalSeparator);

// The six texts in millimetres as inch texts the planner reads: each number divided by 25.4 and
// written to read back as exactly that value (with `decimalSeparator`); a text that is no number
// becomes its box's metric default. Never throws.
//   "609.6" -> "24"    "25,4" (',') -> "1"    "abc" (diameter) -> 600 / 25.4
SawInputs InchInputsOf(const SawInputs& millimetres, char decimalSeparator);

// The log's length in metres and large end in millimetres as the planner's feet and inches. A
// blank text stays blank and a text that is no number stays as typed, so that the plan refuses
// it as it refuses it in feet.
//   {"4.8768", "406.4"} -> {"16", "16"}
LogInputs FeetLogInputsOf(const LogInputs& metric, char decimalSeparator);

// The log length typed in metres, checked as the plan takes it (ParseMetricLogLength): nullopt
// when blank, else its feet; InputRefused names metres and the text as typed.
//   "4.2" -> 13.7795...    "0" throws "The log length must be a positive number of metres up to
//   304.8, not '0'"
std::optional<Extended> ParseMetresLogLength(const std::string& metres, char decimalSeparator);

// A box's text as the same value in the other units, for a switch of the unit setting: a number
// is written with the fewest decimals (up to six) whose text switches back to the value typed,
// else converted exactly and written shortest (with `decimalSeparator`), so that a value switched
// there and back is its typed text again; a text that is no number stays as typed, so that the
// box still says what is wrong with it.
//   ("24", Inches -> Millimetres, Section) -> "609.6"    ("4.8768", Millimetres -> Inches,
//   LogLength) -> "16"    ("abc", ...) -> "abc"    ("3", Millimetres -> Inches, LogLength)
//   switched back -> "3"
std::string SwitchedText(const std::string& text, Units from, Units to, Quantity quantity,
                         char decimalSeparator);

// A box's text for a switch of the unit setting, as the box shows it: SwitchedText, except that
// an inch or foot value whose exact text runs past five decimals (any whole millimetre but the
// multiples of 25.4) is rounded to the thousandth, 0.0254 mm, finer than the tenth of a
// millimetre the results show; five decimals keep every 1/32 in exact.
//   ("600", Millimetres -> Inches, Section) -> "23.622"    ("3.175", ...) -> "0.125"
//   ("4.2", Millimetres -> Inches, LogLength) -> "13.78"
std::string SwitchedBoxText(const std::string& text, Units from, Units to, Quantity quantity,
                            char decimalSeparator);

}  // namespace brevlin
