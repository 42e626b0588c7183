// The SVG drawing of a face: its size, and elements whose geometry is the exact pixel arguments.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainform/canvas/svg_canvas.h"
#include "tests/drawing/drawn_face.h"
#include "tests/drawing/svg_elements.h"

namespace brevlin {
namespace {

using test::OfClass;
using test::SvgElement;
using test::SvgElements;
using Strings = std::vector<std::string>;

std::vector<SvgElement> FaceSvg(int face, int width = 392, int height = 392) {
  SvgCanvas svg(width, height);
  test::PlanFaceOnto(SawInputs{}, face, svg);
  return SvgElements(svg.Document());
}

Strings Rects(const std::vector<SvgElement>& elements) {
  Strings rects;
  for (const SvgElement& e : OfClass(elements, "rectangle"))
    rects.push_back(e.At("x") + " " + e.At("y") + " " + e.At("width") + " " + e.At("height"));
  return rects;
}

TEST(SvgCanvas, IsAStandaloneDocumentOfTheImageSize) {
  SvgCanvas svg(500, 300);
  const std::string document = svg.Document();
  EXPECT_EQ(document.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  const std::vector<SvgElement> elements = SvgElements(document);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0].At("xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(elements[0].At("width"), "500");
  EXPECT_EQ(elements[0].At("height"), "300");
  EXPECT_EQ(elements[0].At("viewBox"), "0 0 500 300");
}

// The brush fills rectangles, ellipses and quadrilaterals from when it is set; text keeps its
// white background.
TEST(SvgCanvas, TheBrushFillsShapesAndTheQuadrilateralIsAPolygon) {
  SvgCanvas svg(100, 100);
  svg.Rectangle(1, 1, 5, 5);
  svg.SetBrushColor(Color{0x12, 0xab, 0xff});
  svg.Rectangle(1, 1, 5, 5);
  svg.Ellipse(1, 1, 5, 5);
  svg.Quadrilateral(0, 10, 90, 0, 90, 50, 0, 40);
  svg.TextOut(3, 3, "7");
  const std::vector<SvgElement> elements = SvgElements(svg.Document());
  const std::vector<SvgElement> rects = OfClass(elements, "rectangle");
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].At("fill"), "#ffffff");
  EXPECT_EQ(rects[1].At("fill"), "#12abff");
  EXPECT_EQ(OfClass(elements, "ellipse").at(0).At("fill"), "#12abff");
  const std::vector<SvgElement> quad = OfClass(elements, "quadrilateral");
  ASSERT_EQ(quad.size(), 1u);
  EXPECT_EQ(quad[0].At("points"), "0,10 90,0 90,50 0,40");
  EXPECT_EQ(quad[0].At("fill"), "#12abff");
  EXPECT_EQ(quad[0].At("data-args"), "0 10 90 0 90 50 0 40");
  EXPECT_EQ(OfClass(elements, "text-background").at(0).At("fill"), "#ffffff");
}

TEST(SvgCanvas, FaceTwoCarriesTheExactPixelsOfTheWorkedExample) {
  const std::vector<SvgElement> elements = FaceSvg(2);
  EXPECT_EQ(Rects(elements), (Strings{"0 0 392 392", "63 96 265 199", "123 46 145 17",
                                      "96 63 199 16", "77 79 237 17"}));
  Strings rectArgs;
  for (const SvgElement& e : OfClass(elements, "rectangle"))
    rectArgs.push_back(e.At("data-args"));
  EXPECT_EQ(rectArgs, (Strings{"0 0 392 392", "63 96 328 295", "123 46 268 63", "96 63 295 79",
                               "77 79 314 96"}));

  const std::vector<SvgElement> circle = OfClass(elements, "ellipse");
  ASSERT_EQ(circle.size(), 1u);
  EXPECT_EQ(circle[0].At("cx") + " " + circle[0].At("cy") + " " + circle[0].At("rx") + " " +
                circle[0].At("ry"),
            "196 196 166 166");
  EXPECT_EQ(circle[0].At("data-args"), "30 30 362 362");

  const std::vector<SvgElement> arc = OfClass(elements, "arc");
  ASSERT_EQ(arc.size(), 1u);
  EXPECT_EQ(arc[0].At("data-args"), "30 362 362 30 63 96 63 295");
  EXPECT_EQ(arc[0].At("stroke"), "#ffffff");
  EXPECT_EQ(arc[0].At("stroke-width"), "3");
  EXPECT_EQ(arc[0].At("fill"), "none");

  Strings texts, baselines;
  for (const SvgElement& e : OfClass(elements, "text")) {
    texts.push_back(e.At("data-args") + " " + e.text);
    baselines.push_back(e.At("x") + " " + e.At("y"));
  }
  EXPECT_EQ(texts, (Strings{"191 1 2", "365 191 3", "191 361 4", "3 191 1"}));
  // Each baseline lies the font's ascent (1854/2048 of 14 points at 96 dpi) below the top.
  EXPECT_EQ(baselines, (Strings{"191 17.898", "365 207.898", "191 377.898", "3 207.898"}));
}

TEST(SvgCanvas, PensAndFontGoOnTheElementsDrawnWithThem) {
  const std::vector<SvgElement> elements = FaceSvg(3);
  for (const SvgElement& e : OfClass(elements, "rectangle")) {
    EXPECT_EQ(e.At("stroke"), "#000000");
    EXPECT_EQ(e.At("stroke-width"), "2");
    EXPECT_EQ(e.At("fill"), "#ffffff");
  }
  const std::vector<SvgElement> texts = OfClass(elements, "text");
  ASSERT_EQ(texts.size(), 4u);
  for (const SvgElement& e : texts) {
    EXPECT_EQ(e.At("font-size"), "14pt");
    EXPECT_EQ(e.At("font-weight"), "bold");
    EXPECT_EQ(e.At("dominant-baseline"), "");  // librsvg ignores it
  }
}

// A path "M sx sy A rx ry 0 large sweep ex ey": SVG's sweep-flag 1 turns clockwise on screen, so
// the counter-clockwise arcs all have 0.
TEST(SvgCanvas, ArcsRunCounterClockwiseOnScreen) {
  struct Case {
    int face;
    const char* path;
  };
  const Case cases[] = {
      {2, "M63.32 96.24 A166 166 0 0 0 62.84 295.119"},
      {3, "M96.24 63.32 A166 166 0 0 0 295.6 328.8"},
      {4, "M63.32 96.24 A166 166 0 1 0 328.317 95.76"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("face " + std::to_string(c.face));
    const std::vector<SvgElement> arc = OfClass(FaceSvg(c.face), "arc");
    ASSERT_EQ(arc.size(), 1u);
    EXPECT_EQ(arc[0].At("d"), c.path);
  }
}

TEST(SvgCanvas, TheSameRayTwiceIsTheWholeEllipse) {
  SvgCanvas svg(100, 100);
  svg.Arc(0, 0, 100, 50, 100, 25, 100, 25);
  const std::vector<SvgElement> arc = OfClass(SvgElements(svg.Document()), "arc");
  ASSERT_EQ(arc.size(), 1u);
  EXPECT_EQ(arc[0].At("d"), "M100 25 A50 25 0 0 0 0 25 A50 25 0 0 0 100 25");
}

TEST(SvgCanvas, CornersInEitherOrderGiveTheSameShapes) {
  SvgCanvas a(100, 100), b(100, 100);
  a.Rectangle(10, 20, 60, 80);
  b.Rectangle(60, 80, 10, 20);
  a.Arc(0, 100, 100, 0, 0, 0, 0, 100);
  b.Arc(100, 0, 0, 100, 0, 0, 0, 100);
  const std::vector<SvgElement> ea = SvgElements(a.Document()), eb = SvgElements(b.Document());
  EXPECT_EQ(Rects(ea), Rects(eb));
  EXPECT_EQ(OfClass(ea, "arc")[0].At("d"), OfClass(eb, "arc")[0].At("d"));
  EXPECT_EQ(OfClass(ea, "arc")[0].At("d"), "M14.645 14.645 A50 50 0 0 0 14.645 85.355");
}

TEST(SvgCanvas, FlatSawingsCantOfNoWidthIsALine) {
  SawInputs in;
  in.cantWidth = "0";
  SvgCanvas svg(392, 392);
  test::PlanFaceOnto(in, 1, svg);
  const std::vector<SvgElement> lines = OfClass(SvgElements(svg.Document()), "rectangle");
  ASSERT_GE(lines.size(), 2u);
  const SvgElement& cant = lines[1];
  EXPECT_EQ(cant.name, "line");
  EXPECT_EQ(cant.At("x1") + " " + cant.At("y1") + " " + cant.At("x2") + " " + cant.At("y2"),
            "196 30 196 362");
  EXPECT_EQ(cant.At("data-args"), "196 30 196 362");
}

TEST(SvgCanvas, TextHasAnOpaqueBackgroundAndIsEscaped) {
  SvgCanvas svg(100, 100);
  svg.SetFont(14, false);
  svg.TextOut(-4, 7, "a<&>");
  const std::vector<SvgElement> elements = SvgElements(svg.Document());
  const std::vector<SvgElement> background = OfClass(elements, "text-background");
  ASSERT_EQ(background.size(), 1u);
  EXPECT_EQ(background[0].At("x") + " " + background[0].At("y"), "-4 7");
  EXPECT_EQ(background[0].At("fill"), "#ffffff");
  const std::vector<SvgElement> text = OfClass(elements, "text");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text, "a&lt;&amp;&gt;");
  EXPECT_EQ(text[0].At("font-weight"), "normal");
}

TEST(SvgCanvas, SmallerImageScalesTheDrawing) {
  const std::vector<SvgElement> elements = FaceSvg(1, 196, 196);
  EXPECT_EQ(elements[0].At("viewBox"), "0 0 196 196");
  EXPECT_EQ(Rects(elements), (Strings{"0 0 196 196", "57 43 81 109", "68 36 59 7"}));
}

}  // namespace
}  // namespace brevlin
