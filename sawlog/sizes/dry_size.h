#pragma once
// The size a sawn board dries to. Wood shrinks across the grain below the fibre saturation point
// (30% moisture), in proportion to the moisture it loses; most along the rings (tangentially),
// less across them (radially). The rings are taken as circles about the pith, so the direction of
// the rings, and with it the shrinkage, changes across a board.

#include "sawlog/sizes/species.h"
#include "utils/extended.h"

namespace brevlin {

// Wood is green at and above this moisture content, percent: it has not begun to shrink.
inline constexpr long double kFibreSaturationPercent = 30;

// What a board dries to: a species at a moisture content, percent of the ovendry weight, from 0
// to kFibreSaturationPercent. Throws InputRefused for another moisture content.
class Drying {
 public:
  Drying(const Species& species, Extended moisturePercent);

  const Species& Of() const { return species_; }
  Extended MoisturePercent() const { return moisture_; }
  // The fraction a length shrinks from green to this moisture content, radially and
  // tangentially: the ovendry figure S (percent) times (30 - M) / 30, over 100.
  Extended Radial() const { return radial_; }
  Extended Tangential() const { return tangential_; }

 private:
  Species species_;
  Extended moisture_;
  Extended radial_;
  Extended tangential_;
};

// Where a board lies in the log's end, in inches from the pith: across its width from `left` to
// `right` (left < right), and its thickness from `bottom` to `top` (bottom < top), the width
// level.
struct BoardPlace {
  Extended left;
  Extended right;
  Extended bottom;
  Extended top;
};

struct DrySize {
  Extended thickness;
  Extended width;
};

// The board's dry size. At a point (x, y) from the pith the ring's tangent makes an angle a with
// the width, cos^2 a = y^2 / r^2, and the width shrinks there by St cos^2 a + Sr sin^2 a; summed
// across the width at the middle of the thickness, that is
//   Sr w + (St - Sr) |y| (atan(right / |y|) - atan(left / |y|)),
// which is St w for a board far from the pith and Sr w for one through it. The thickness shrinks
// likewise along the thickness at the middle of the width.
DrySize DryBoardSize(const BoardPlace& place, const Drying& drying);

// A board of the log's plan by its place: `top` its cut's height above the log's bottom and
// `thickness` below it, `width` wide about the log's centre line, in a log `diameter` across.
BoardPlace PlaceInLog(Extended top, Extended thickness, Extended width, Extended diameter);

// The green thickness to saw a board at so that it is `dryThickness` thick when dried and
// planed, `planing` (the planer's allowance, 1/16 inch by default) taken off: the thickness of a
// board of the plan shrinks radially (its middle lies above or below the pith).
Extended GreenThicknessFor(Extended dryThickness, Extended planing, const Drying& drying);
inline constexpr long double kDefaultPlaningInches = 0.0625L;

}  // namespace brevlin
