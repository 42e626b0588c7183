#pragma once
// Lumber thicknesses in quarters of an inch, as hardwood is sold and priced: "4/4" is 1 inch,
// "5/4" 1.25, "8/4" 2.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "utils/extended.h"

namespace brevlin {

// The most quarters a thickness is written in: 64/4, a 16-inch timber.
inline constexpr std::int32_t kMostQuarters = 64;

// The inches of a quarters text "n/4", n a whole number from 1 to kMostQuarters written in
// decimal digits without a sign, blanks and control characters trimmed from both ends; nothing for
// any other text (" 5/4 " -> 1.25; "0/4", "65/4", "4/3", "1.5/4", "+4/4" -> nothing).
std::optional<Extended> QuartersInches(std::string_view text);

// "n/4" for a whole number of quarters from 1 to kMostQuarters (1.25 -> "5/4"); nothing otherwise.
std::optional<std::string> QuartersText(Extended inches);

// A thickness cell of a file: a number as ParseFloat reads it with the decimal separator, or
// quarters; nothing when it is neither.
std::optional<Extended> ParseThickness(std::string_view text, char decimalSeparator);

}  // namespace brevlin
