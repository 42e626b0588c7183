#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "mainform/model/face_plan.h"
#include "utils/extended.h"

namespace brevlin {

// The texts of the six input boxes, exactly as typed.
struct SawInputs {
  std::string DepthEdt = "20";
  std::string CantwEdt = "12";
  std::string ThickEdt = "1.0";
  std::string BladeEdt = "0.00";
  std::string MinWidthEdt = "3.0";
  std::string MinBladeEdt = "1.0";

  bool operator==(const SawInputs&) const = default;
};

// The start texts of the boxes written with `decimalSeparator`, so each converts to the value it
// shows: with ',' they are "20", "12", "1,0", "0,00", "3,0" and "1,0".
SawInputs StartInputs(char decimalSeparator);

// The six inputs as numbers: each box's text converted with `decimalSeparator`, or its default
// (24, 12, 1, 0.045, 3 and 1) when the text is no number. Never throws.
struct InputValues {
  Extended Diameter;
  Extended CantWidth;
  Extended BoardThick;
  Extended BladeThick;
  Extended MinBoardWidth;
  Extended MinBladeHeight;
};
InputValues ParseInputs(const SawInputs& inputs, char decimalSeparator);

// The plan of one face.
struct TFacePlan {
  std::int32_t FaceNo = 0;
  std::int32_t BoardCount = 0;
  Extended Diameter;
  Extended TopCut;
  Extended BottomLimit;
};

// Planner refusals, raised before the results text is touched.
inline constexpr std::int32_t kMaxBoardsListed = 10000;

// The saw parameters and face plans of the main window, and the routines that set them.
//
// After an error a routine stops at the step that raised it: fields set by earlier steps keep
// their new values, later ones their old, and lines or drawing already produced stay.
class SawModel {
 public:
  // Reads the six inputs and the size of the first face image into the saw parameters; the
  // image's font points come out at `pixelsPerInch` pixels to the inch, which sets the margins.
  void ReadSawParameters(const SawInputs& inputs, int imageWidth, int imageHeight,
                         char decimalSeparator, double pixelsPerInch = kDesignPixelsPerInch);

  // Plans face Face (1 to 4): records its plan in FacePlans and sends the plan's events to `out`
  // (the results text and the drawing are made from them).
  void SawFace(std::int32_t Face, Extended FaceCantHeight, Extended FaceCantWidth,
               FacePlanEvents& out);

  // What the face drawing reads, for the face planned last.
  FaceGeometry Geometry() const;

  // The usable width of the board whose top is the cut at height H.
  Extended BoardWidthAt(Extended H) const;

  const TFacePlan& FacePlan(std::int32_t face) const { return FacePlans.at(face - 1); }

  Extended HalfRoot2;
  Extended Diameter;
  Extended BladeThick;
  Extended BoardThick;
  Extended Radius;
  Extended Scale;
  Extended MinBoardWidth;
  Extended MinBladeHeight;
  Extended CantWidth;
  Extended CantHeight;
  Extended HalfCantWidth;
  Extended HalfCantHeight;
  // MarginX and MarginY are both Spacing.Margin.
  FaceSpacing Spacing;
  std::array<TFacePlan, 4> FacePlans{};
};

// What selecting a face tab plans: the face and the cant extents passed to SawFace.
struct FaceRequest {
  std::int32_t Face = 0;
  Extended FaceCantHeight;
  Extended FaceCantWidth;
};

// The face a tab plans, with the extents exchanged on faces 2 and 4; no face (Face 0) for a tab
// index outside 0..3, or for faces 2 to 4 when the cant width is 0 or less.
FaceRequest FaceRequestForTab(const SawModel& model, int tabIndex);

}  // namespace brevlin
