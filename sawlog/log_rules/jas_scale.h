#pragma once
// The Japanese Agricultural Standard's log scale in cubic metres, and its revised form.

#include <optional>

#include "utils/extended.h"

namespace brevlin {

// The JAS scaling diameter of a small-end diameter inside bark in centimetres: rounded down to the
// whole centimetre below 14 cm and to the even centimetre from 14 cm. nullopt below 1 cm (or beyond
// an int's range). A diameter within a millionth of a centimetre below a step takes the step, so
// that a diameter typed in millimetres and carried in inches keeps its class.
//   13.9 -> 13    14 -> 14    35.0 -> 34    29.9999999999 -> 30    0.5 -> nullopt
std::optional<int> JasScaleDiameter(Extended diameterCm);

// The JAS scaling length: the length in metres rounded down to the tenth of a metre, with the same
// allowance as the diameter.
//   10.46 -> 10.4    13.4 -> 13.4
Extended JasScaleLength(Extended lengthMetres);

// Cubic metres by JAS of a scaling diameter D (cm) and a scaling length L (m), rounded to the
// thousandth as the trade tallies a log: D^2 x L / 10,000 under 6 m, and from 6 m
// (D + (L' - 4) / 2)^2 x L / 10,000 with L' the length rounded down to the whole metre: the taper
// of a centimetre a metre beyond the first 4 m.
//   30 cm x 4 m -> 0.360    30 cm x 10.4 m -> (30 + 3)^2 x 10.4 / 10,000 = 1.133
Extended JasCubicMetres(int scaleDiameterCm, Extended scaleLengthMetres);

// The revised JAS scale: the taper term from 6 m times 0.6 up to 28 cm, 0.8 from 30 to 58 cm and
// 1.0 from 60 cm; the same as JAS from 60 cm and under 6 m.
//   35 cm x 10.40 m -> 1.455    26 cm x 13.4 m -> 1.104
Extended RevisedJasCubicMetres(int scaleDiameterCm, Extended scaleLengthMetres);

}  // namespace brevlin
