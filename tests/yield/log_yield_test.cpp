#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sawlog/log_rules/international_rule.h"
#include "sawlog/log_rules/scribner_decimal_c.h"
#include "sawlog/yield/cant_width_curve.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/yield_table.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

SawInputs Log(const char* depth, const char* thick, const char* blade, const char* minWidth,
              const char* minBlade, const char* cant) {
  return SawInputs{depth, cant, thick, blade, minWidth, minBlade};
}

PlanInputs Inputs(SawInputs texts) {
  return PlanInputs{std::move(texts), kFaceImageSide, kFaceImageSide, '.'};
}

// The log of `lengthFeet` feet planned once, its results text decimal.
LogPlan Plan(const PlanInputs& inputs, int lengthFeet) {
  return LogPlan::Make({inputs, 0, {std::to_string(lengthFeet), ""}});
}

LogYield YieldOf(const PlanInputs& inputs, int lengthFeet) {
  return LogYieldOf(Plan(inputs, lengthFeet));
}

// The worked example: one board on faces 1 and 3, three on faces 2 and 4, 1-inch boards, so a
// board's board feet at 12 feet are its width in inches.
TEST(LogYield, TalliesEveryFaceTheWindowPlans) {
  const LogYield log = YieldOf(Inputs(SawInputs{}), 12);
  ASSERT_TRUE(log.Whole()) << log.FirstError();
  ASSERT_EQ(log.Faces.size(), 4u);
  const long double odd = 2 * std::sqrt(19.0L);
  const long double even = odd + 12 + 2 * std::sqrt(51.0L);
  for (const FaceYield& face : log.Faces)
    EXPECT_NEAR(face.BoardFeet.value(), face.Face % 2 ? odd : even, 1e-15L) << face.Face;
  EXPECT_EQ(log.Boards, 8);
  EXPECT_NEAR(log.BoardFeet.value(), 2 * odd + 2 * even, 1e-14L);
  ASSERT_TRUE(log.Cant.has_value());
  EXPECT_EQ(log.Cant->Width.value(), 12.0L);
  EXPECT_EQ(log.Cant->Height.value(), 16.0L);
  EXPECT_EQ(log.Cant->BoardFeet.value(), 192.0L);  // 12 x 16 x 12 / 12
  EXPECT_NEAR(log.WithCantBoardFeet.value(), 2 * odd + 2 * even + 192, 1e-13L);
  // A 20-inch, 12-foot log by Doyle: (20 - 4)^2 x 12 / 16.
  EXPECT_EQ(log.Scale.Doyle, 192);
  ASSERT_TRUE(log.Overrun.Doyle.has_value());
  EXPECT_NEAR(log.Overrun.Doyle->value(), (log.WithCantBoardFeet.value() - 192) / 192 * 100,
              1e-12L);
}

TEST(LogYield, FlatSawingHasFaceOneAndNoCant) {
  const LogYield log = YieldOf(Inputs(Log("20", "1", "0.125", "3", "1", "0")), 8);
  ASSERT_TRUE(log.Whole());
  ASSERT_EQ(log.Faces.size(), 1u);
  EXPECT_EQ(log.Boards, 16);
  EXPECT_FALSE(log.Cant.has_value());
  EXPECT_EQ(log.WithCantBoardFeet.value(), log.BoardFeet.value());
}

TEST(LogYield, AFaceInErrorKeepsItsTextAndTheLogIsNotWhole) {
  // Below the bed's first step the chord has no width: the face ends in the invalid operation.
  const LogYield log = YieldOf(Inputs(Log("20", "1", "0", "3", "-0.5", "0")), 8);
  ASSERT_EQ(log.Faces.size(), 1u);
  EXPECT_EQ(log.Faces[0].ErrorText(), "Invalid floating point operation");
  EXPECT_TRUE(log.Faces[0].Boards.empty());
  EXPECT_FALSE(log.Whole());
  EXPECT_EQ(log.FirstError(), "Face 1: Invalid floating point operation");
  const std::vector<YieldRow> rows = TallyRows(log, '.');
  EXPECT_EQ(rows.back().Value, "-");  // no total for half a log
}

