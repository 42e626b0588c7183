#include "fuzz/measure_grammar.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace brevlin::fuzz {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A positive integer without leading zeros (or "0" when zeroAllowed) at the front of text.
std::optional<std::uint64_t> TakeNumber(std::string_view& text, bool zeroAllowed) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n]))
    ++n;
  if (n == 0 || (text[0] == '0' && !(zeroAllowed && n == 1)))
    return std::nullopt;
  std::uint64_t value = 0;
  const auto r = std::from_chars(text.data(), text.data() + n, value);
  if (r.ec != std::errc{})
    return std::nullopt;
  text.remove_prefix(n);
  return value;
}

bool TakeFraction(std::string_view& text, FractionParts& f) {
  const auto num = TakeNumber(text, false);
  if (!num || text.empty() || text[0] != '/')
    return false;
  text.remove_prefix(1);
  const auto den = TakeNumber(text, false);
  if (!den || *num >= *den || *den > INT64_MAX)
    return false;
  f.numerator = static_cast<std::int64_t>(*num);
  f.denominator = static_cast<std::int64_t>(*den);
  return true;
}

}  // namespace

std::optional<FractionParts> ReadFractionText(std::string_view text, int blanks,
                                              bool signedFraction) {
  FractionParts f;
  if (text == "0")
    return f;
  if (!text.empty() && text[0] == '-') {
    f.negative = true;
    text.remove_prefix(1);
  }
  if (text.find('/') != std::string_view::npos && text.find(' ') == std::string_view::npos) {
    if (f.negative && !signedFraction)
      return std::nullopt;
    if (!TakeFraction(text, f) || !text.empty())
      return std::nullopt;
    return f;
  }
  const auto whole = TakeNumber(text, false);
  if (!whole)
    return std::nullopt;
  f.whole = *whole;
  if (text.empty())
    return f;
  if (text.substr(0, blanks) != std::string(blanks, ' '))
    return std::nullopt;
  text.remove_prefix(blanks);
  if (!TakeFraction(text, f) || !text.empty())
    return std::nullopt;
  return f;
}

std::string ExpectedDecimalText(long double value, char separator) {
  // "d.ddddddddddddddddde+X": 18 significant digits, rounded by printf.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  std::string digits18;
  digits18 += buffer[0];
  digits18.append(buffer + 2, 17);
  const int exponent = std::atoi(buffer + 20);
  auto digitAt = [&](int power) {  // the digit of 10^power
    const int index = exponent - power;
    return index >= 0 && index < 18 ? digits18[index] : '0';
  };

  std::string text;  // every digit down to tenths
  for (int power = exponent > 0 ? exponent : 0; power >= -1; --power)
    text += digitAt(power);
  if (digitAt(-2) >= '5') {
    std::size_t i = text.size();
    while (i > 0 && text[i - 1] == '9')
      text[--i] = '0';
    if (i == 0)
      text.insert(text.begin(), '1');
    else
      ++text[i - 1];
  }
  const bool zero = text.find_first_not_of('0') == std::string::npos;
  text.insert(text.end() - 1, separator);
  return (value < 0 && !zero ? "-" : "") + text;
}

bool IsDecimalText(std::string_view text, char separator) {
  if (text.size() < 3 || text[text.size() - 2] != separator || !IsDigit(text.back()))
    return false;
  const bool negative = text[0] == '-';
  std::string_view whole = text.substr(negative ? 1 : 0, text.size() - 2 - (negative ? 1 : 0));
  if (whole.empty() || (whole[0] == '0' && whole.size() > 1))
    return false;
  for (char c : whole)
    if (!IsDigit(c))
      return false;
  return !(negative && whole == "0" && text.back() == '0');
}

}  // namespace brevlin::fuzz
