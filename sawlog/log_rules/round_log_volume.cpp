// Brereton's rule in its metric form (the cubic-metre scale of the Pacific log trade); Huber's
// and Smalian's formulas as the European roundwood measurement rules print them.
#include "sawlog/log_rules/round_log_volume.h"

#include <numbers>

#include "sawlog/log_rules/metric_measure.h"

namespace brevlin {

namespace {

const Extended kSquareCmMetresPerCubicMetre(10000.0L);

Extended TradeArea(Extended diameterCm) {
  return Extended(kTradeAreaFactor) * diameterCm * diameterCm / kSquareCmMetresPerCubicMetre;
}

}  // namespace

Extended BreretonCubicMetres(Extended smallEndCm, Extended largeEndCm, Extended lengthMetres) {
  const Extended meanDiameter = (smallEndCm + largeEndCm) / Extended(2.0L);
  const Extended recordedLength =
      Extended::FromInt(FloorWithin(lengthMetres, Extended(0.01L))) / Extended(100.0L);
  return TradeArea(meanDiameter) * recordedLength;
}

Extended HuberCubicMetres(Extended midDiameterCm, Extended lengthMetres) {
  return TradeArea(midDiameterCm) * lengthMetres;
}

Extended SmalianCubicMetres(Extended smallEndCm, Extended largeEndCm, Extended lengthMetres) {
  return (TradeArea(smallEndCm) + TradeArea(largeEndCm)) / Extended(2.0L) * lengthMetres;
}

Extended FrustumCubicMetres(Extended smallEndCm, Extended largeEndCm, Extended lengthMetres) {
  const Extended ends = smallEndCm * smallEndCm + smallEndCm * largeEndCm + largeEndCm * largeEndCm;
  return Extended(std::numbers::pi_v<long double>) / Extended(12.0L) * ends * lengthMetres /
         kSquareCmMetresPerCubicMetre;
}

}  // namespace brevlin