TEST(LogYield, InputsThatCannotBeReadGiveTheirError) {
  const LogYield log = YieldOf(Inputs(Log("0", "1", "0", "3", "1", "12")), 8);
  EXPECT_EQ(log.FirstError(), "Floating point division by zero");
  EXPECT_TRUE(log.Faces.empty());
  EXPECT_FALSE(log.Whole());
}

TEST(LogYield, LengthsOutsideOneToFortyFeetAreRefused) {
  for (int feet : {0, -1, 41, 1000})
    EXPECT_THROW(YieldOf(Inputs(SawInputs{}), feet), InputRefused) << feet;
  for (const char* text : {"", "abc", "8.5", "0", "41", "1e400", "-8"})
    EXPECT_THROW(ParseYieldLength(text, '.'), InputRefused) << text;
  EXPECT_EQ(ParseYieldLength("16", '.'), 16);
  EXPECT_EQ(ParseYieldLength("16,0", ','), 16);
  EXPECT_EQ(ParseYieldLength("40", '.'), 40);
}

TEST(LogYield, NoScaleWhereARuleDoesNotApply) {
  const LogYield log = YieldOf(Inputs(Log("5", "1", "0", "1", "1", "0")), 8);
  EXPECT_FALSE(log.Scale.Doyle.has_value());
  EXPECT_FALSE(log.Overrun.Doyle.has_value());
  EXPECT_FALSE(log.Scale.ScribnerDecimalC.has_value());
  EXPECT_TRUE(log.Scale.InternationalQuarterInch.has_value());
}

TEST(CantWidthCurve, QuarterInchStepsFromZeroToTheDiameter) {
  const PlanInputs in = Inputs(SawInputs{});
  const std::vector<CantCurvePoint> curve = CantWidthCurve(Plan(in, 12));
  ASSERT_EQ(curve.size(), 81u);  // 0 to 20 inches
  EXPECT_EQ(curve.front().CantWidth.value(), 0.0L);
  EXPECT_EQ(curve[49].CantWidth.value(), 12.25L);
  EXPECT_EQ(curve.back().CantWidth.value(), 20.0L);
  // Each point is the yield of the log with that cant width typed into its box.
  const LogYield at12 = YieldOf(in, 12);
  ASSERT_TRUE(curve[48].WithCantBoardFeet.has_value());
  EXPECT_EQ(curve[48].WithCantBoardFeet->value(), at12.WithCantBoardFeet.value());
  PlanInputs flat = in;
  flat.Texts.cantWidth = "0";
  EXPECT_EQ(curve[0].WithCantBoardFeet->value(), YieldOf(flat, 12).WithCantBoardFeet.value());
}

TEST(CantWidthCurve, CommaSeparatorAndUnreadableInputs) {
  PlanInputs comma{Log("10,5", "1", "0", "3", "1", "4"), kFaceImageSide, kFaceImageSide, ','};
  const std::vector<CantCurvePoint> curve = CantWidthCurve(Plan(comma, 8));
  ASSERT_EQ(curve.size(), 43u);  // 0 to 10.5 inches
  EXPECT_EQ(curve[1].CantWidth.value(), 0.25L);
  EXPECT_TRUE(curve[1].WithCantBoardFeet.has_value());
  EXPECT_TRUE(CantWidthCurve(Plan(Inputs(Log("0", "1", "0", "3", "1", "4")), 8)).empty());
  EXPECT_THROW(CantWidthCurve(Plan(comma, 0)), InputRefused);
}

