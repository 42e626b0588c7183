#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace brevlin {

// The digits of a magnitude, least significant first, each in 0 .. base - 1.
using TDigits = std::vector<std::int64_t>;

// An integer of any size: a sign and digits in a power-of-ten base.
// After each assignment Digits has at least one element and no high zero digit, except zero
// itself: one digit 0 with Sign 0.
class TInteger {
 public:
  // Takes the current DigitBase, then the value.
  explicit TInteger(std::int64_t V);

  // The value V in the current DigitBase (the integer takes that base). The most negative value
  // works too: its magnitude is taken as unsigned.
  //   In base 100000: -1234567890123 gives Sign -1 and digits (90123, 45678, 123).
  void AssignInt64(std::int64_t V);

  // V as a single digit in the integer's own Base; a magnitude of Base or more goes through
  // AssignInt64 (and so into the current DigitBase).
  void AssignSmall(std::int64_t V);

  void SetZero();

  // Removes high zero digits; no digits at all makes zero.
  void Normalize();

  std::int32_t Sign = 0;  // -1, 0 or 1
  TDigits Digits;
  std::int32_t Base = 0;
};

// Empties T and frees it; T is left null. A null T is left alone.
void ReleaseInteger(std::unique_ptr<TInteger>& T);

}  // namespace brevlin
