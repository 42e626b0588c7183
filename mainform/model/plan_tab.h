#pragma once

#include "mainform/model/face_plan.h"
#include "mainform/model/saw_model.h"

namespace brevlin {

// What a plan reads: the six box texts, the face images' size (it sets the drawing's scale), the
// resolution their font points are drawn at (it sets the margins) and the user's decimal
// separator.
struct PlanInputs {
  SawInputs Texts;
  int ImageWidth = kFaceImageSide;
  int ImageHeight = kFaceImageSide;
  char DecimalSeparator = '.';
  double PixelsPerInch = kDesignPixelsPerInch;
};

// Plans what selecting face tab `tabIndex` (0 to 3) plans, as "Saw it!" and the face tabs do:
// reads the inputs into `model`, picks the tab's face and the cant's extents (exchanged on faces
// 2 and 4), and plans that face, sending its events to `out`. Returns the plan as far as it got;
// Face is 0 when the tab plans nothing (flat sawing beyond face 1), and an error in reading or
// planning ends it as the plan's Error instead of being thrown.
PlannedFace PlanTab(SawModel& model, const PlanInputs& inputs, int tabIndex, FacePlanEvents& out);

}  // namespace brevlin
