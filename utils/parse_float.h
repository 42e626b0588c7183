#pragma once

#include <optional>
#include <string_view>

#include "utils/extended.h"

namespace brevlin {

// The number a text box holds, or Default when the text is not a number.
//
// Blanks and control characters (codes up to 32) are trimmed from both ends; what is left must be
// an optional sign, decimal digits with at most one DecimalSeparator, and an optional exponent
// ("E" or "e", optionally signed). Nothing else is accepted: no other separator, no grouping, no
// inner blanks, no hexadecimal, no words such as "inf". A value beyond the extended range fails.
// Never throws and never reads the process locale.
//   ParseFloatDefault(" 2.5 ", 1, '.') == 2.5     ParseFloatDefault("2,5", 1, '.') == 1
Extended ParseFloatDefault(std::string_view Text, Extended Default, char DecimalSeparator);

// The same conversion, telling a text that is not a number (nullopt) from one that is.
std::optional<Extended> ParseFloat(std::string_view Text, char DecimalSeparator);

}  // namespace brevlin
