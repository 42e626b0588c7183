#include "mainform/model/saw_model.h"

#include <algorithm>
#include <string>

#include "utils/parse_float.h"

namespace brevlin {

namespace {

const Extended kTwo(2);

std::int32_t BoardCountFrom(std::int64_t count) {
  // A count below the 32-bit range would wrap to a positive one and list boards that do not fit.
  return count < INT32_MIN ? INT32_MIN : Low32(count);
}

}  // namespace

SawInputs StartInputs(char decimalSeparator) {
  SawInputs inputs;
  for (const InputField& field : kInputFields) {
    std::string& text = inputs.*field.text;
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
  }
  return inputs;
}

Extended InputDefault(std::string SawInputs::*box) {
  for (const InputField& field : kInputFields)
    if (field.text == box)
      return Extended(field.fallback);
  throw InputRefused("No such input box");
}

InputValues ParseInputs(const SawInputs& inputs, char decimalSeparator) {
  InputValues values;
  for (const InputField& field : kInputFields)
    values.*field.value =
        ParseFloatDefault(inputs.*field.text, Extended(field.fallback), decimalSeparator);
  return values;
}

void SawModel::ReadSawParameters(const SawInputs& inputs, int imageWidth, int imageHeight,
                                 char decimalSeparator, double pixelsPerInch) {
  // Converting never fails, so all six can be read first; the fields still change in order.
  SetSawParameters(ParseInputs(inputs, decimalSeparator), imageWidth, imageHeight, pixelsPerInch);
}

void SawModel::SetSawParameters(const InputValues& values, int imageWidth, int imageHeight,
                                double pixelsPerInch) {
  HalfRoot2 = Sqrt(kTwo) / kTwo;
  Diameter = values.Diameter;
  Radius = Diameter / kTwo;
  CantWidth = values.CantWidth;
  const Extended squareCant = HalfRoot2 * Diameter;
  if (!(Diameter > CantWidth))
    CantWidth = squareCant;
  const Extended q = (CantWidth / kTwo) * (CantWidth / kTwo);
  CantHeight = Sqrt(Radius * Radius - q) * kTwo;
  HalfCantWidth = CantWidth / kTwo;
  HalfCantHeight = CantHeight / kTwo;
  BoardThick = values.BoardThick;
  BladeThick = values.BladeThick;
  MinBoardWidth = values.MinBoardWidth;
  MinBladeHeight = values.MinBladeHeight;
  Spacing = FaceSpacingFor(pixelsPerInch);
  const std::int32_t n =
      Low32(static_cast<std::int64_t>(std::min(imageWidth, imageHeight)) - 2 * Spacing.Margin);
  Scale = Extended::FromInt(n) / Diameter;
}

void SawModel::SawFace(std::int32_t Face, Extended FaceCantHeight, Extended FaceCantWidth,
                       FacePlanEvents& out) {
  if (Face < 1 || Face > 4)
    throw InputRefused("No such face: " + std::to_string(Face));
  HalfCantWidth = FaceCantWidth / kTwo;
  HalfCantHeight = FaceCantHeight / kTwo;
  TFacePlan& P = FacePlans[Face - 1];
  P.FaceNo = Face;
  P.Diameter = Diameter;

  const Extended r = Radius * Radius;
  const Extended m = (MinBoardWidth / kTwo) * (MinBoardWidth / kTwo);
  const Extended s = Sqrt(r - m);
  P.TopCut = (s + Radius) - BladeThick;

  const Extended zero(0);
  if (FaceCantHeight > zero && FaceCantWidth > zero) {
    P.BottomLimit = FaceCantHeight / kTwo + Radius;
  } else {
    P.BottomLimit = MinBladeHeight;
  }

  const Extended step = BoardThick + BladeThick;
  if (step < zero)
    throw InputRefused("Board thickness plus blade thickness must be more than zero");
  const std::int64_t count = Trunc64((P.TopCut - P.BottomLimit) / step);
  if (count > kMaxBoardsListed)
    throw InputRefused("Too many boards to list: " + std::to_string(count));
  P.BoardCount = BoardCountFrom(count);
  P.TopCut = Extended::FromInt(P.BoardCount) * (BoardThick + BladeThick) + P.BottomLimit;

  const bool odd = Face % 2 == 1;
  out.Listing({Face, Diameter, BoardThick, BladeThick, odd ? FaceCantWidth : FaceCantHeight,
               odd ? FaceCantHeight : FaceCantWidth, MinBoardWidth});
  out.Outlined(Face, Geometry());

  // Bounded by the count too: a height a rounding error above the cant's top is no board.
  Extended H = P.TopCut;
  for (std::int32_t N = 1; H > P.BottomLimit && N <= P.BoardCount; ++N) {
    out.Board({N, H, BoardWidthAt(H)});
    H = (H - BoardThick) - BladeThick;
  }
}

FaceGeometry SawModel::Geometry() const {
  return {Diameter, Radius, Scale, BoardThick, BladeThick, HalfCantWidth, HalfCantHeight, Spacing};
}

Extended SawModel::BoardWidthAt(Extended H) const {
  if (Diameter < H || H < Extended(0))
    return Extended(0);
  const Extended F = (H <= Radius) ? (H - BoardThick) - BladeThick : Diameter - H;
  const Extended r = Radius * Radius;
  const Extended d = Radius - F;
  return Sqrt(r - d * d) * kTwo;
}

FaceRequest FaceRequestForTab(const SawModel& model, int tabIndex) {
  if (tabIndex < 0 || tabIndex > 3)
    return {};
  const std::int32_t face = tabIndex + 1;
  if (!(model.CantWidth > Extended(0)) && face != 1)
    return {};
  if (face % 2 == 0)
    return {face, model.CantWidth, model.CantHeight};
  return {face, model.CantHeight, model.CantWidth};
}

}  // namespace brevlin
