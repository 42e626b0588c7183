#include "sawlog/sizes/dry_size.h"

#include <string>

#include "utils/number_text.h"

namespace brevlin {

namespace {

const Extended kZero(0);
const Extended kTwo(2);

Extended Abs(Extended x) {
  return x < kZero ? -x : x;
}

Extended FractionToMoisture(Extended ovendryPercent, Extended moisturePercent) {
  const Extended saturation(kFibreSaturationPercent);
  return ovendryPercent / Extended(100) * ((saturation - moisturePercent) / saturation);
}

// The shrinkage summed along a line from `from` to `to` at `offset` from the pith across it:
// the line shrinks by `along` where it runs along the rings (far from the pith) and by `across`
// where it runs across them (through the pith).
Extended ShrinkageAlong(Extended from, Extended to, Extended offset, Extended along,
                        Extended across) {
  const Extended length = to - from;
  const Extended d = Abs(offset);
  if (d == kZero)
    return across * length;
  return across * length + (along - across) * d * (ArcTan(to / d) - ArcTan(from / d));
}

}  // namespace

Drying::Drying(const Species& species, Extended moisturePercent)
    : species_(species), moisture_(moisturePercent) {
  if (moisturePercent < kZero || moisturePercent > Extended(kFibreSaturationPercent))
    throw InputRefused("The moisture content must be a percent from 0 to 30, not " +
                       ShortestNumberText(moisturePercent));
  radial_ = FractionToMoisture(species.radial, moisturePercent);
  tangential_ = FractionToMoisture(species.tangential, moisturePercent);
}

DrySize DryBoardSize(const BoardPlace& place, const Drying& drying) {
  const Extended middleY = (place.bottom + place.top) / kTwo;
  const Extended middleX = (place.left + place.right) / kTwo;
  const Extended width = place.right - place.left;
  const Extended thickness = place.top - place.bottom;
  // Along the width the rings run level above and below the pith; along the thickness, beside it.
  const Extended widthShrinkage =
      ShrinkageAlong(place.left, place.right, middleY, drying.Tangential(), drying.Radial());
  const Extended thicknessShrinkage =
      ShrinkageAlong(place.bottom, place.top, middleX, drying.Tangential(), drying.Radial());
  return {thickness - thicknessShrinkage, width - widthShrinkage};
}

BoardPlace PlaceInLog(Extended top, Extended thickness, Extended width, Extended diameter) {
  const Extended radius = diameter / kTwo;
  const Extended half = width / kTwo;
  return {-half, half, (top - thickness) - radius, top - radius};
}

Extended GreenThicknessFor(Extended dryThickness, Extended planing, const Drying& drying) {
  return (dryThickness + planing) / (Extended(1) - drying.Radial());
}

}  // namespace brevlin
