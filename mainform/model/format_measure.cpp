#include "mainform/model/format_measure.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "fendrik/fraction_text.h"

namespace brevlin {

namespace {

constexpr int kSignificantDigits = 18;

// The magnitude rounded to 18 significant digits: value = 0.d1d2...d18 x 10^(exponent + 1).
struct Digits18 {
  char digits[kSignificantDigits];
  int exponent;  // power of ten of the first digit

  // The digit at the given power of ten (0 beyond the 18 digits).
  int At(int power) const {
    const int index = exponent - power;
    return (index >= 0 && index < kSignificantDigits) ? digits[index] - '0' : 0;
  }
};

Digits18 ToDigits18(long double magnitude) {
  char buffer[64];  // to_chars leaves room: the longest is 25 characters
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  // "d.ddddddddddddddddde+XXXX"
  Digits18 d{};
  d.digits[0] = buffer[0];
  for (int i = 1; i < kSignificantDigits; ++i)
    d.digits[i] = buffer[i + 1];
  *result.ptr = '\0';
  d.exponent = std::atoi(buffer + kSignificantDigits + 2);  // past "d", ".", 17 digits and "e"

  return d;
}

// The nearest whole number, halves away from zero; a value that rounds to zero loses its sign.
std::string WholeText(Extended value) {
  const bool negative = value < Extended(0);
  const Extended magnitude = negative ? -value : value;
  const std::int64_t whole = Trunc64(magnitude + Extended(0.5L));
  return (negative && whole != 0 ? "-" : "") + std::to_string(whole);
}

}  // namespace

std::string DecimalText(Extended value, char DecimalSeparator) {
  const bool negative = value < Extended(0);
  const Digits18 d = ToDigits18(std::fabs(value.value()));  // -0 too

  // Integer digits and one decimal, most significant first.
  std::string digits;
  for (int power = d.exponent > 0 ? d.exponent : 0; power >= -1; --power)
    digits += static_cast<char>('0' + d.At(power));
  if (d.At(-2) >= 5) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[i] == '9'; --i)
      digits[i] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = (negative && !zero) ? "-" : "";
  text.append(digits, 0, digits.size() - 1);
  text += DecimalSeparator;
  text += digits.back();
  return text;
}

bool MeasureTextMayFail(Extended value, const MeasureFormat& format) {
  // Decimal text is written for every finite value. A fraction's whole inches are truncated to
  // 64 bits and may carry one inch more: below 2^62 in magnitude both always fit. In millimetres
  // the value is first multiplied by 25.4, which only the top of the range can overflow, and the
  // whole millimetres obey the same 2^62.
  constexpr long double kSafeWhole = 4611686018427387904.0L;  // 2^62
  const long double magnitude = std::fabs(value.value());
  if (format.LengthUnits == Units::Millimetres) {
    const long double safe =
        format.ItemIndex == 0 ? std::numeric_limits<long double>::max() / 32 : kSafeWhole / 32;
    return !(magnitude < safe);
  }
  return format.ItemIndex != 0 && !(magnitude < kSafeWhole);
}

std::string FormatMeasure(Extended value, const MeasureFormat& format) {
  if (format.LengthUnits == Units::Millimetres) {
    const Extended millimetres = ToShown(Units::Millimetres, Quantity::Section, value);
    if (format.ItemIndex == 0)
      return DecimalText(millimetres, format.DecimalSeparator);
    return WholeText(millimetres);
  }
  if (format.ItemIndex == 0)
    return DecimalText(value, format.DecimalSeparator);
  return FractionText(value, 16, true);
}

}  // namespace brevlin
