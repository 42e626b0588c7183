// The side view of a log: every board a band inside the picture over the length it runs, short
// boards in their own colour, and the SVG the same calls as any other canvas gets.

#include "sawlog/side_view/side_view.h"

#include <gtest/gtest.h>

#include <string>

#include "mainform/canvas/recording_canvas.h"
#include "mainform/canvas/svg_canvas.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

LogPlan Plan(const std::string& length, const std::string& largeEnd) {
  return LogPlan::Make(
      {PlanInputs{SawInputs{}, kFaceImageSide, kFaceImageSide, '.'}, 0, {length, largeEnd}});
}

struct Band {
  DrawOp op;
  bool isShort = false;
};

// The filled rectangles after the outline, each with whether the short boards' brush drew it.
std::vector<Band> Bands(const std::vector<DrawOp>& ops) {
  std::vector<Band> bands;
  bool outlined = false, shortBrush = false;
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::Quadrilateral)
      outlined = true;
    if (op.kind == DrawOp::Kind::SetBrushColor)
      shortBrush = op.args == std::vector<std::int32_t>{217, 140, 58};
    if (outlined && op.kind == DrawOp::Kind::Rectangle)
      bands.push_back({op, shortBrush});
  }
  return bands;
}

TEST(SideView, EachBoardIsABandInsideThePictureOverItsLength) {
  struct Case {
    const char* length;
    const char* largeEnd;
  };
  for (const Case& c : {Case{"16", "24"}, Case{"16", ""}, Case{"8", "40"}, Case{"40", "20"}}) {
    const LogPlan plan = Plan(c.length, c.largeEnd);
    const SideViewSize size = SideViewSizeOf(plan);
    for (const LogFace& face : plan.Faces()) {
      RecordingCanvas canvas(size.width, size.height);
      DrawSideView(plan, face, canvas);
      const std::vector<LogBoard> boards = plan.Boards(face);
      const std::vector<Band> bands = Bands(canvas.Ops());
      ASSERT_EQ(bands.size(), boards.size()) << c.length << " " << c.largeEnd;
      const int logRight = bands.empty() ? 0 : bands[0].op.args[2];
      for (std::size_t i = 0; i < bands.size(); ++i) {
        const std::vector<std::int32_t>& a = bands[i].op.args;
        EXPECT_EQ(bands[i].isShort, boards[i].isShort);
        EXPECT_EQ(a[2], logRight) << "every board runs from the large end";
        EXPECT_LT(a[0], a[2]);
        EXPECT_LT(a[1], a[3]);
        EXPECT_GE(a[0], 0);
        EXPECT_GE(a[1], 0);
        EXPECT_LE(a[3], size.height);
        // A board's band is as long as the board, to a pixel.
        const long double feet = boards[i].lengthFeet->value();
        const long double perFoot = (logRight - 20) / std::stold(c.length);
        EXPECT_NEAR(a[2] - a[0], feet * perFoot, 1.0L);
      }
    }
  }
}

TEST(SideView, TheSvgIsTheCanvasDrawingReplayed) {
  const LogPlan plan = Plan("16", "24");
  const SideViewSize size = SideViewSizeOf(plan);
  RecordingCanvas recorded(size.width, size.height);
  DrawSideView(plan, plan.Faces()[1], recorded);
  SvgCanvas svg(size.width, size.height);
  Replay(recorded.Ops(), svg);
  EXPECT_EQ(SideViewSvg(plan, plan.Faces()[1]), svg.Document());
}

// The caption gives the raise in the plan's units.
TEST(SideView, TheCaptionSaysTheRaiseInThePlansUnits) {
  struct Case {
    Units units;
    const char* caption;
  };
  for (const Case& c : {Case{Units::Inches,
                             "Face 2 from the side: small end left, raised 6 in; "
                             "short boards shaded"},
                        Case{Units::Millimetres,
                             "Face 2 from the side: small end left, raised "
                             "152 mm; short boards shaded"}}) {
    LogPlanRequest request{
        PlanInputs{SawInputs{}, kFaceImageSide, kFaceImageSide, '.'}, 1, {"16", "32"}};
    request.units = c.units;
    const LogPlan plan = LogPlan::Make(request);
    const SideViewSize size = SideViewSizeOf(plan);
    RecordingCanvas recorded(size.width, size.height);
    DrawSideView(plan, plan.Faces()[1], recorded);
    std::string caption;
    for (const DrawOp& op : recorded.Ops())
      if (op.kind == DrawOp::Kind::TextOut && caption.empty())
        caption = op.text;
    EXPECT_EQ(caption, c.caption);
  }
}

TEST(SideView, ALogWithoutALengthHasNone) {
  EXPECT_THROW(SideViewSizeOf(Plan("", "")), InputRefused);
}

}  // namespace
}  // namespace brevlin
