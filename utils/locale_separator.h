#pragma once

namespace brevlin {

// The decimal separator of the user's LC_NUMERIC (from the environment), '.' when the locale is
// unknown or its separator is not one character. Leaves the process locale alone.
char LocaleDecimalSeparator();

}  // namespace brevlin
