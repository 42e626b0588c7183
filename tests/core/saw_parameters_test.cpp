#include <gtest/gtest.h>

#include <cmath>

#include "mainform/model/saw_model.h"

namespace brevlin {
namespace {

constexpr int kImage = 392;

SawInputs Inputs(const char* depth, const char* cant) {
  SawInputs in;
  in.diameter = depth;
  in.cantWidth = cant;
  return in;
}

SawModel ReadStartTexts() {
  SawModel m;
  m.ReadSawParameters(SawInputs{}, kImage, kImage, '.');
  return m;
}

TEST(ReadSawParameters, StartTexts) {
  const SawModel m = ReadStartTexts();
  EXPECT_EQ(m.HalfRoot2.value(), std::sqrt(2.0L) / 2.0L);
  EXPECT_EQ(m.Diameter.value(), 20.0L);
  EXPECT_EQ(m.Radius.value(), 10.0L);
  EXPECT_EQ(m.CantWidth.value(), 12.0L);
  EXPECT_EQ(m.CantHeight.value(), 16.0L);
  EXPECT_EQ(m.HalfCantWidth.value(), 6.0L);
  EXPECT_EQ(m.HalfCantHeight.value(), 8.0L);
  EXPECT_EQ(m.BoardThick.value(), 1.0L);
  EXPECT_EQ(m.BladeThick.value(), 0.0L);
  EXPECT_EQ(m.MinBoardWidth.value(), 3.0L);
  EXPECT_EQ(m.MinBladeHeight.value(), 1.0L);
  EXPECT_EQ(m.Scale.value(), 332.0L / 20.0L);
}

TEST(ReadSawParameters, EmptyBoxesTakeTheDefaults) {
  SawModel m;
  m.ReadSawParameters(SawInputs{"", "", "", "", "", ""}, kImage, kImage, '.');
  EXPECT_EQ(m.Diameter.value(), 24.0L);
  EXPECT_EQ(m.CantWidth.value(), 12.0L);
  EXPECT_EQ(m.CantHeight.value(), std::sqrt(144.0L - 36.0L) * 2.0L);
  EXPECT_EQ(m.BoardThick.value(), 1.0L);
  EXPECT_EQ(m.BladeThick.value(), 0.045L);
  EXPECT_EQ(m.MinBoardWidth.value(), 3.0L);
  EXPECT_EQ(m.MinBladeHeight.value(), 1.0L);
  EXPECT_EQ(m.Scale.value(), 332.0L / 24.0L);
}

TEST(ReadSawParameters, CantLimit) {
  struct {
    const char* cant;
    long double width, height;  // to 4 decimals
  } cases[] = {
      {"20", 14.1421L, 14.1421L},  // equal to the diameter: the square cant
      {"25", 14.1421L, 14.1421L},
      {"19.99", 19.99L, 0.6324L},  // just below: kept
      {"0", 0.0L, 20.0L},
      {"-5", -5.0L, 19.3649L},  // negative but smaller than the diameter: kept
  };
  for (const auto& c : cases) {
    SawModel m;
    m.ReadSawParameters(Inputs("20", c.cant), kImage, kImage, '.');
    EXPECT_NEAR(static_cast<double>(m.CantWidth.value()), static_cast<double>(c.width), 5e-5)
        << c.cant;
    EXPECT_NEAR(static_cast<double>(m.CantHeight.value()), static_cast<double>(c.height), 5e-5)
        << c.cant;
  }
  SawModel square;
  square.ReadSawParameters(Inputs("20", "20"), kImage, kImage, '.');
  EXPECT_EQ(square.CantWidth.value(), square.HalfRoot2.value() * 20.0L);
}

TEST(ReadSawParameters, DecimalSeparatorComesFromTheCaller) {
  SawModel m;
  m.ReadSawParameters(Inputs("20,5", "2.5"), kImage, kImage, ',');
  EXPECT_EQ(m.Diameter.value(), 20.5L);
  EXPECT_EQ(m.CantWidth.value(), 12.0L);  // "2.5" is no number under a comma
  m.ReadSawParameters(Inputs("20,5", " 2.5 "), kImage, kImage, '.');
  EXPECT_EQ(m.Diameter.value(), 24.0L);
  EXPECT_EQ(m.CantWidth.value(), 2.5L);
}

TEST(ReadSawParameters, ZeroDiameterStopsAtTheScale) {
  SawModel m = ReadStartTexts();
  SawInputs in = Inputs("0", "12");
  in.boardThick = "2";
  EXPECT_THROW(m.ReadSawParameters(in, kImage, kImage, '.'), DivisionByZero);
  EXPECT_EQ(m.Diameter.value(), 0.0L);
  EXPECT_EQ(m.CantWidth.value(), 0.0L);
  EXPECT_EQ(m.CantHeight.value(), 0.0L);
  EXPECT_EQ(m.BoardThick.value(), 2.0L);       // set before the failing step
  EXPECT_EQ(m.Scale.value(), 332.0L / 20.0L);  // kept from the earlier read
}

TEST(ReadSawParameters, NegativeCantWiderThanTheLogStopsAtTheCantHeight) {
  SawModel m = ReadStartTexts();
  SawInputs in = Inputs("20", "-25");
  in.boardThick = "2";
  EXPECT_THROW(m.ReadSawParameters(in, kImage, kImage, '.'), InvalidOperation);
  EXPECT_EQ(m.CantWidth.value(), -25.0L);
  EXPECT_EQ(m.CantHeight.value(), 16.0L);
  EXPECT_EQ(m.HalfCantWidth.value(), 6.0L);
  EXPECT_EQ(m.BoardThick.value(), 1.0L);
}

TEST(ReadSawParameters, HugeDiameterOverflowsAtTheCantHeight) {
  SawModel m = ReadStartTexts();
  EXPECT_THROW(m.ReadSawParameters(Inputs("1e2467", "12"), kImage, kImage, '.'), Overflow);
  EXPECT_EQ(m.Radius.value(), 5e2466L);
  EXPECT_EQ(m.CantHeight.value(), 16.0L);
}

TEST(ReadSawParameters, NegativeDiameterPlansOn) {
  SawModel m;
  m.ReadSawParameters(Inputs("-20", "12"), kImage, kImage, '.');
  EXPECT_EQ(m.CantWidth.value(), m.HalfRoot2.value() * -20.0L);
  EXPECT_LT(m.Scale.value(), 0.0L);
}

TEST(ReadSawParameters, ScaleFollowsTheSmallerSideOfTheImage) {
  SawModel m;
  m.ReadSawParameters(SawInputs{}, 300, 200, '.');
  EXPECT_EQ(m.Scale.value(), 140.0L / 20.0L);
}

// Up to 120 pixels to the inch the design's margins; beyond, grown with the font's pixels.
TEST(ReadSawParameters, MarginsGrowWithTheImagesResolution) {
  struct Case {
    double pixelsPerInch;
    FaceSpacing spacing;
    long double scale;  // of a 392-pixel image and the start texts
  };
  const Case cases[] = {
      {96, {30, 5, 3, 1}, 332.0L / 20},   {120, {30, 5, 3, 1}, 332.0L / 20},
      {144, {36, 6, 4, 1}, 320.0L / 20},  {192, {48, 8, 5, 2}, 296.0L / 20},
      {288, {72, 12, 7, 2}, 248.0L / 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixelsPerInch);
    SawModel m;
    m.ReadSawParameters(SawInputs{}, kImage, kImage, '.', c.pixelsPerInch);
    EXPECT_EQ(m.Spacing.Margin, c.spacing.Margin);
    EXPECT_EQ(m.Spacing.Shift, c.spacing.Shift);
    EXPECT_EQ(m.Spacing.Gap, c.spacing.Gap);
    EXPECT_EQ(m.Spacing.Edge, c.spacing.Edge);
    EXPECT_EQ(m.Scale.value(), c.scale);
  }
}

// Under a decimal comma the start texts must read as the values they show, not the defaults.
TEST(StartInputs, WriteTheSeparatorTheBoxesAreReadWith) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    const SawInputs start = StartInputs(separator);
    const std::string one = std::string("1") + separator + "0";
    EXPECT_EQ(start.diameter, "20");
    EXPECT_EQ(start.cantWidth, "12");
    EXPECT_EQ(start.boardThick, one);
    EXPECT_EQ(start.bladeThick, std::string("0") + separator + "00");
    EXPECT_EQ(start.minBoardWidth, std::string("3") + separator + "0");
    EXPECT_EQ(start.minBladeHeight, one);
    const InputValues v = ParseInputs(start, separator);
    EXPECT_EQ(v.Diameter.value(), 20.0L);
    EXPECT_EQ(v.CantWidth.value(), 12.0L);
    EXPECT_EQ(v.BoardThick.value(), 1.0L);
    EXPECT_EQ(v.BladeThick.value(), 0.0L);
    EXPECT_EQ(v.MinBoardWidth.value(), 3.0L);
    EXPECT_EQ(v.MinBladeHeight.value(), 1.0L);
  }
  EXPECT_EQ(ParseInputs(StartInputs('.'), ',').BladeThick.value(), 0.045L);  // the old fault
}

