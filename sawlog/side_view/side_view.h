#pragma once
// A picture of a log from the side, drawn to scale: where each board of a face runs along it.

#include <string>

#include "sawlog/log_plan/log_plan.h"

namespace brevlin {

// The SVG of `face` of a log planned with a length (a tapered log's, or a cylinder's), seen from
// the side with the small end on the left and raised as on the mill (LogShape::Raise) above the
// bed: the log's outline, and each board of the face (LogPlan::Boards) as a band between its
// faces over the length it runs from the large end, short boards in a colour of their own. One
// scale for both directions, so the picture is the log's shape. Throws the shape's refusal as
// LogPlan::Shape does; a log without a length has no side view (InputRefused).
std::string SideViewSvg(const LogPlan& plan, const LogFace& face);

}  // namespace brevlin
