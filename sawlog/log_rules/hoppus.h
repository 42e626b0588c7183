#pragma once
// Hoppus's quarter-girth measure, in hoppus cubic metres and in hoppus feet.

#include "utils/extended.h"

namespace brevlin {

// Hoppus cubic metres: (G / 4)^2 x L / 10,000 with G the girth at the middle of the log in
// centimetres and L the length in metres. A hoppus measure is pi / 4 (78.5%) of the true volume.
//   G 100 cm x 5 m -> 0.3125
Extended HoppusCubicMetres(Extended midGirthCm, Extended lengthMetres);

// Hoppus feet: (G / 4)^2 x L / 144 with G the mid girth in inches and L the length in feet. A
// hoppus foot is 4 / pi (1.273) cubic feet.
//   G 48 in x 12 ft -> 12
Extended HoppusFeet(Extended midGirthInches, Extended lengthFeet);

// The girth of a round section of diameter d, in d's units: pi x d.
Extended GirthOf(Extended diameter);

}  // namespace brevlin
