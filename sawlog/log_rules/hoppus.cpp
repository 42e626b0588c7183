// Hoppus's measure as the Forestry Commission's timber measurement tables take it: the square of
// the quarter girth over the length.
#include "sawlog/log_rules/hoppus.h"

#include <numbers>

namespace brevlin {

namespace {
Extended QuarterGirthSquared(Extended girth) {
  const Extended quarter = girth / Extended(4.0L);
  return quarter * quarter;
}
}  // namespace

Extended HoppusCubicMetres(Extended midGirthCm, Extended lengthMetres) {
  return QuarterGirthSquared(midGirthCm) * lengthMetres / Extended(10000.0L);
}

Extended HoppusFeet(Extended midGirthInches, Extended lengthFeet) {
  return QuarterGirthSquared(midGirthInches) * lengthFeet / Extended(144.0L);
}

Extended GirthOf(Extended diameter) {
  return Extended(std::numbers::pi_v<long double>) * diameter;
}

}  // namespace brevlin
