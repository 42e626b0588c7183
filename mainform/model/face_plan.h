#pragma once
// A face's plan as numbers, and the stream of events in which the planner produces it.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "utils/extended.h"

namespace brevlin {

// The pixel room of a face drawing around the log's circle, which holds the face numbers: the
// margins between the image's edges and the circle (MarginX and MarginY, both Margin), and the
// numbers' small offsets (5 across the centre lines, 3 from the circle or the edge, 1 from the
// top edge or into the circle). An image whose font points come out at up to 120 pixels to the
// inch keeps these; a finer one gets them grown in proportion (rounded to whole pixels), as its
// 14-point numbers grow.
struct FaceSpacing {
  std::int32_t Margin = 30;
  std::int32_t Shift = 5;
  std::int32_t Gap = 3;
  std::int32_t Edge = 1;
};
inline constexpr double kDesignPixelsPerInch = 120;
// The side of the window's face images as designed, in pixels at kDesignPixelsPerInch: the size
// every plan outside the window draws at unless told otherwise.
inline constexpr int kFaceImageSide = 392;
FaceSpacing FaceSpacingFor(double pixelsPerInch);

// What the face drawing needs of the saw parameters: the log, the scale and the cant as the face
// being drawn lies on the bed.
struct FaceGeometry {
  Extended Diameter;
  Extended Radius;
  Extended Scale;
  Extended BoardThick;
  Extended BladeThick;
  Extended HalfCantWidth;
  Extended HalfCantHeight;
  FaceSpacing Spacing;  // its Margin lies between the image's edges and the log's circle
};

// The values of the results text's header lines, in the order the lines show them.
struct FaceHeader {
  std::int32_t Face = 0;
  Extended Diameter;
  Extended BoardThick;
  Extended BladeThick;
  Extended CantWidth;   // the first value of the second line
  Extended CantHeight;  // the second
  Extended MinBoardWidth;
};

// One listed board: the cut at Height, Width wide.
struct PlannedBoard {
  std::int32_t Number = 0;
  Extended Height;
  Extended Width;
};

// The planner's events for one face, in this order: Begun once the face is known (before any
// step of its plan), Listing once (the results text is replaced),
// Outlined once (the face is drawn up to its boards), then Board for each board from the top
// down. An error ends the stream; a receiver that throws ends it too, at that event.
class FacePlanEvents {
 public:
  virtual ~FacePlanEvents() = default;
  virtual void Begun(std::int32_t /*face*/) {}
  virtual void Listing(const FaceHeader&) {}
  virtual void Outlined(std::int32_t /*face*/, const FaceGeometry&) {}
  virtual void Board(const PlannedBoard&) {}
};

// Hands each event to several receivers in the given order; the first one that throws ends it.
class FacePlanFanOut : public FacePlanEvents {
 public:
  FacePlanFanOut(std::initializer_list<FacePlanEvents*> receivers) : receivers_(receivers) {}
  void Begun(std::int32_t face) override;
  void Listing(const FaceHeader& header) override;
  void Outlined(std::int32_t face, const FaceGeometry& geometry) override;
  void Board(const PlannedBoard& board) override;

 private:
  std::vector<FacePlanEvents*> receivers_;
};

// One face's plan, as far as it got: Face 0 when the tab plans nothing. Header and Geometry are
// set once their events passed, Boards holds each board that every receiver took, and Error is
// what ended the plan (null for a whole plan).
struct PlannedFace {
  std::int32_t Face = 0;
  Extended FaceCantHeight;
  Extended FaceCantWidth;
  std::optional<FaceHeader> Header;
  std::optional<FaceGeometry> Geometry;
  std::vector<PlannedBoard> Boards;
  std::exception_ptr Error;

  bool Planned() const { return Face != 0; }
  bool Failed() const { return Error != nullptr; }
  // The error's user-visible text; empty for a whole plan.
  std::string ErrorText() const;
  // Throws the error that ended the plan, if one did.
  void ThrowIfFailed() const;
};

// Records the events into a PlannedFace.
class FacePlanRecorder : public FacePlanEvents {
 public:
  explicit FacePlanRecorder(PlannedFace& plan) : plan_(plan) {}
  void Listing(const FaceHeader& header) override { plan_.Header = header; }
  void Outlined(std::int32_t, const FaceGeometry& geometry) override { plan_.Geometry = geometry; }
  void Board(const PlannedBoard& board) override { plan_.Boards.push_back(board); }

 private:
  PlannedFace& plan_;
};

}  // namespace brevlin
