#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mainform/model/units.h"
#include "sawlog/yield/metric_cant_curve.h"
#include "sawlog/yield/metric_yield.h"
#include "sawlog/yield/metric_yield_table.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

// A 20-inch log tapering to 24 inches over 16 feet (4.8768 m), planned once for millimetres.
LogPlan TaperedLog(SawInputs texts = {}, LogInputs log = {"16", "24"}) {
  return LogPlan::Make({PlanInputs{std::move(texts), kFaceImageSide, kFaceImageSide, '.'}, 0, log,
                        std::nullopt, TrimSettings{}, Units::Millimetres});
}

long double ScaleOf(const MetricYield& yield, const std::string& key) {
  for (const MetricScaleRow& row : yield.Scales)
    if (row.Key == key && row.Volume)
      return row.Volume->value();
  return -1;
}

// The two-end scales from the formulas on the log's ends in centimetres (50.8 and 60.96), and the
// frustum against the log's own cubic feet converted: two routes to one volume.
TEST(MetricYield, ScalesTheLogsEnds) {
  const MetricYield yield = MetricYieldOf(TaperedLog());
  ASSERT_TRUE(yield.Whole());
  const long double small = 50.8L, large = 60.96L, mid = 55.88L, metres = 4.8768L;
  EXPECT_NEAR(ScaleOf(yield, "brereton"), 0.7854L * mid * mid * 4.87L / 1e4L, 1e-15L);
  EXPECT_NEAR(ScaleOf(yield, "huber"), 0.00007854L * mid * mid * metres, 1e-15L);
  EXPECT_NEAR(ScaleOf(yield, "smalian"), 0.00007854L * (small * small + large * large) / 2 * metres,
              1e-15L);
  // The shape's cubic feet take Briggs's pi / 576 to four figures; the frustum takes pi.
  const long double cubicFeet =
      TaperedLog().Shape().CubicFeet()->value() / kCubicFeetFactor * (M_PIl / 576);
  EXPECT_NEAR(ScaleOf(yield, "frustum"), cubicFeet * kCubicMetresPerCubicFoot, 1e-15L);
  // JAS: 50 cm (50.8 to the even class below) over 4.8 m, rounded to the litre.
  EXPECT_NEAR(ScaleOf(yield, "jas"), 1.2L, 1e-15L);
  EXPECT_NEAR(ScaleOf(yield, "hoppus"), std::pow(M_PIl * mid / 4, 2) * metres / 1e4L, 1e-15L);
  // The recovery of each scale is the lumber with the cant over it.
  for (const MetricScaleRow& row : yield.Scales) {
    ASSERT_TRUE(row.RecoveryPercent) << row.Key;
    const long double lumber = row.Key == std::string("hoppus_feet")
                                   ? yield.WithCantCubicMetres.value() / kCubicMetresPerCubicFoot
                                   : yield.WithCantCubicMetres.value();
    EXPECT_NEAR(row.RecoveryPercent->value(), lumber / row.Volume->value() * 100, 1e-12L)
        << row.Key;
  }
}

// The lumber is the board feet of the inch yield at 0.002359737216 m3 each.
TEST(MetricYield, LumberIsTheBoardFeetInCubicMetres) {
  EXPECT_NEAR(LumberCubicMetres(Extended(1), Extended(12), Extended(1)).value(), 0.002359737216L,
              1e-18L);
  const MetricYield yield = MetricYieldOf(TaperedLog());
  ASSERT_TRUE(yield.Cant);
  EXPECT_NEAR(yield.Cant->CubicMetres.value(),
              yield.Cant->Width.value() * 0.0254L * yield.Cant->Height.value() * 0.0254L * 4.8768L,
              1e-15L);
}

// A face in error has no tally or recovery; a log without a length has no volume at all.
TEST(MetricYield, ErrorsAndMissingLength) {
  SawInputs noBoards;
  noBoards.boardThick = "0";
  noBoards.bladeThick = "0";
  const MetricYield failed = MetricYieldOf(TaperedLog(noBoards));
  EXPECT_FALSE(failed.Whole());
  const std::vector<std::string> lines = MetricYieldTableLines(failed, '.');
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Log yield, 4.88 m");
  EXPECT_THROW(MetricYieldOf(TaperedLog({}, {"", ""})), InputRefused);
  EXPECT_THROW(MetricYieldOf(TaperedLog({}, {"16", "10"})), InputRefused);  // below the small end
}

TEST(MetricYield, FixedText) {
  EXPECT_EQ(FixedText(Extended(1.4547L), 3, ','), "1,455");
  EXPECT_EQ(FixedText(Extended(0.0004L), 3, '.'), "0.000");
  EXPECT_EQ(FixedText(Extended(-0.0004L), 3, '.'), "0.000");
  EXPECT_EQ(FixedText(Extended(-2.5L), 0, '.'), "-3");
  EXPECT_EQ(FixedText(Extended(4.8768L), 2, '.'), "4.88");
  EXPECT_EQ(FixedText(Extended(10.005L), 2, '.'), "10.01");
}

// The curve of a metric log: a 4.2 m log (no whole feet) in 5 mm steps, each point the total of
// the log planned with the width its box would hold in whole millimetres.
TEST(MetricCantWidthCurve, FiveMillimetreStepsOverALogOfAnyLength) {
  const LogPlan plan = TaperedLog({}, {"13.779527559055118110", ""});
  const std::vector<CantCurvePoint> curve = MetricCantWidthCurve(plan);
  ASSERT_EQ(curve.size(), 102u);  // 0 to 505 mm of a 508 mm log
  for (const std::size_t i : {std::size_t{0}, std::size_t{61}, std::size_t{101}}) {
    const std::string box = MetricCantWidthText(curve[i].CantWidth);
    EXPECT_EQ(box, std::to_string(i * 5));
    InputValues values = plan.Values();
    values.CantWidth = ToHeld(Units::Millimetres, Quantity::Section, Extended::FromInt(i * 5));
    EXPECT_EQ(curve[i].CantWidth, values.CantWidth);
    const MetricYield yield = MetricYieldOf(LogPlan::Make(plan.Request(), values));
    ASSERT_EQ(curve[i].WithCantBoardFeet.has_value(), yield.Whole()) << i;
    if (yield.Whole()) {
      EXPECT_NEAR(
          ToShown(Units::Millimetres, Quantity::LumberVolume, *curve[i].WithCantBoardFeet).value(),
          yield.WithCantCubicMetres.value(), 1e-15L);
    }
  }
  EXPECT_EQ(MetricCantWidthText(Extended(-1)), "0");
  EXPECT_EQ(MetricCantWidthText(Extended(12.01L)), "305");
  // A length the plan refuses is refused here too; unreadable inputs give no curve.
  EXPECT_THROW(MetricCantWidthCurve(TaperedLog({}, {"0", ""})), InputRefused);
  SawInputs unread;
  unread.diameter = "-3";
  EXPECT_TRUE(MetricCantWidthCurve(TaperedLog(unread, {"16", ""})).empty());
}

}  // namespace
}  // namespace brevlin
