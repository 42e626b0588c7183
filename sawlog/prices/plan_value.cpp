#include "sawlog/prices/plan_value.h"

#include <memory>

#include "sawlog/prices/metric_prices.h"
#include "sawlog/yield/metric_yield.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

// Each board as trimmed and edged, at its sawn thickness or, sawn for a product, the sold one.
std::optional<Extended> FaceBoards(const FaceYield& face, std::optional<Extended> soldThickness,
                                   const PriceList& prices) {
  Extended sum(0);
  for (const LogBoard& board : face.Sold) {
    const std::optional<Extended> value =
        prices.BoardValue(soldThickness.value_or(board.thickness), board.width, *board.lengthFeet);
    if (!value)
      return std::nullopt;
    sum = sum + *value;
  }
  return sum;
}

void Value(PlanValue& value, const LogPlan& plan, const LogYield& yield, const PriceList& prices,
           std::optional<Extended> soldThickness) {
  const Extended thickness = soldThickness.value_or(plan.Parameters().BoardThick);
  const bool priced = prices.BoardPricePerBoardFoot(thickness, Extended(0)).has_value();
  if (!priced)
    value.Missing = "No price for " + PriceNumberText(thickness) + "-inch boards";
  bool whole = priced;
  Extended boards(0);
  for (const FaceYield& face : yield.Faces) {
    FaceValue f{face.Face, std::nullopt};
    if (!face.Failed() && priced)
      f.Boards = FaceBoards(face, soldThickness, prices);
    if (face.Failed() && value.Missing.empty())
      value.Missing = face.Failure->Text();
    whole = whole && f.Boards.has_value();
    if (f.Boards)
      boards = boards + *f.Boards;
    value.Faces.push_back(f);
  }
  value.Cant = Extended(0);
  if (yield.Cant)
    ValueCant(value, prices, *yield.Cant, Extended::FromInt(yield.LengthFeet));
  value.LogCost = MetricRule(value.Rule) ? MetricLogCost(MetricYieldOf(plan), prices.Log())
                                         : prices.LogCost(yield.Scale);
  CloseValue(value, boards, whole);
}

}  // namespace

void ValueCant(PlanValue& value, const PriceList& prices, const CantYield& cant,
               Extended lengthFeet) {
  const CantSale sale = prices.CantSaleOf(cant, lengthFeet);
  value.Cant = sale.value;
  if (!prices.Cants().empty())
    value.CantSoldAs = sale.size ? sale.size->Label() : std::string(kCantResawn);
}

void CloseValue(PlanValue& value, Extended boards, bool whole) {
  if (!value.LogCost && value.Missing.empty())
    value.Missing = "No " + LogRuleName(value.Rule) + " scale for this log";
  if (!whole)
    return;
  value.Boards = boards;
  value.Total = boards + *value.Cant;
  if (value.LogCost)
    value.Margin = *value.Total - *value.LogCost;
}

PlanValue PlanValueOf(const LogPlan& plan, const LogYield& yield, const PriceList& prices,
                      std::optional<Extended> soldThickness) {
  PlanValue value;
  value.Rule = prices.Log().Rule;
  if (yield.Failure) {
    value.Missing = yield.Failure->Text();
    return value;
  }
  try {
    Value(value, plan, yield, prices, soldThickness);
  } catch (const Error& e) {
    PlanValue failed;
    failed.Rule = value.Rule;
    failed.Missing = e.what();
    return failed;
  }
  return value;
}

BoardValuer ValuerAt(const PriceList& prices, std::optional<Extended> soldThickness) {
  // Shared: every plan copies its request, and the best pattern makes hundreds of plans.
  return [list = std::make_shared<const PriceList>(prices), soldThickness](Extended sawn) {
    // A board foot's worth is what it sells for: the board's value, its board feet at the price,
    // is the plan's board feet times this, at the thickness the list prices the board at.
    std::vector<WidthClass> classes;
    const std::optional<Extended> priced = list->PricedThicknessOf(soldThickness.value_or(sawn));
    if (!priced)
      return classes;
    for (const BoardPrice& b : list->Boards())  // sorted by width class within a thickness
      if (b.Thickness == *priced)
        classes.push_back({b.MinWidth, b.PerBoardFoot});
    return classes;
  };
}

}  // namespace brevlin
