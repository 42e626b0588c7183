#pragma once
// The two measures a log rule reads: the small end's diameter class and the length in feet (whose
// rule the log's shape owns).

#include <optional>

#include "mainform/model/log_length.h"
#include "utils/extended.h"

namespace brevlin {

// The largest diameter class the rules here scale: the Forest Service's tables end at 120 inches.
inline constexpr int kLargestDiameterClass = 120;

// The whole-inch diameter class of a small-end diameter inside bark, as scalers record it: the
// nearest inch, an exact half going to the inch below. nullopt for a diameter that has no class
// from 1 to kLargestDiameterClass (up to 0.5 inch, negative, or above 120.5 inches).
//   15.5 -> 15    15.51 -> 16    0.5 -> nullopt    120.5 -> 120    120.51 -> nullopt
std::optional<int> DiameterClass(Extended diameterInches);

}  // namespace brevlin
