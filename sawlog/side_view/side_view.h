#pragma once
// A picture of a log from the side, drawn to scale: where each board of a face runs along it.

#include <string>

#include "mainform/canvas/canvas.h"
#include "sawlog/log_plan/log_plan.h"

namespace brevlin {

// The picture's size in pixels.
struct SideViewSize {
  int width = 0;
  int height = 0;
};

// The size of the side view of a log planned with a length. Throws the shape's refusal as
// LogPlan::Shape does; a log without a length has no side view (InputRefused).
SideViewSize SideViewSizeOf(const LogPlan& plan);

// Draws `face` of the plan seen from the side onto a canvas of SideViewSizeOf's size, with the
// small end on the left and raised as on the mill (LogShape::Raise) above the bed: a caption,
// the bed, the log's outline, and each board of the face (LogPlan::Boards) as a band between its
// faces over the length it runs from the large end, short boards in a colour of their own. One
// scale for both directions, so the picture is the log's shape. The SVG, the window and the cut
// sheet's page all draw it through here. Throws as SideViewSizeOf does.
void DrawSideView(const LogPlan& plan, const LogFace& face, Canvas& canvas);

// The side view as a standalone SVG document.
std::string SideViewSvg(const LogPlan& plan, const LogFace& face);

}  // namespace brevlin
