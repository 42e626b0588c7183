#include "fendrik/fraction_text.h"

#include <cstdint>
#include <string>

namespace brevlin {

namespace {

// Adds the inch that a fraction part rounded up to.
void CarryIntoWhole(std::int64_t& whole) {
  if (whole == INT64_MAX)
    throw InvalidOperation();
  ++whole;
}

struct Fraction {
  std::int64_t whole = 0;
  std::int64_t numerator = 0;
  std::int64_t denominator = 1;
};

std::string Text(const Fraction& f, const char* blanks) {
  const std::string fraction = std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
  if (f.whole == 0)
    return f.numerator < 1 ? "0" : fraction;
  if (f.numerator < 1)
    return std::to_string(f.whole);
  return std::to_string(f.whole) + blanks + fraction;
}

// The first k in 0..D with k/D + H > F. The table k/D + H only grows with k (each step is rounded
// monotonically), so a binary search finds the same k as a scan from 0 without building it.
std::int64_t NearestStepIndex(Extended F, Extended D, Extended H, std::int64_t denominator) {
  std::int64_t low = 0, high = denominator;
  while (low < high) {
    const std::int64_t k = low + (high - low) / 2;
    if (F >= Extended::FromInt(k) / D + H) {
      low = k + 1;
    } else {
      high = k;
    }
  }
  return low;
}

std::string StepText(Extended value, std::int32_t denominator) {
  Fraction f;
  f.whole = Trunc64(value);
  const Extended F = value - Extended::FromInt(f.whole);
  const Extended D = Extended::FromInt(denominator);
  const Extended H = (Extended(1) / D) / Extended(2);
  if (denominator < 0)
    throw InvalidOperation();  // a step table of negative length

  const std::int64_t k = NearestStepIndex(F, D, H, denominator);
  const std::int64_t g = Gcd(k, denominator);
  f.numerator = g > 1 ? k / g : k;
  f.denominator = g > 1 ? denominator / g : denominator;
  if (k == denominator) {
    CarryIntoWhole(f.whole);
    f.numerator = 0;
  }
  return Text(f, " ");
}

std::string ClosestText(Extended value, std::int32_t denominator) {
  Fraction f;
  f.whole = Trunc64(value);
  const Extended F = value - Extended::FromInt(f.whole);
  const std::int32_t D8 = Trunc32(F * Extended(100000000));
  constexpr std::int64_t kHundredMillion = 100000000;

  const std::int64_t g = Gcd(D8, kHundredMillion);
  f.numerator = D8 / g;
  f.denominator = kHundredMillion / g;
  if (f.denominator >= denominator) {
    Extended best(1);
    for (std::int32_t j = 2; j <= denominator; ++j) {
      const Extended J = Extended::FromInt(j);
      std::int64_t n = RoundHalfEven64(J * F);
      if (n == 0)
        n = 1;
      const Extended E = F - Extended::FromInt(n) / J;
      if ((E < Extended(0) ? -E : E) < (best < Extended(0) ? -best : best)) {
        best = E;
        f.numerator = n;
        f.denominator = j;
      }
    }
  }
  if (f.numerator == f.denominator) {  // n/n is a whole inch
    CarryIntoWhole(f.whole);
    f.numerator = 0;
  }
  return Text(f, "  ");
}

}  // namespace

std::string FractionText(Extended value, std::int32_t Denominator, bool NearestStep) {
  if (NearestStep)
    return StepText(value, Denominator);
  if (value < Extended(0)) {
    const std::string magnitude = ClosestText(-value, Denominator);
    return magnitude == "0" ? magnitude : "-" + magnitude;
  }
  return ClosestText(value, Denominator);
}

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
  if (b == 0)
    return a;
  std::int64_t u = a, v = b;
  while (v != 0) {
    // A divisor of -1 leaves no remainder; computing INT64_MIN % -1 would overflow.
    const std::int64_t r = (v == -1) ? 0 : u % v;
    u = v;
    v = r;
  }
  return u;
}

}  // namespace brevlin
