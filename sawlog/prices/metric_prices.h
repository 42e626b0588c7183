#pragma once
// Prices in millimetres: a price list's row in mm (sizes in millimetres, prices a cubic metre),
// the metric scales a log is bought by, and the value of a log planned in millimetres.

#include <optional>
#include <string>

#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/prices/price_rows.h"
#include "sawlog/yield/metric_yield.h"
#include "utils/extended.h"

namespace brevlin {

// The metric rules, in MetricYield's order of its scales.
inline constexpr LogRule kMetricLogRules[] = {
    LogRule::Jas,   LogRule::RevisedJas, LogRule::Hoppus, LogRule::Brereton,
    LogRule::Huber, LogRule::Smalian,    LogRule::Frustum};

// Every rule's key, as a message lists them: "doyle, scribner, ..., frustum".
std::string LogRuleKeys();

// The row as the list holds it: a board or cant row in millimetres has its thickness and width
// class divided by 25.4 and its price a cubic metre made a price a board foot (times
// 0.002359737216), exactly as the Units ratios convert; a row in inches, and every log row (its
// rule names its unit), stays as it is.
//   board,25,100,400,,mm -> thickness 25/25.4 in, min width 100/25.4 in, 0.9438948864 a bf
PriceRow HeldPriceRow(PriceRow row);

// A held figure of a list in millimetres as MetricPriceText writes it: the shortest text of the
// nearest double of its millimetres (Quantity::Section) or its price a cubic metre
// (Quantity::PricePerVolume).
std::string MetricNumberText(Quantity quantity, Extended held);

// The text of a list in millimetres, as PriceList::Text writes one in inches: the header with a
// units column, each board and cant row in millimetres and a price a cubic metre, written as
// the shortest text of the nearest double (the conversion back leaves the last bits of an
// extended value off the figure read), the log row as it was read.
//   item,thickness,min_width,price,rule,units
//   board,25,,400,,mm
//   cant,,,300,,mm
//   log,,,80,jas,
std::string MetricPriceText(const PriceList& prices);

// Boards of a held thickness as a message names them in the units their row was written in:
// "2-inch boards", "25 mm boards".
std::string BoardsOfThickness(Extended thickness, Units units);

// The log's cost by a metric rule: its volume by that scale at the list's price a cubic metre;
// nullopt for an inch rule, or where the scale does not apply to the log.
std::optional<Extended> MetricLogCost(const MetricYield& yield, const LogPrice& price);

// The value of a log planned in millimetres, as PlanValueOf values it in inches: each board of
// the plan at its thickness's price (a board foot's price is a cubic metre's times the cubic
// metres of a board foot, so the sum is the boards' cubic metres at the price a cubic metre),
// the cant at the cant's, and the log's cost by the list's rule: a metric scale from `yield`, an
// inch rule only where the log's length is whole feet; by a metric rule, with the recovery
// against its scale (RecoveryPercent). Never throws the program's errors.
PlanValue MetricPlanValueOf(const LogPlan& plan, const MetricYield& yield, const PriceList& prices);

}  // namespace brevlin
