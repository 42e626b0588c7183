#include "fuzz/number_grammar.h"

#include <cstdint>

namespace brevlin::fuzz {

namespace {

enum State : unsigned {
  kStart,
  kSigned,
  kInt,       // digits, no separator yet
  kSepFirst,  // a separator before any digit
  kIntSep,    // digits, then the separator
  kFrac,      // digits after the separator
  kExpMark,
  kExpSign,
  kExpDigits,
};
constexpr unsigned Bit(State s) {
  return 1u << s;
}
constexpr unsigned kAccepting = Bit(kInt) | Bit(kIntSep) | Bit(kFrac) | Bit(kExpDigits);

struct CharClass {
  bool sign, digit, sep, exp;
};

unsigned Step(unsigned states, const CharClass& c) {
  unsigned next = 0;
  auto on = [&](State from, bool cls, State to) {
    if ((states & Bit(from)) && cls)
      next |= Bit(to);
  };
  on(kStart, c.sign, kSigned);
  on(kStart, c.digit, kInt);
  on(kStart, c.sep, kSepFirst);
  on(kSigned, c.digit, kInt);
  on(kSigned, c.sep, kSepFirst);
  on(kInt, c.digit, kInt);
  on(kInt, c.sep, kIntSep);
  on(kInt, c.exp, kExpMark);
  on(kSepFirst, c.digit, kFrac);
  on(kIntSep, c.digit, kFrac);
  on(kIntSep, c.exp, kExpMark);
  on(kFrac, c.digit, kFrac);
  on(kFrac, c.exp, kExpMark);
  on(kExpMark, c.sign, kExpSign);
  on(kExpMark, c.digit, kExpDigits);
  on(kExpSign, c.digit, kExpDigits);
  on(kExpDigits, c.digit, kExpDigits);
  return next;
}

bool IsSign(char c) {
  return c == '+' || c == '-';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsExp(char c) {
  return c == 'e' || c == 'E';
}

// Where the leading digit of an unambiguous, accepted number sits.
void FindMagnitude(NumberReading& r) {
  const std::string& s = r.normalised;
  std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  long long intDigits = 0;  // significant digits before the point
  long long leadingFracZeros = 0;
  bool seenPoint = false, nonzero = false;
  for (; i < s.size() && (IsDigit(s[i]) || s[i] == '.'); ++i) {
    if (s[i] == '.') {
      seenPoint = true;
    } else if (!nonzero && s[i] == '0') {
      if (seenPoint)
        ++leadingFracZeros;
    } else {
      if (!nonzero && seenPoint)
        intDigits = -leadingFracZeros;
      nonzero = true;
      if (!seenPoint)
        ++intDigits;
    }
  }
  r.zero = !nonzero;
  long long exponent = 0;
  bool negativeExponent = false;
  if (i < s.size()) {  // "e", then an optional sign and digits
    ++i;
    if (i < s.size() && IsSign(s[i]))
      negativeExponent = s[i++] == '-';
    for (; i < s.size(); ++i)
      exponent = exponent > 1000000000 ? exponent : exponent * 10 + (s[i] - '0');
  }
  r.decimalExponent = intDigits + (negativeExponent ? -exponent : exponent);
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
    text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
    text.remove_suffix(1);
  return text;
}

NumberReading ReadNumber(std::string_view text, char separator) {
  NumberReading r;
  r.ambiguous = IsSign(separator) || IsDigit(separator) || IsExp(separator);
  unsigned states = Bit(kStart);
  for (char c : text) {
    states = Step(states, {IsSign(c), IsDigit(c), c == separator, IsExp(c)});
    if (states == 0)
      return r;
  }
  r.accepted = (states & kAccepting) != 0;
  if (!r.accepted || r.ambiguous)
    return r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0 && text[i] == '+')
      continue;
    r.normalised += text[i] == separator ? '.' : text[i];
  }
  FindMagnitude(r);
  return r;
}

}  // namespace brevlin::fuzz