TEST(YieldTable, LinesOfTheWorkedExample) {
  const std::vector<std::string> lines = YieldTableLines(YieldOf(Inputs(SawInputs{}), 12), '.');
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "Log yield, 12 ft");
  EXPECT_EQ(lines[1].substr(0, 7), "Face 1:");
  EXPECT_NE(lines[1].find("1 board, 8.7 bd ft"), std::string::npos) << lines[1];
  EXPECT_NE(lines[5].find("8 boards, 87.4 bd ft"), std::string::npos) << lines[5];
  EXPECT_NE(lines[6].find("Cant 12.0 x 16.0:"), std::string::npos) << lines[6];
  EXPECT_NE(lines[7].find("279.4 bd ft"), std::string::npos) << lines[7];
  EXPECT_EQ(lines[10].substr(0, 5), "Doyle");
  EXPECT_NE(lines[10].find("192"), std::string::npos);
  EXPECT_NE(lines[10].find("45.5 %"), std::string::npos) << lines[10];
}

}  // namespace
}  // namespace brevlin

namespace brevlin {
namespace {

LogPlan TaperedPlan(const char* diameter, const char* length, const char* largeEnd,
                    std::optional<int> segmentFeet = std::nullopt) {
  LogPlanRequest request{Inputs(Log(diameter, "1", "0", "3", "1", "0")), 0, {length, largeEnd}};
  request.scribnerSegmentFeet = segmentFeet;
  return LogPlan::Make(request);
}

// The face plans are the small end's; each board is sold at the trimmed length and edged width
// that gives the most board feet, never less than its full length at the plan's width, and the
// short boards of the slabs follow, numbered on, each one board step above the last.
TEST(LogYield, ATaperedLogIsScaledByItsMeasuredTaper) {
  const LogYield cylinder = LogYieldOf(TaperedPlan("12", "16", ""));
  const LogPlan plan = TaperedPlan("12", "16", "16");  // 1 inch per 4 feet
  const LogYield tapered = LogYieldOf(plan);
  Extended tally(0);
  std::int64_t boards = 0, shorts = 0;
  const Extended step = plan.Parameters().BoardThick + plan.Parameters().BladeThick;
  for (const FaceYield& face : tapered.Faces) {
    ASSERT_GE(face.Sold.size(), face.Boards.size());
    for (std::size_t b = 0; b < face.Sold.size(); ++b) {
      const LogBoard& sold = face.Sold[b];
      tally = tally + sold.thickness * sold.width * *sold.lengthFeet / Extended(12);
      ++boards;
      if (b >= face.Boards.size()) {
        ++shorts;
        ASSERT_TRUE(sold.isShort);
        const Extended below =
            b == face.Boards.size() ? face.Boards.front().Height : face.Sold[b - 1].planned.Height;
        EXPECT_EQ(sold.planned.Height.value(), (below + step).value());
        EXPECT_EQ(sold.planned.Number, face.Sold[b - 1].planned.Number + 1);
        const std::optional<TrimmedBoard> expected = plan.Shape().ShortBoard(
            sold.planned.Height - plan.Parameters().Radius, plan.Parameters().MinBoardWidth, {});
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(sold.width.value(), expected->width.value());
        EXPECT_EQ(sold.lengthFeet->value(), expected->lengthFeet.value());
        continue;
      }
      EXPECT_FALSE(sold.isShort);
      Extended best(0);
      for (const TrimmedBoard& c : plan.Shape().TrimChoices(face.Boards[b].Width, {}))
        best = std::max(best, c.width * c.lengthFeet, [](Extended a, Extended x) { return a < x; });
      EXPECT_EQ((sold.width * *sold.lengthFeet).value(), best.value());
      EXPECT_GE((sold.width * *sold.lengthFeet).value(),
                (face.Boards[b].Width * Extended(16)).value());
    }
  }
  EXPECT_GT(shorts, 0);
  EXPECT_EQ(tapered.Boards, boards);
  EXPECT_EQ(tapered.Boards, cylinder.Boards + shorts);
  EXPECT_NEAR(tapered.BoardFeet.value(), tally.value(), 1e-15L);
  EXPECT_GE(tapered.WithCantBoardFeet.value(), cylinder.WithCantBoardFeet.value());
  EXPECT_EQ(tapered.Scale.Doyle, cylinder.Scale.Doyle);  // Doyle ignores taper
  EXPECT_EQ(tapered.Scale.ScribnerDecimalC, cylinder.Scale.ScribnerDecimalC);  // one segment
  EXPECT_EQ(cylinder.Scale.InternationalQuarterInch, 95);
  EXPECT_EQ(tapered.Scale.InternationalQuarterInch, 110);
  EXPECT_EQ(tapered.Overrun.InternationalQuarterInch->value(),
            ((tapered.WithCantBoardFeet - Extended(110)) / Extended(110) * Extended(100)).value());
  EXPECT_FALSE(cylinder.Volume.has_value());
  ASSERT_TRUE(tapered.Volume.has_value());
  const long double cubic = 0.005454L * (144 + 192 + 256) * 16 / 3;
  EXPECT_NEAR(tapered.Volume->CubicFeet.value(), cubic, 1e-15L);
  EXPECT_NEAR(tapered.Volume->CylinderCubicFeet.value(), 0.005454L * 144 * 16, 1e-15L);
  EXPECT_EQ(tapered.Volume->RecoveryFactor->value(),
            (tapered.WithCantBoardFeet / tapered.Volume->CubicFeet).value());
}

// 30 feet from 12 to 15.75 inches (1/8 inch a foot): 14 feet at 12 inches, then 16 feet whose
// small end, 14 feet up, is 13.75 inches, class 14. West of the Rockies the log is one segment.
TEST(LogYield, ScribnerScalesALongTaperedLogInSegments) {
  const LogYield east = LogYieldOf(TaperedPlan("12", "30", "15.75"));
  EXPECT_EQ(east.Scale.ScribnerDecimalC,
            *ScribnerDecimalCBoardFeet(12, 14) + *ScribnerDecimalCBoardFeet(14, 16));
  const LogYield west = LogYieldOf(TaperedPlan("12", "30", "15.75", kWestScribnerSegmentFeet));
  EXPECT_EQ(west.Scale.ScribnerDecimalC, ScribnerDecimalCBoardFeet(12, 30));
  // A cylinder is scaled whole, as it always was.
  EXPECT_EQ(LogYieldOf(TaperedPlan("12", "30", "")).Scale.ScribnerDecimalC,
            ScribnerDecimalCBoardFeet(12, 30));
}

TEST(LogYield, PathologicalLargeEnds) {
  // Equal ends: no taper, so the International sections do not grow.
  const LogYield equal = LogYieldOf(TaperedPlan("12", "16", "12"));
  EXPECT_EQ(equal.Scale.InternationalQuarterInch, 85);
  EXPECT_NEAR(equal.Volume->CubicFeet.value(), equal.Volume->CylinderCubicFeet.value(), 1e-15L);
  // Beyond the rules' largest class the taper-reading rules have no scale; the volume is still
  // worked out, and nothing fails.
  for (const char* huge : {"121", "1000"}) {
    SCOPED_TRACE(huge);
    const LogYield log = LogYieldOf(TaperedPlan("12", "16", huge));
    EXPECT_FALSE(log.Failure.has_value());
    EXPECT_TRUE(log.Scale.Doyle.has_value());
    EXPECT_FALSE(log.Scale.ScribnerDecimalC || log.Scale.InternationalQuarterInch ||
                 log.Scale.InternationalEighthInch);
    EXPECT_GT(log.Volume->CubicFeet.value(), log.Volume->CylinderCubicFeet.value());
  }
  // A huge taper on a short log.
  const LogYield stub = LogYieldOf(TaperedPlan("12", "1", "100"));
  EXPECT_EQ(stub.Scale.InternationalQuarterInch,
            InternationalQuarterInchTaperedBoardFeet(12, 1, Extended(352)));
  // A large end below the small end is refused as the length is.
  try {
    LogYieldOf(TaperedPlan("12", "16", "11"));
    ADD_FAILURE() << "not refused";
  } catch (const InputRefused& e) {
    EXPECT_STREQ(
        e.what(),
        "The large end must be a diameter from the small end's up to 1000 inches, not '11'");
  }
}

}  // namespace
}  // namespace brevlin
