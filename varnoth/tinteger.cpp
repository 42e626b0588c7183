#include "varnoth/tinteger.h"

#include <cstddef>
#include <cstdint>

#include "varnoth/digit_base.h"

namespace brevlin {

namespace {

// Enough digits for any 64-bit magnitude in a base of at least 10.
constexpr std::size_t kMaxDigits64 = 20;

std::uint64_t Magnitude(std::int64_t V) {
  const auto bits = static_cast<std::uint64_t>(V);
  return V < 0 ? 0 - bits : bits;
}

}  // namespace

TInteger::TInteger(std::int64_t V) : Base(DigitBase) {
  AssignInt64(V);
}

void TInteger::AssignInt64(std::int64_t V) {
  Base = DigitBase;
  const std::uint64_t magnitude = Magnitude(V);
  const auto base = static_cast<std::uint64_t>(Base);
  if (magnitude < base) {
    AssignSmall(V);
    return;
  }
  Digits.assign(kMaxDigits64, 0);
  std::uint64_t A = magnitude;
  std::size_t filled = 0;
  do {
    const std::uint64_t Q = A / base;
    Digits[filled++] = static_cast<std::int64_t>(A - Q * base);
    A = Q;
  } while (A != 0);
  Sign = V < 0 ? -1 : (V == 0 ? 0 : 1);
  Digits.resize(filled);
  Normalize();
}

void TInteger::AssignSmall(std::int64_t V) {
  const std::uint64_t magnitude = Magnitude(V);
  if (magnitude >= static_cast<std::uint64_t>(Base)) {
    AssignInt64(V);
    return;
  }
  if (V == 0) {
    SetZero();
    return;
  }
  Sign = V < 0 ? -1 : 1;
  Digits.assign(1, static_cast<std::int64_t>(magnitude));
}

void TInteger::SetZero() {
  Digits.assign(1, 0);
  Sign = 0;
}

void TInteger::Normalize() {
  if (Digits.empty()) {
    SetZero();
    return;
  }
  const std::size_t top = Digits.size() - 1;
  std::size_t h = top;
  if (Digits[0] != 0) {
    while (Digits[h] == 0)
      --h;  // element 0 stops the scan
  } else {
    while (h > 0 && Digits[h] == 0)
      --h;
  }
  if (h != top)
    Digits.resize(h + 1);
  if (h == 0 && Digits[0] == 0)
    Sign = 0;
}

void ReleaseInteger(std::unique_ptr<TInteger>& T) {
  if (!T)
    return;
  T->Digits.clear();
  T->Sign = 0;
  T.reset();
}

}  // namespace brevlin
