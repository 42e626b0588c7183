// Prices in millimetres: a list's rows in mm and a cubic metre, the metric scales a log is
// bought by, and the value of a log planned in millimetres.
#include "sawlog/prices/metric_prices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mainform/model/metric_inputs.h"
#include "sawlog/prices/value_table.h"
#include "sawlog/yield/metric_yield_table.h"
#include "utils/parse_float.h"

namespace brevlin {
namespace {

constexpr long double kCubicMetresPerBoardFoot = 0.002359737216L;

std::string ErrorOf(const std::string& text) {
  try {
    PriceList::Parse(text);
  } catch (const PriceListError& e) {
    return e.what();
  }
  return "(no error)";
}

// The start log (20 in, 1-inch boards, a 12 x 16 cant) typed in millimetres, 12 feet long.
LogPlan MetricPlan() {
  SawInputs mm{"508", "304.8", "25.4", "0", "76.2", "25.4"};
  PlanInputs inputs{InchInputsOf(mm, '.'), kFaceImageSide, kFaceImageSide, '.'};
  return LogPlan::Make(
      {inputs, 0, FeetLogInputsOf({"3.6576", ""}, '.'), std::nullopt, {}, Units::Millimetres});
}

TEST(MetricPrices, RowsInMillimetresAreHeldInInchesAndBoardFeet) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule,Units\n"
      "board,25.4,,400,,mm\nboard,25.4,254,600,,MM\nboard,2,,1.5,,in\nboard,3,,2,,\n"
      "cant,,,200,,mm\nlog,,,50,revised-jas,\n");
  ASSERT_EQ(prices.Boards().size(), 4u);
  EXPECT_EQ(prices.Boards()[0].Thickness.value(), 1.0L);
  EXPECT_EQ(prices.Boards()[1].MinWidth.value(), 10.0L);
  EXPECT_NEAR(prices.Boards()[0].PerBoardFoot.value(), 400 * kCubicMetresPerBoardFoot, 1e-18L);
  EXPECT_NEAR(prices.Boards()[1].PerBoardFoot.value(), 600 * kCubicMetresPerBoardFoot, 1e-18L);
  EXPECT_EQ(prices.Boards()[2].PerBoardFoot.value(), 1.5L);  // inches as ever
  EXPECT_NEAR(prices.CantPerBoardFoot().value(), 200 * kCubicMetresPerBoardFoot, 1e-18L);
  // A log row's price is a unit of its rule's scale: a cubic metre of revised JAS.
  EXPECT_EQ(prices.Log().Rule, LogRule::RevisedJas);
  EXPECT_EQ(prices.Log().PerThousand.value(), 50.0L);
  // A board typed in millimetres finds the price of its thickness in millimetres.
  const Extended board(*ParseFloat(InchTextOf(&SawInputs::boardThick, "25.4", '.'), '.'));
  EXPECT_TRUE(prices.BoardPricePerBoardFoot(board, Extended(9)).has_value());
  // Mixed units are written back in inches, nothing lost.
  EXPECT_EQ(prices.TextUnits(), Units::Inches);
  EXPECT_EQ(PriceList::Parse(prices.Text()).Boards()[1].PerBoardFoot.value(),
            prices.Boards()[1].PerBoardFoot.value());
}

TEST(MetricPrices, AListInMillimetresIsWrittenBackSo) {
  const std::string text =
      "item,thickness,min_width,price,rule,units\n"
      "board,25,,400,,mm\nboard,25,100,420.5,,mm\nboard,50,,380,,mm\ncant,,,300,,mm\n"
      "log,,,80,jas,\n";
  const PriceList prices = PriceList::Parse(text);
  EXPECT_EQ(prices.TextUnits(), Units::Millimetres);
  EXPECT_EQ(prices.Text(), text);
  const PriceList again = PriceList::Parse(prices.Text());
  for (std::size_t i = 0; i < prices.Boards().size(); ++i) {
    EXPECT_EQ(again.Boards()[i].Thickness, prices.Boards()[i].Thickness) << i;
    EXPECT_EQ(again.Boards()[i].PerBoardFoot, prices.Boards()[i].PerBoardFoot) << i;
  }
}

// Cants priced by size in millimetres: their sides converted as sections are, a piece's price
// as it stands (a tie is a tie in either units), a board foot's by the cubic metre; written back
// as read.
TEST(MetricPrices, CantsPricedBySizeInMillimetres) {
  const std::string text =
      "item,thickness,min_width,price,rule,per,name,units\n"
      "board,25,,400,,,,mm\ncant,,,300,,,,mm\ncant,150,150,250,,board-foot,timber,mm\n"
      "cant,175,225,30,,piece,tie,mm\nlog,,,80,jas,,,\n";
  const PriceList prices = PriceList::Parse(text);
  ASSERT_EQ(prices.Cants().size(), 2u);
  const CantPrice& tie = prices.Cants()[1];
  EXPECT_EQ(tie.Name, "tie");
  EXPECT_EQ(tie.LeastThickness, ToHeld(Units::Millimetres, Quantity::Section, Extended(175)));
  EXPECT_EQ(tie.LeastWidth, ToHeld(Units::Millimetres, Quantity::Section, Extended(225)));
  EXPECT_EQ(tie.Price.value(), 30.0L);
  const CantPrice& timber = prices.Cants()[0];
  EXPECT_EQ(timber.Price, ToHeld(Units::Millimetres, Quantity::PricePerVolume, Extended(250)));
  EXPECT_EQ(prices.TextUnits(), Units::Millimetres);
  EXPECT_EQ(prices.Text(), text);
}

