#pragma once
// Numbers as the shortest text that reads back as them, whatever the locale.

#include <string>

#include "utils/extended.h"

namespace brevlin {

// The shortest text that reads back as the same double: "0.95", "1e+19".
std::string DoubleText(Extended value);

// The shortest text that reads back as the same extended value, with `decimalSeparator`: the
// double's where that reads back as the value (as it does for every number typed with up to 15
// digits), else the extended value's own. "0.045" for 0.045L, where the extended value's own
// digits would run to "0.044999999999999998335" on a machine that keeps only a double's.
std::string ShortestNumberText(Extended value, char decimalSeparator = '.');

}  // namespace brevlin
