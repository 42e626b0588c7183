#pragma once
// What the order's model asks of a price list: the value of a board and of a cant, the cost of a
// log, and the thicknesses it prices.

#include <functional>
#include <optional>
#include <vector>

#include "sawlog/log_plan/log_plan.h"
#include "sawlog/yield/log_yield.h"
#include "utils/extended.h"

namespace brevlin {

struct OrderPrices {
  // A board's value by its thickness, planned width and length; nothing when none is priced.
  std::function<std::optional<Extended>(Extended thickness, Extended width, int lengthFeet)> board;
  // The value of a cant the log's length; 0 when the list does not price cants.
  std::function<Extended(const CantYield& cant, int lengthFeet)> cant;
  // What the log costs, from its scale: an inch rule's from the yield, a metric scale's from
  // the plan's ends and length in centimetres and metres. Throws InputRefused where the rule
  // gives the log no scale.
  std::function<Extended(const LogPlan& plan, const LogYield& log)> logCost;
  // The board thicknesses the list prices: each is a candidate thickness of every log.
  std::vector<Extended> thicknesses;
  // The narrowest side of a cant priced by its size, the narrowest cant tried; nullopt: cants
  // are tried from the narrowest board width up.
  std::optional<Extended> narrowestCant;
  // What a tapered log's boards of a priced thickness are worth, to trim them by; it keeps its
  // own copy of the prices, so it outlives the list (the plans of the order keep it).
  BoardValuer trim;
};

}  // namespace brevlin