TEST(FaceRequestForTab, ExchangesTheExtentsOnEvenFaces) {
  const SawModel m = ReadStartTexts();
  struct {
    int tab, face;
    long double height, width;
  } cases[] = {
      {0, 1, 16, 12}, {1, 2, 12, 16}, {2, 3, 16, 12}, {3, 4, 12, 16}, {-1, 0, 0, 0}, {4, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const FaceRequest r = FaceRequestForTab(m, c.tab);
    EXPECT_EQ(r.Face, c.face) << c.tab;
    if (c.face == 0)
      continue;
    EXPECT_EQ(r.FaceCantHeight.value(), c.height) << c.tab;
    EXPECT_EQ(r.FaceCantWidth.value(), c.width) << c.tab;
  }
}

TEST(FaceRequestForTab, FlatSawingPlansOnlyFaceOne) {
  SawModel m;
  m.ReadSawParameters(Inputs("20", "0"), kImage, kImage, '.');
  EXPECT_EQ(FaceRequestForTab(m, 0).Face, 1);
  EXPECT_EQ(FaceRequestForTab(m, 0).FaceCantHeight.value(), 20.0L);
  for (int tab = 1; tab <= 3; ++tab)
    EXPECT_EQ(FaceRequestForTab(m, tab).Face, 0) << tab;
}

}  // namespace
}  // namespace brevlin
