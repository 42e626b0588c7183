#include "utils/extended.h"

#include <cmath>

namespace brevlin {

namespace {
// 2^63 is exact in extended precision; the 64-bit range is [-2^63, 2^63).
constexpr long double kTwo63 = 9223372036854775808.0L;
}  // namespace

Extended Sqrt(Extended x) {
  if (x.value() < 0.0L)
    throw InvalidOperation();
  return Extended(std::sqrt(x.value()));
}

Extended ArcTan(Extended x) {
  return Extended(std::atan(x.value()));
}

std::int64_t Trunc64(Extended x) {
  const long double t = std::trunc(x.value());
  if (!(t >= -kTwo63 && t < kTwo63))
    throw InvalidOperation();
  return static_cast<std::int64_t>(t);
}

std::int32_t Trunc32(Extended x) {
  return Low32(Trunc64(x));
}

std::int64_t RoundHalfEven64(Extended x) {
  const long double r = std::nearbyint(x.value());  // the default mode rounds ties to even
  if (!(r >= -kTwo63 && r < kTwo63))
    throw InvalidOperation();
  return static_cast<std::int64_t>(r);
}

}  // namespace brevlin
