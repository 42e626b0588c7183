#include "utils/parse_float.h"

#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace brevlin {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the grammar and rewrites the text for a "C" locale conversion; false when refused.
bool NormaliseNumber(std::string_view text, char separator, std::string& out) {
  std::size_t i = 0;
  out.clear();
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    out += text[i++];
  int digits = 0;
  bool separatorSeen = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digits;
      out += c;
    } else if (c == separator && !separatorSeen) {
      separatorSeen = true;
      out += '.';
    } else {
      break;
    }
  }
  if (digits == 0)
    return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
      out += text[i++];
    int exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits)
      out += text[i];
    if (exponentDigits == 0)
      return false;
  }
  return i == text.size();
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

}  // namespace

Extended ParseFloatDefault(std::string_view Text, Extended Default, char DecimalSeparator) {
  return ParseFloat(Text, DecimalSeparator).value_or(Default);
}

std::optional<Extended> ParseFloat(std::string_view Text, char DecimalSeparator) {
  std::size_t first = 0, last = Text.size();
  while (first < last && static_cast<unsigned char>(Text[first]) <= 32)
    ++first;
  while (last > first && static_cast<unsigned char>(Text[last - 1]) <= 32)
    --last;

  std::string number;
  if (!NormaliseNumber(Text.substr(first, last - first), DecimalSeparator, number))
    return std::nullopt;
  const locale_t c = CLocale();
  if (c == locale_t{})
    return std::nullopt;
  const long double value = strtold_l(number.c_str(), nullptr, c);
  if (std::isinf(value) || std::isnan(value))
    return std::nullopt;
  return Extended(value);
}

}  // namespace brevlin
