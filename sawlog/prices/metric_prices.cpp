#include "sawlog/prices/metric_prices.h"

#include <iterator>

#include "mainform/model/units.h"
#include "sawlog/log_rules/board_feet.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield_table.h"
#include "utils/csv_field.h"
#include "utils/errors.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

// The key of each metric rule's scale among MetricYield's.
struct MetricScaleKey {
  LogRule rule;
  const char* key;
};
constexpr MetricScaleKey kScaleKeys[] = {
    {LogRule::Jas, "jas"},         {LogRule::RevisedJas, "revised_jas"},
    {LogRule::Hoppus, "hoppus"},   {LogRule::Brereton, "brereton"},
    {LogRule::Huber, "huber"},     {LogRule::Smalian, "smalian"},
    {LogRule::Frustum, "frustum"},
};

const char* ScaleKeyOf(LogRule rule) {
  for (const MetricScaleKey& k : kScaleKeys)
    if (k.rule == rule)
      return k.key;
  return nullptr;
}

// The yield's row of a metric rule's scale; none for an inch rule.
const MetricScaleRow* ScaleOf(const MetricYield& yield, LogRule rule) {
  const char* key = ScaleKeyOf(rule);
  if (!key)
    return nullptr;
  for (const MetricScaleRow& row : yield.Scales)
    if (row.Key == std::string(key))
      return &row;
  return nullptr;
}

// The log's cost by an inch rule, which takes whole feet: none for a length that is not.
std::optional<Extended> InchRuleCost(const LogPlan& plan, const PriceList& prices) {
  try {
    return prices.LogCost(LogYieldOf(plan).Scale);
  } catch (const InputRefused&) {
    return std::nullopt;
  }
}

std::optional<Extended> FaceBoards(const LogPlan& plan, const LogFace& face,
                                   const PriceList& prices) {
  Extended sum(0);
  for (const LogBoard& board : plan.Boards(face)) {
    const std::optional<Extended> value =
        prices.BoardValue(board.thickness, board.width, *board.lengthFeet);
    if (!value)
      return std::nullopt;
    sum = sum + *value;
  }
  return sum;
}

void Value(PlanValue& value, const LogPlan& plan, const MetricYield& yield,
           const PriceList& prices) {
  const Extended thickness = plan.Parameters().BoardThick;
  const bool priced = prices.BoardPricePerBoardFoot(thickness, Extended(0)).has_value();
  if (!priced)
    value.Missing = "No price for " +
                    FixedText(ToShown(Units::Millimetres, Quantity::Section, thickness), 1, '.') +
                    " mm boards";
  bool whole = priced;
  Extended boards(0);
  for (const LogFace& face : plan.Faces()) {
    FaceValue f{face.plan.Face, std::nullopt};
    if (face.plan.Failed()) {
      if (value.Missing.empty())
        value.Missing = plan.FailureOf(face.plan.Face, face.plan.Error).Text();
    } else if (priced) {
      f.Boards = FaceBoards(plan, face, prices);
    }
    whole = whole && f.Boards.has_value();
    if (f.Boards)
      boards = boards + *f.Boards;
    value.Faces.push_back(f);
  }
  value.Cant = Extended(0);
  if (yield.Cant) {
    const Extended lengthFeet = *plan.Shape().LengthFeet();
    ValueCant(value, prices,
              {yield.Cant->Width, yield.Cant->Height,
               BoardFeet(yield.Cant->Height, yield.Cant->Width, lengthFeet)},
              lengthFeet);
  }
  value.LogCost =
      MetricRule(value.Rule) ? MetricLogCost(yield, prices.Log()) : InchRuleCost(plan, prices);
  CloseValue(value, boards, whole);
  if (!whole)
    return;
  if (yield.Whole())
    if (const MetricScaleRow* scale = ScaleOf(yield, value.Rule))
      value.RecoveryPercent = scale->RecoveryPercent;
}

}  // namespace

