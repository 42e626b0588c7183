#include "sawlog/log_rules/metric_measure.h"

namespace brevlin {

namespace {
constexpr long double kStepAllowance = 1e-6L;
}  // namespace

std::int64_t FloorWithin(Extended x, Extended step) {
  const Extended steps = x / step + Extended(kStepAllowance);
  const std::int64_t whole = Trunc64(steps);
  return Extended::FromInt(whole) > steps ? whole - 1 : whole;
}

Extended RoundToThousandth(Extended x) {
  const Extended thousand(1000.0L);
  return Extended::FromInt(Trunc64(x * thousand + Extended(0.5L))) / thousand;
}

}  // namespace brevlin
