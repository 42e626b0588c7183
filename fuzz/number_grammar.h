#pragma once
// The grammar of a number in an input box, written apart from the parser it checks:
//   [sign] (digits [sep [digits]] | sep digits) [("e" | "E") [sign] digits]
// as a small nondeterministic automaton, so that a separator that is also a digit, a sign or an
// exponent letter is handled too: such a text is accepted when any reading of it is.

#include <string>
#include <string_view>

namespace brevlin::fuzz {

struct NumberReading {
  bool accepted = false;
  // The separator is a digit, a sign or an exponent letter: more than one reading may exist, and
  // no single value is implied.
  bool ambiguous = false;
  // When accepted and not ambiguous: the same number for std::from_chars ("." separator, no "+").
  std::string normalised;
  // When accepted: the value lies in [10^(decimalExponent - 1), 10^decimalExponent), or is zero
  // (zero true). Saturates for absurd exponents.
  long long decimalExponent = 0;
  bool zero = false;
};

// The trimming of the input box: bytes of code 32 or less, from both ends.
std::string_view TrimBlanks(std::string_view text);

// Reads a trimmed text with the given decimal separator.
NumberReading ReadNumber(std::string_view text, char separator);

}  // namespace brevlin::fuzz
