#include "sawlog/side_view/side_view.h"

#include <cmath>

#include "mainform/canvas/svg_canvas.h"
#include "mainform/model/units.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

constexpr double kLogPixels = 920;  // the log's length across the picture
constexpr int kMargin = 20;
constexpr int kCaption = 18;  // the caption's line above the log
constexpr Color kBark{122, 90, 32}, kWood{243, 226, 192};
constexpr Color kBoard{200, 200, 200}, kShortBoard{217, 140, 58};

// The log's inches on the picture: x from the small end, y up from the bed.
struct SideScale {
  long double length = 0, small = 0, large = 0, raise = 0;
  double perInch = 1;
  int bedY = 0;

  explicit SideScale(const LogShape& shape) {
    if (!shape.LengthFeet())
      throw InputRefused("The side view needs the log length");
    length = shape.LengthFeet()->value() * 12;
    small = shape.SmallEnd().value();
    large = shape.LargeEnd().value_or(shape.SmallEnd()).value();
    raise = shape.Raise().value();
    perInch = kLogPixels / static_cast<double>(length);
    bedY = kMargin + kCaption + static_cast<int>(std::lround(static_cast<double>(large) * perInch));
  }
  int X(long double inches) const {
    return kMargin + static_cast<int>(std::lround(static_cast<double>(inches) * perInch));
  }
  int Y(long double inches) const {
    return bedY - static_cast<int>(std::lround(static_cast<double>(inches) * perInch));
  }
};

SideViewSize SizeOf(const SideScale& s) {
  return {static_cast<int>(kLogPixels) + 2 * kMargin, s.bedY + kMargin};
}

}  // namespace

SideViewSize SideViewSizeOf(const LogPlan& plan) {
  return SizeOf(SideScale(plan.Shape()));
}

void DrawSideView(const LogPlan& plan, const LogFace& face, Canvas& canvas) {
  const SideScale s(plan.Shape());
  const SideViewSize size = SizeOf(s);
  canvas.SetFont(9, false);
  canvas.TextOut(
      kMargin, 2,
      "Face " + std::to_string(face.plan.Face) + " from the side: small end left, raised " +
          FormatMeasure(plan.Shape().Raise(), plan.Format()) + " " +
          QuantityLabel(plan.Format().LengthUnits, Quantity::Section) + "; short boards shaded");
  canvas.SetPenWidth(2);
  canvas.Rectangle(0, s.bedY, size.width, s.bedY);  // the bed
  canvas.SetPenColor(kBark);
  canvas.SetBrushColor(kWood);
  canvas.Quadrilateral(s.X(0), s.Y(s.raise), s.X(s.length), s.Y(0), s.X(s.length), s.Y(s.large),
                       s.X(0), s.Y(s.raise + s.small));
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(1);
  const long double thickness = plan.Parameters().BoardThick.value();
  for (const LogBoard& board : plan.Boards(face)) {
    // Board N lies below its blade height; heights are the small end's, so the raise lifts them.
    const long double top = board.planned.Height.value() + s.raise;
    const long double run = board.lengthFeet ? board.lengthFeet->value() * 12 : s.length;
    canvas.SetBrushColor(board.isShort ? kShortBoard : kBoard);
    canvas.Rectangle(s.X(s.length - run), s.Y(top), s.X(s.length), s.Y(top - thickness));
  }
  canvas.SetBrushColor(kWhite);
}

std::string SideViewSvg(const LogPlan& plan, const LogFace& face) {
  const SideViewSize size = SideViewSizeOf(plan);
  SvgCanvas canvas(size.width, size.height);
  DrawSideView(plan, face, canvas);
  return canvas.Document();
}

}  // namespace brevlin
