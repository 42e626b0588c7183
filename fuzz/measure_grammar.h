#pragma once
// What well-formed measurement text looks like, checked apart from the code that writes it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevlin::fuzz {

// A whole number and a fraction as written: "-3", "11/16", "13 11/16", "2  3/4".
struct FractionParts {
  bool negative = false;
  std::uint64_t whole = 0;  // the magnitude: "-9223372036854775808" fits
  std::int64_t SignedWhole() const {
    return static_cast<std::int64_t>(negative ? 0 - whole : whole);
  }
  std::int64_t numerator = 0;  // 0 when no fraction is written
  std::int64_t denominator = 1;
};

// Reads "0", an integer without leading zeros, "n/d", or "W" + blanks + "n/d" with 0 < n < d, the
// whole number never "-0"; blanks is the number of spaces between whole and fraction. A leading
// "-" is allowed before a whole number only, unless signedFraction (then "-n/d" too).
std::optional<FractionParts> ReadFractionText(std::string_view text, int blanks,
                                              bool signedFraction);

// The decimal text of a value, computed from printf's 18 significant digits: one decimal,
// halves away from zero, no "-" on a text of zero.
std::string ExpectedDecimalText(long double value, char separator);

// Decimal text as written: an optional "-", an integer without leading zeros, the separator,
// one digit; never a negative zero.
bool IsDecimalText(std::string_view text, char separator);

}  // namespace brevlin::fuzz
