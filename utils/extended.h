#pragma once
// Checked 80-bit extended arithmetic.
//
// Every value is finite: each operation raises the matching FloatError at the step that would
// leave the finite range or produce an invalid result, so no NaN or infinity ever exists.
//   Extended(1) / Extended(0)  -> DivisionByZero
//   Extended(0) / Extended(0)  -> InvalidOperation
//   Sqrt(Extended(-1))         -> InvalidOperation
//   huge * huge                -> Overflow
// Underflow, denormals and inexact results pass silently, rounded to nearest, ties to even.

#include <cstdint>
#include <limits>

#include "utils/errors.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "Brevlin needs the 80-bit extended type (64-bit significand)");

namespace brevlin {

class Extended {
 public:
  constexpr Extended() = default;
  constexpr explicit Extended(long double v) : v_(v) {}
  // Every 32-bit integer, and every 64-bit one, converts exactly.
  static constexpr Extended FromInt(std::int64_t n) {
    return Extended(static_cast<long double>(n));
  }

  constexpr long double value() const { return v_; }

  friend Extended operator+(Extended a, Extended b) { return Checked(a.v_ + b.v_); }
  friend Extended operator-(Extended a, Extended b) { return Checked(a.v_ - b.v_); }
  friend Extended operator*(Extended a, Extended b) { return Checked(a.v_ * b.v_); }
  friend Extended operator/(Extended a, Extended b) {
    if (b.v_ == 0.0L) {
      if (a.v_ == 0.0L)
        throw InvalidOperation();
      throw DivisionByZero();
    }
    return Checked(a.v_ / b.v_);
  }
  friend Extended operator-(Extended a) { return Extended(-a.v_); }

  friend constexpr bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
  friend constexpr bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.v_ > b.v_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.v_ >= b.v_; }

 private:
  // Operands are always finite, so an infinite result can only be an overflow.
  static Extended Checked(long double r) {
    if (r == std::numeric_limits<long double>::infinity() ||
        r == -std::numeric_limits<long double>::infinity())
      throw Overflow();
    return Extended(r);
  }

  long double v_ = 0.0L;
};

// Square root; a negative argument (other than -0) is an invalid operation.
Extended Sqrt(Extended x);

// The arc tangent in radians, in (-pi/2, pi/2); defined for every finite argument.
Extended ArcTan(Extended x);

// Truncation toward zero to a 64-bit integer; outside the 64-bit range it is an invalid operation.
std::int64_t Trunc64(Extended x);

// Truncation toward zero to 32 bits: the invalid operation outside the 64-bit range, otherwise the
// low 32 bits of the 64-bit result.
std::int32_t Trunc32(Extended x);

// The low 32 bits of a 64-bit integer, as a signed 32-bit value.
constexpr std::int32_t Low32(std::int64_t n) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(n)));
}

// Rounds to the nearest 64-bit integer, an exact half going to the even one.
std::int64_t RoundHalfEven64(Extended x);

}  // namespace brevlin
