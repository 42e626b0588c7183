// The face drawing's calls on the canvas, with their exact pixel arguments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainform/canvas/face_drawing.h"
#include "mainform/canvas/recording_canvas.h"
#include "mainform/model/saw_model.h"
#include "tests/drawing/drawn_face.h"

namespace brevlin {
namespace {

using test::Described;
using test::DrawFace;
using test::OpsOf;
using Strings = std::vector<std::string>;
using Kind = DrawOp::Kind;

SawInputs StartTexts() {
  return SawInputs{};
}

SawInputs FlatSawing() {
  SawInputs in;
  in.bladeThick = "0.125";
  in.cantWidth = "0";
  return in;
}

SawInputs SquareCant() {
  SawInputs in;
  in.bladeThick = "0.125";
  in.cantWidth = "25";
  return in;
}

TEST(FaceDrawing, DrawsFaceTwoInThisOrder) {
  const Strings expected = {
      "SetFont 14 1",
      "SetPenWidth 2",
      "Rectangle 0 0 392 392",
      "Ellipse 30 30 362 362",
      "TextOut 191 1 2",
      "TextOut 365 191 3",
      "TextOut 191 361 4",
      "TextOut 3 191 1",
      "Repaint",
      "SetPenColor 255 255 255",
      "SetPenWidth 3",
      "Arc 30 362 362 30 63 96 63 295",
      "SetPenColor 0 0 0",
      "SetPenWidth 2",
      "Rectangle 63 96 328 295",
      "Repaint",
      "Rectangle 123 46 268 63",
      "Rectangle 96 63 295 79",
      "Rectangle 77 79 314 96",
  };
  EXPECT_EQ(Described(DrawFace(StartTexts(), 2).ops), expected);
}

TEST(FaceDrawing, FaceOneDrawsNoArcButSetsThePensAlike) {
  const Strings pens = {"SetPenColor 255 255 255", "SetPenColor 0 0 0"};
  const test::DrawnFace face = DrawFace(StartTexts(), 1);
  EXPECT_EQ(OpsOf(face.ops, Kind::SetPenColor), pens);
  EXPECT_TRUE(OpsOf(face.ops, Kind::Arc).empty());
}

// The worked example at 392 x 392 with the boxes' start texts.
TEST(FaceDrawing, WorkedExampleOnEveryFace) {
  struct Case {
    int face;
    Strings arcs;
    Strings rectangles;  // frame, cant, boards
  };
  const Case cases[] = {
      {1, {}, {"Rectangle 0 0 392 392", "Rectangle 96 63 295 328", "Rectangle 123 46 268 63"}},
      {2,
       {"Arc 30 362 362 30 63 96 63 295"},
       {"Rectangle 0 0 392 392", "Rectangle 63 96 328 295", "Rectangle 123 46 268 63",
        "Rectangle 96 63 295 79", "Rectangle 77 79 314 96"}},
      {3,
       {"Arc 30 362 362 30 96 63 295 328"},
       {"Rectangle 0 0 392 392", "Rectangle 96 63 295 328", "Rectangle 123 46 268 63"}},
      {4,
       {"Arc 30 362 362 30 63 96 328 96"},
       {"Rectangle 0 0 392 392", "Rectangle 63 96 328 295", "Rectangle 123 46 268 63",
        "Rectangle 96 63 295 79", "Rectangle 77 79 314 96"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("face " + std::to_string(c.face));
    const test::DrawnFace drawn = DrawFace(StartTexts(), c.face);
    EXPECT_EQ(OpsOf(drawn.ops, Kind::Ellipse), Strings{"Ellipse 30 30 362 362"});
    EXPECT_EQ(OpsOf(drawn.ops, Kind::Arc), c.arcs);
    EXPECT_EQ(OpsOf(drawn.ops, Kind::Rectangle), c.rectangles);
  }
}

TEST(FaceDrawing, FaceNumbersPutTheFaceOnTopAndTheNextOneRight) {
  struct Case {
    int face;
    const char* above;
    const char* right;
    const char* below;
    const char* left;
  };
  const Case cases[] = {
      {1, "1", "2", "3", "4"},
      {2, "2", "3", "4", "1"},
      {3, "3", "4", "1", "2"},
      {4, "4", "1", "2", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("face " + std::to_string(c.face));
    const Strings expected = {
        std::string("TextOut 191 1 ") + c.above,
        std::string("TextOut 365 191 ") + c.right,
        std::string("TextOut 191 361 ") + c.below,
        std::string("TextOut 3 191 ") + c.left,
    };
    EXPECT_EQ(OpsOf(DrawFace(StartTexts(), c.face).ops, Kind::TextOut), expected);
  }
}

TEST(FaceDrawing, FlatSawingDrawsACantOfNoWidthAndBoardsThroughTheLog) {
  const test::DrawnFace face = DrawFace(FlatSawing(), 1);
  const Strings rectangles = OpsOf(face.ops, Kind::Rectangle);
  ASSERT_EQ(rectangles.size(), 2u + 16u);
  EXPECT_EQ(rectangles[1], "Rectangle 196 30 196 362");
  // The chords at 19 and at 1 are the same, so the first and last boards mirror each other.
  EXPECT_EQ(rectangles[2], "Rectangle 123 46 268 65");
  EXPECT_EQ(rectangles[17], "Rectangle 123 326 268 345");
  EXPECT_TRUE(OpsOf(face.ops, Kind::Arc).empty());
}

TEST(FaceDrawing, SquareCantIsTheSameSquareOnEveryFace) {
  struct Case {
    int face;
    const char* arc;
  };
  const Case cases[] = {
      {2, "Arc 30 362 362 30 78 78 78 313"},
      {3, "Arc 30 362 362 30 78 78 313 313"},
      {4, "Arc 30 362 362 30 78 78 313 78"},
  };
  const Strings rectangles = {"Rectangle 0 0 392 392", "Rectangle 78 78 313 313",
                              "Rectangle 135 41 256 59", "Rectangle 100 59 291 78"};
  EXPECT_EQ(OpsOf(DrawFace(SquareCant(), 1).ops, Kind::Rectangle), rectangles);
  for (const Case& c : cases) {
    SCOPED_TRACE("face " + std::to_string(c.face));
    const test::DrawnFace drawn = DrawFace(SquareCant(), c.face);
    EXPECT_EQ(OpsOf(drawn.ops, Kind::Rectangle), rectangles);
    EXPECT_EQ(OpsOf(drawn.ops, Kind::Arc), Strings{c.arc});
  }
}

TEST(FaceDrawing, SmallerImageKeepsProportionsAndMargins) {
  // 196 - 60 = 136 pixels across the log: Scale 6.8.
  const Strings expected = {
      "Rectangle 0 0 196 196",
      "Ellipse 30 30 166 166",
      "TextOut 93 1 2",
      "TextOut 169 93 3",
      "TextOut 93 165 4",
      "TextOut 3 93 1",
      "Arc 30 166 166 30 43 57 43 138",
      "Rectangle 43 57 152 138",
      "Rectangle 68 36 127 43",
      "Rectangle 57 43 138 50",
      "Rectangle 49 50 146 57",
  };
  const test::DrawnFace face = DrawFace(StartTexts(), 2, 196, 196);
  Strings shapes;
  for (const DrawOp& op : face.ops)
    if (op.kind != Kind::SetFont && op.kind != Kind::SetPenColor && op.kind != Kind::SetPenWidth &&
        op.kind != Kind::Repaint)
      shapes.push_back(Describe(op));
  EXPECT_EQ(shapes, expected);
}

TEST(FaceDrawing, WideImageScalesByItsShorterSide) {
  const test::DrawnFace face = DrawFace(StartTexts(), 1, 600, 392);
  EXPECT_EQ(
      OpsOf(face.ops, Kind::Rectangle),
      (Strings{"Rectangle 0 0 600 392", "Rectangle 96 63 295 328", "Rectangle 123 46 268 63"}));
  EXPECT_EQ(OpsOf(face.ops, Kind::Ellipse), Strings{"Ellipse 30 30 362 362"});
}

TEST(FaceDrawing, AnErrorBeforeTheDrawingLeavesTheImageAlone) {
  SawInputs in;
  in.minBoardWidth = "30";  // wider than the log
  RecordingCanvas canvas(392, 392);
  EXPECT_THROW(test::PlanFaceOnto(in, 1, canvas), InvalidOperation);
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST(FaceDrawing, AnErrorAtABoardKeepsTheBoardsAboveIt) {
  // The cut at 0.625 is less than one step above the bed: its width is the square root of a
  // negative number.
  SawInputs in = FlatSawing();
  in.minBladeHeight = "-0.5";
  RecordingCanvas canvas(392, 392);
  EXPECT_THROW(test::PlanFaceOnto(in, 1, canvas), InvalidOperation);
  const Strings rectangles = OpsOf(canvas.Ops(), Kind::Rectangle);
  ASSERT_EQ(rectangles.size(), 2u + 17u);
  EXPECT_EQ(rectangles[2], "Rectangle 159 34 232 52");
  EXPECT_EQ(canvas.Ops().back().kind, Kind::Rectangle);
}

// XToPixel and YToPixel with a scale of 1 on a 20-inch log, so the pixel is x + 30 or 50 - y.
class PixelConversion : public ::testing::Test {
 protected:
  PixelConversion() {
    model.Scale = Extended(1);
    model.Diameter = Extended(20);
  }
  FaceGeometry model;
};

TEST_F(PixelConversion, TruncatesTowardZero) {
  EXPECT_EQ(XToPixel(model, Extended(2.75L)), 32);
  EXPECT_EQ(XToPixel(model, Extended(-33.5L)), -3);
  EXPECT_EQ(YToPixel(model, Extended(2.75L)), 47);
  EXPECT_EQ(YToPixel(model, Extended(53.5L)), -3);
}

TEST_F(PixelConversion, KeepsTheLow32BitsInsideThe64BitRange) {
  const long double two32 = 4294967296.0L, two31 = 2147483648.0L;
  EXPECT_EQ(XToPixel(model, Extended(two32)), 30);
  EXPECT_EQ(XToPixel(model, Extended(two31 - 30)), INT32_MIN);
  EXPECT_EQ(XToPixel(model, Extended(-two32 - 40)), -10);
  EXPECT_EQ(YToPixel(model, Extended(-two32 - 30)), 80);
  const long double justInside = 9223372036854775807.0L - 1023;  // below 2^63 by a step
  EXPECT_EQ(XToPixel(model, Extended(justInside - 30)),
            Low32(static_cast<std::int64_t>(justInside)));
}

TEST_F(PixelConversion, OutsideThe64BitRangeIsTheInvalidOperation) {
  const long double two63 = 9223372036854775808.0L;
  EXPECT_THROW(XToPixel(model, Extended(two63)), InvalidOperation);
  EXPECT_THROW(XToPixel(model, Extended(-two63 - 4096)), InvalidOperation);
  EXPECT_THROW(YToPixel(model, Extended(-two63)), InvalidOperation);
  EXPECT_EQ(XToPixel(model, Extended(-two63 - 30 + 60)), Low32(INT64_MIN + 30 + 30));
}

}  // namespace
}  // namespace brevlin
