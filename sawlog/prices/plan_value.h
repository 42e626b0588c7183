#pragma once
// What a planned log is worth at a price list's prices: its boards face by face, its cant, their
// sum, what the log cost and the margin.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/yield/log_yield.h"
#include "utils/extended.h"

namespace brevlin {

struct FaceValue {
  std::int32_t Face = 0;
  std::optional<Extended> Boards;  // nullopt for a face in error or boards without a price
};

// What a cant of no priced size is, in the value.
inline constexpr char kCantResawn[] = "slabs and boards to resaw";

struct PlanValue {
  std::vector<FaceValue> Faces;    // in sawing order
  std::optional<Extended> Boards;  // every face's; only when each face has a value
  std::optional<Extended> Cant;    // 0 without a cant
  // What the cant sells as where the list prices cants by size: "tie 7x9", or for a cant of no
  // priced size kCantResawn; empty without a cant or without cants priced by size.
  std::string CantSoldAs;
  std::optional<Extended> Total;    // the boards and the cant
  LogRule Rule = LogRule::Doyle;    // the rule the log was bought by
  std::optional<Extended> LogCost;  // nullopt where that rule gives the log no scale
  std::optional<Extended> Margin;   // the total less the log's cost
  // A log valued in millimetres by a metric scale: its lumber with the cant over its volume by
  // that scale, in percent, where the inch yield tells the overrun; nullopt otherwise, or where
  // the plan is not whole or the scale does not apply.
  std::optional<Extended> RecoveryPercent = std::nullopt;
  // Why a value is missing, for the user: "No price for 1.5-inch boards", a face's error;
  // empty when every value is there.
  std::string Missing;
};

// The value of the planned log whose yield is `yield` (LogYieldOf(plan, ...)): each board at its
// thickness's price for its planned width and the yield's length, the cant at the cant's price,
// the log's cost by the list's rule from the yield's scale. A face in error has no value, and
// then neither have the log's boards, the total nor the margin; nor have they when the list does
// not price the board thickness. An error of the arithmetic leaves every value missing, its
// text in Missing. Never throws the program's errors.
// With `soldThickness` (boards sawn for a product sold at that thickness, such as 4/4 sawn
// 1-1/8), every board is priced and counted at the sold thickness in place of the sawn one.
// The cant's price is that of the size it sells as (PriceList::CantSaleOf).
PlanValue PlanValueOf(const LogPlan& plan, const LogYield& yield, const PriceList& prices,
                      std::optional<Extended> soldThickness = std::nullopt);

// The two steps every value of a log ends with, in inches and in millimetres alike. ValueCant:
// the cant `lengthFeet` long at the price of the size it sells as, named where the list prices
// cants by size. CloseValue: the log cost's absence told (where nothing else is), then, where
// every face is valued (`whole`), the boards' sum, the total and the margin.
void ValueCant(PlanValue& value, const PriceList& prices, const CantYield& cant,
               Extended lengthFeet);
void CloseValue(PlanValue& value, Extended boards, bool whole);

// What a tapered log's boards are worth at these prices, for the plan to trim each board to the
// length worth most (LogPlanRequest::valuer): a board foot at its thickness's price for its
// width, at `soldThickness` in place of the sawn thickness where it is given, so that the board
// chosen is the one PlanValueOf values most; no classes for a thickness the list does not price.
// The valuer keeps its own copy of the prices.
BoardValuer ValuerAt(const PriceList& prices, std::optional<Extended> soldThickness = std::nullopt);

}  // namespace brevlin