std::string MetricNumberText(Quantity quantity, Extended held) {
  const Extended shown = ToShown(Units::Millimetres, quantity, held);
  return DoubleText(Extended(static_cast<double>(shown.value())));
}

std::string MetricPriceText(const PriceList& prices) {
  // As in inches, the columns of cants by size only where there are some.
  const bool sized = !prices.Cants().empty();
  const std::string more = sized ? ",," : "";
  std::string text = std::string(sized ? kPriceHeaderWithCants : kPriceHeader) + ",units\n";
  for (const BoardPrice& b : prices.Boards()) {
    text += "board," + MetricNumberText(Quantity::Section, b.Thickness) + ",";
    if (b.MinWidth != Extended(0))
      text += MetricNumberText(Quantity::Section, b.MinWidth);
    text += "," + MetricNumberText(Quantity::PricePerVolume, b.PerBoardFoot) + "," + more + ",mm\n";
  }
  text += "cant,,," + MetricNumberText(Quantity::PricePerVolume, prices.CantPerBoardFoot()) + "," +
          more + ",mm\n";
  for (const CantPrice& c : prices.Cants()) {
    const bool piece = c.Per == CantUnit::Piece;
    text +=
        "cant," + MetricNumberText(Quantity::Section, c.LeastThickness) + "," +
        MetricNumberText(Quantity::Section, c.LeastWidth) + "," +
        (piece ? PriceNumberText(c.Price) : MetricNumberText(Quantity::PricePerVolume, c.Price)) +
        ",," + CantUnitKey(c.Per) + "," + CsvField(c.Name) + ",mm\n";
  }
  text += "log,,," + PriceNumberText(prices.Log().PerThousand) + "," +
          LogRuleKey(prices.Log().Rule) + more + ",\n";
  return text;
}

std::string BoardsOfThickness(Extended thickness, Units units) {
  if (units == Units::Millimetres)
    return MetricNumberText(Quantity::Section, thickness) + " mm boards";
  return PriceNumberText(thickness) + "-inch boards";
}

std::string LogRuleKeys() {
  std::string keys;
  for (const LogRule rule : kLogRules)
    keys += LogRuleKey(rule) + ", ";
  for (const LogRule rule : kMetricLogRules)
    keys += LogRuleKey(rule) + (rule == std::end(kMetricLogRules)[-1] ? "" : ", ");
  return keys;
}

PriceRow HeldPriceRow(PriceRow row) {
  if (row.Unit != Units::Millimetres || row.Kind == PriceRow::Item::Log)
    return row;
  row.Thickness = ToHeld(Units::Millimetres, Quantity::Section, row.Thickness);
  row.MinWidth = ToHeld(Units::Millimetres, Quantity::Section, row.MinWidth);
  // A piece is a piece in either units.
  if (!(row.Kind == PriceRow::Item::Cant && row.CantSized && row.Per == CantUnit::Piece))
    row.Price = ToHeld(Units::Millimetres, Quantity::PricePerVolume, row.Price);
  return row;
}

std::optional<Extended> MetricLogCost(const MetricYield& yield, const LogPrice& price) {
  const MetricScaleRow* scale = ScaleOf(yield, price.Rule);
  if (!scale || !scale->Volume)
    return std::nullopt;
  return *scale->Volume * price.PerThousand;
}

PlanValue MetricPlanValueOf(const LogPlan& plan, const MetricYield& yield,
                            const PriceList& prices) {
  PlanValue value;
  value.Rule = prices.Log().Rule;
  if (const std::optional<LogPlanFailure> failure = yield.Failure) {
    value.Missing = failure->Text();
    return value;
  }
  try {
    Value(value, plan, yield, prices);
  } catch (const Error& e) {
    PlanValue failed;
    failed.Rule = value.Rule;
    failed.Missing = e.what();
    return failed;
  }
  return value;
}

}  // namespace brevlin
