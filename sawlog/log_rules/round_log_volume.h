#pragma once
// A round log's volume in cubic metres from its diameters: Brereton, Huber, Smalian and the
// two-end conic (frustum) formula. Diameters in centimetres inside bark, lengths in metres.

#include "utils/extended.h"

namespace brevlin {

// The area factor the trade's formulas print: pi / 4 to four figures, per square centimetre and
// metre over 10,000 (0.00007854 x d^2 x L).
inline constexpr long double kTradeAreaFactor = 0.7854L;

// Brereton: 0.7854 x D^2 x L / 10,000, D the mean of the two ends' diameters and L the length
// rounded down to the whole centimetre, as the Pacific scaling rules record it.
//   40 cm (both ends) x 5 m -> 0.6283    36 and 44 cm x 5.008 m -> 0.6283
Extended BreretonCubicMetres(Extended smallEndCm, Extended largeEndCm, Extended lengthMetres);

// Huber: 0.00007854 x d^2 x L, d the diameter at the middle of the length.
//   40 cm x 5 m -> 0.6283
Extended HuberCubicMetres(Extended midDiameterCm, Extended lengthMetres);

// Smalian: 0.00007854 x (d1^2 + d2^2) / 2 x L, the mean of the two end areas over the length.
//   30 and 40 cm x 5 m -> 0.4909
Extended SmalianCubicMetres(Extended smallEndCm, Extended largeEndCm, Extended lengthMetres);

// The frustum of the two ends: pi / 12 x (d1^2 + d1 d2 + d2^2) x L / 10,000, with pi itself; the
// log's true volume where it tapers evenly, the cylinder's where the ends agree.
//   30 and 40 cm x 5 m -> 0.4843    40 cm both x 5 m -> 0.6283
Extended FrustumCubicMetres(Extended smallEndCm, Extended largeEndCm, Extended lengthMetres);

}  // namespace brevlin
