// Recorded canvas calls: their text form and their replay onto another canvas.

#include "mainform/canvas/draw_op.h"

#include <gtest/gtest.h>

#include "mainform/canvas/recording_canvas.h"
#include "tests/drawing/drawn_face.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

TEST(DrawOp, EveryCallReadsAsItsNameAndArguments) {
  RecordingCanvas canvas(10, 10);
  canvas.SetPenColor(Color{1, 2, 255});
  canvas.SetPenWidth(3);
  canvas.SetFont(14, true);
  canvas.Rectangle(-1, 2, 3, 4);
  canvas.Ellipse(5, 6, 7, 8);
  canvas.Arc(1, 2, 3, 4, 5, 6, 7, 8);
  canvas.TextOut(9, -10, "4");
  canvas.Repaint();
  canvas.SetBrushColor(Color{4, 5, 6});
  canvas.Quadrilateral(1, 2, 3, 4, 5, 6, 7, -8);
  const std::vector<std::string> expected = {
      "SetPenColor 1 2 255", "SetPenWidth 3",
      "SetFont 14 1",        "Rectangle -1 2 3 4",
      "Ellipse 5 6 7 8",     "Arc 1 2 3 4 5 6 7 8",
      "TextOut 9 -10 4",     "Repaint",
      "SetBrushColor 4 5 6", "Quadrilateral 1 2 3 4 5 6 7 -8",
  };
  EXPECT_EQ(test::Described(canvas.Ops()), expected);
}

TEST(DrawOp, ReplayMakesTheSameCallsInTheSameOrder) {
  const std::vector<DrawOp> face = test::DrawFace(SawInputs{}, 4).ops;
  RecordingCanvas copy(392, 392);
  Replay(face, copy);
  EXPECT_EQ(copy.Ops(), face);
}

TEST(DrawOp, ReplayRefusesACallWithTheWrongArguments) {
  RecordingCanvas target(10, 10);
  EXPECT_THROW(Replay({DrawOp{DrawOp::Kind::Arc, {1, 2, 3}, {}}}, target), Error);
  EXPECT_THROW(Replay({DrawOp{DrawOp::Kind::Quadrilateral, {1, 2, 3, 4}, {}}}, target), Error);
  EXPECT_TRUE(target.Ops().empty());
}

}  // namespace
}  // namespace brevlin
