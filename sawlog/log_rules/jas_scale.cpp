// The JAS formulas and the revised scale's factors as the trade's scaling references give them
// (the Japanese Ministry of Agriculture and Forestry's rule; the revised form with its worked
// examples 35 cm x 10.40 m = 1.455 m3 and 26 cm x 13.4 m = 1.104 m3).
#include "sawlog/log_rules/jas_scale.h"

#include <limits>

#include "sawlog/log_rules/metric_measure.h"

namespace brevlin {

namespace {

constexpr int kEvenClassesFrom = 14;
constexpr long double kLongLogMetres = 6.0L;
constexpr long double kTaperFreeMetres = 4.0L;

// The taper term's factor of the revised scale by scaling diameter; 1 is the original scale's.
Extended RevisedTaperFactor(int scaleDiameterCm) {
  if (scaleDiameterCm < 30)
    return Extended(0.6L);
  if (scaleDiameterCm < 60)
    return Extended(0.8L);
  return Extended(1.0L);
}

Extended JasWithTaperFactor(int scaleDiameterCm, Extended lengthMetres, Extended taperFactor) {
  Extended side = Extended::FromInt(scaleDiameterCm);
  if (lengthMetres >= Extended(kLongLogMetres)) {
    const Extended wholeMetres = Extended::FromInt(FloorWithin(lengthMetres, Extended(1.0L)));
    side = side + (wholeMetres - Extended(kTaperFreeMetres)) / Extended(2.0L) * taperFactor;
  }
  return RoundToThousandth(side * side * lengthMetres / Extended(10000.0L));
}

}  // namespace

std::optional<int> JasScaleDiameter(Extended diameterCm) {
  // Compared first: beyond 64 bits the rounding itself would fail.
  if (!(diameterCm < Extended::FromInt(std::numeric_limits<int>::max())))
    return std::nullopt;
  const std::int64_t whole = FloorWithin(diameterCm, Extended(1.0L));
  if (whole < 1 || whole > std::numeric_limits<int>::max())
    return std::nullopt;
  if (whole < kEvenClassesFrom)
    return static_cast<int>(whole);
  return static_cast<int>(whole - whole % 2);
}

Extended JasScaleLength(Extended lengthMetres) {
  return Extended::FromInt(FloorWithin(lengthMetres, Extended(0.1L))) * Extended(0.1L);
}

Extended JasCubicMetres(int scaleDiameterCm, Extended scaleLengthMetres) {
  return JasWithTaperFactor(scaleDiameterCm, scaleLengthMetres, Extended(1.0L));
}

Extended RevisedJasCubicMetres(int scaleDiameterCm, Extended scaleLengthMetres) {
  return JasWithTaperFactor(scaleDiameterCm, scaleLengthMetres,
                            RevisedTaperFactor(scaleDiameterCm));
}

}  // namespace brevlin
