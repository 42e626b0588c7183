// ParseFloatDefault on any bytes with any separator byte: it never throws, and it agrees with the
// grammar of number_grammar.h: a value when the grammar holds and the value is finite, the
// default otherwise. Input: the separator byte, then the text.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/number_grammar.h"
#include "utils/parse_float.h"

namespace brevlin::fuzz {
namespace {

// The extended range ends at about 1.19e4932: below 10^4932 a value is finite, from 10^4933 on it
// overflows; in between only the conversion itself can tell.
constexpr long long kSurelyFinite = 4932;
constexpr long long kSurelyOverflows = 4934;

// Two defaults that no text can give both times: a result that changes with the default is the
// default.
const Extended kDefaultA(-7.25L);
const Extended kDefaultB(3.5L);

void CheckOne(std::string_view text, char separator) {
  const Extended a = ParseFloatDefault(text, kDefaultA, separator);
  const Extended b = ParseFloatDefault(text, kDefaultB, separator);
  const bool tookDefault = !(a == b);
  if (!tookDefault)
    Require(std::isfinite(a.value()), "a parsed value is finite", text);
  if (tookDefault)
    Require(a == kDefaultA && b == kDefaultB, "the default comes back unchanged", text);

  const NumberReading reading = ReadNumber(TrimBlanks(text), separator);
  if (!reading.accepted) {
    Require(tookDefault, "text outside the grammar gives the default", text);
    return;
  }
  if (reading.ambiguous)
    return;  // a separator that doubles as a digit, sign or exponent letter: any reading will do

  if (reading.zero || reading.decimalExponent <= kSurelyFinite) {
    Require(!tookDefault, "a number in range is read", text);
  } else if (reading.decimalExponent >= kSurelyOverflows) {
    Require(tookDefault, "a number beyond the extended range gives the default", text);
    return;
  }
  if (tookDefault)
    return;

  const std::string& n = reading.normalised;
  long double expected = 0;
  const auto result = std::from_chars(n.data(), n.data() + n.size(), expected);
  Require(result.ptr == n.data() + n.size(), "from_chars reads the whole normalised text", n);
  if (result.ec == std::errc{}) {
    Require(a.value() == expected, "the value is the correctly rounded number", text);
    Require(std::signbit(a.value()) == std::signbit(expected), "the sign is kept", text);
  } else {
    // from_chars calls denormals out of range too; those are read, as tiny values.
    Require(reading.decimalExponent < 0 && std::fabs(a.value()) < LDBL_MIN,
            "only an underflow is out of from_chars' range", text);
  }
}

}  // namespace
}  // namespace brevlin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brevlin::fuzz::FuzzInput input(data, size);
  const char separator = static_cast<char>(input.Byte());
  brevlin::fuzz::CheckOne(input.Rest(), separator);
  return 0;
}