TEST(MetricPrices, RefusesWhatIsNoMetricPrice) {
  const std::string header = "item,thickness,min_width,price,rule,units\n";
  const std::string rest = "cant,,,1,,\nlog,,,1,doyle,\n";
  EXPECT_EQ(ErrorOf(header + "board,5/4,,400,,mm\n" + rest),
            "Line 2: the thickness \"5/4\" is not a number (write it with a decimal point, as "
            "1.25, or in quarters, as 5/4)");
  EXPECT_EQ(ErrorOf(header + "board,25,,400,,cm\n" + rest),
            "Line 2: the units \"cm\" are neither in nor mm");
  EXPECT_EQ(ErrorOf(header + "board,25401,,400,,mm\n" + rest),
            "Line 2: the thickness must be at most 25400, not 25401 (a number that large is "
            "surely a slip)");
  // A board priced twice or without a price for every width is named in its row's units.
  EXPECT_EQ(ErrorOf(header + "board,25,,400,,mm\nboard,25,,410,,mm\n" + rest),
            "Line 3: 25 mm boards of this width class are priced at line 2 already");
  EXPECT_EQ(ErrorOf(header + "board,25,100,400,,mm\nboard,2,,1,,\n" + rest),
            "Line 2: 25 mm boards have no price for every width: add a row for them with an empty "
            "min_width");
  EXPECT_EQ(ErrorOf(header + "board,25,,400,,mm\ncant,,,1,,\nlog,,,1,cubic,\n"),
            "Line 4: the log row's rule \"cubic\" is none of doyle, scribner, international-1/4, "
            "international-1/8, jas, revised-jas, hoppus, brereton, huber, smalian, frustum");
}

// The hand-worked log of PlanValue's test in millimetres: faces 1 and 3 give one board
// 2 sqrt(19) in wide, faces 2 and 4 that one, one 12 in and one 2 sqrt(51) in wide, all 1 in
// thick and 12 ft long, so a board's cubic metres are its width in inches times a board foot's.
TEST(MetricPrices, ValuesALogPlannedInMillimetresByTheCubicMetre) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule,units\n"
      "board,25.4,,400,,mm\nboard,25.4,254,600,,mm\ncant,,,200,,mm\nlog,,,50,frustum,\n");
  const LogPlan plan = MetricPlan();
  const PlanValue value = MetricPlanValueOf(plan, MetricYieldOf(plan), prices);
  const long double m3 = kCubicMetresPerBoardFoot;
  const long double odd = 2 * std::sqrt(19.0L) * m3 * 400;
  const long double even = odd + (12 + 2 * std::sqrt(51.0L)) * m3 * 600;
  ASSERT_EQ(value.Faces.size(), 4u);
  for (const FaceValue& face : value.Faces)
    EXPECT_NEAR(face.Boards->value(), face.Face % 2 ? odd : even, 1e-12L) << face.Face;
  EXPECT_NEAR(value.Cant->value(), 192 * m3 * 200, 1e-12L);
  const long double frustum = M_PIl / 4 * 0.508L * 0.508L * 3.6576L;
  EXPECT_NEAR(value.LogCost->value(), frustum * 50, 1e-12L);
  EXPECT_NEAR(value.Margin->value(), 2 * odd + 2 * even + 192 * m3 * 200 - frustum * 50, 1e-11L);
  EXPECT_EQ(value.Missing, "");
  // The recovery against the scale the log was bought by: the lumber and cant over its volume.
  const long double lumber =
      (2 * 2 * std::sqrt(19.0L) * 2 + 2 * (12 + 2 * std::sqrt(51.0L)) + 192) * m3;
  ASSERT_TRUE(value.RecoveryPercent.has_value());
  EXPECT_NEAR(value.RecoveryPercent->value(), lumber / frustum * 100, 1e-9L);
  const std::vector<std::string> lines = ValueTableLines(value, '.');
  EXPECT_EQ(lines[8], "Log cost (Frustum):  37.07");
  EXPECT_EQ(lines.back(),
            "Recovery (Frustum): " + FixedText(Extended(lumber / frustum * 100), 1, '.') + " %");

  // The same log planned in inches costs the same by the metric scale, and a metric log bought
  // by an inch rule costs what that rule says where its length is whole feet.
  const LogPlan inches = LogPlan::Make(
      {PlanInputs{SawInputs{"20", "12", "1", "0", "3", "1"}, kFaceImageSide, kFaceImageSide, '.'},
       0,
       {"12", ""}});
  EXPECT_NEAR(PlanValueOf(inches, LogYieldOf(inches), prices).LogCost->value(), frustum * 50,
              1e-12L);
  const PriceList doyle = PriceList::Parse(
      "item,thickness,min_width,price,rule,units\nboard,25.4,,400,,mm\ncant,,,200,,mm\n"
      "log,,,300,doyle,\n");
  EXPECT_NEAR(MetricPlanValueOf(plan, MetricYieldOf(plan), doyle).LogCost->value(), 57.6L, 1e-12L);
}

TEST(MetricPrices, SaysWhatIsMissing) {
  const LogPlan plan = MetricPlan();
  const PlanValue unpriced = MetricPlanValueOf(
      plan, MetricYieldOf(plan),
      PriceList::Parse("item,thickness,min_width,price,rule,units\nboard,50,,400,,mm\n"
                       "cant,,,200,,mm\nlog,,,50,brereton,\n"));
  EXPECT_EQ(unpriced.Missing, "No price for 25.4 mm boards");
  EXPECT_FALSE(unpriced.Total.has_value());
  EXPECT_FALSE(unpriced.LogCost.has_value());  // Brereton needs the large end
}

}  // namespace
}  // namespace brevlin
