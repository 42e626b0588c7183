#pragma once
// The best way to saw a log: every board thickness the sawyer prices (or the current one) with
// every cant width from flat sawing to the largest square cant, ranked by value (or by board
// feet with the cant when there are no prices).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/sizes/sold_sizes.h"
#include "utils/extended.h"

namespace brevlin {

// One point of the search: the two box texts that saw it and the values they convert to.
struct PatternPoint {
  std::string BoardThickText;  // the board thickness box's text
  std::string CantWidthText;   // the cant width box's text
  Extended BoardThick;
  Extended CantWidth;  // as the box converts it; the square cant's is at or above the diameter
  // The thickness the boards are sold and valued at, where it is not the one sawn (a price in
  // quarters that the sizes table saws thicker: 4/4 sawn 1-1/8); nullopt: sold as sawn.
  std::optional<Extended> SoldThickness = std::nullopt;
};

// A pattern planned: its point, the cant width as planned (the square cant's side for a width
// at or above the diameter), the log's board feet with the cant and its value (boards and cant).
struct Pattern {
  PatternPoint Point;
  Extended PlannedCantWidth;
  std::optional<Extended> WithCantBoardFeet;  // nullopt unless every face was planned
  std::optional<Extended> Value;              // nullopt without prices or a value missing
  std::int64_t Boards = 0;                    // the boards of every face planned
  // A plan in millimetres: the lumber with the cant in cubic metres, where WithCantBoardFeet is
  // for a plan in inches (nullopt unless every face was planned).
  std::optional<Extended> WithCantCubicMetres = std::nullopt;
};

// The most patterns a search ranks for its answer.
inline constexpr std::size_t kBestPatternCount = 5;
// The most cant widths a search takes for one thickness: a quarter inch at a time up to the
// square cant of a 250-inch log, the step growing by quarter inches for larger logs.
inline constexpr std::int64_t kMostCantWidths = 708;

// The grid step of a plan in millimetres: the cant widths 0, 5, 10, ... mm.
inline constexpr long double kMetricCantStepMillimetres = 5.0L;

// The points searched for `plan`'s log: for each thickness of `prices` (thinnest first), or the
// plan's own thickness text without prices, flat sawing (cant width 0), then the cant widths on
// the quarter-inch grid from the narrowest cant worth a price up to the largest square cant, then
// that square cant itself (a cant width text at or above the diameter) unless it is narrower.
// The narrowest cant is that the price list prices by size, else the minimum board width, and
// never thinner than a board: a narrower cant is a sliver no buyer takes. The
// texts are written with the plan's decimal separator. A plan whose outputs are in millimetres
// has its cant widths on the 5 mm grid (each the value the box's millimetres convert to, the
// step growing by 5 mm for larger logs) and its texts in millimetres; a thickness in quarters is
// then sawn at its own (the sizes table's products are inches). Empty when the plan's inputs could
// not be read or its diameter is not above 0. With `sizes`, a thickness the price list writes in
// quarters that the table names is sawn at the table's sawn thickness and sold at its own.
std::vector<PatternPoint> PatternGrid(const LogPlan& plan, const PriceList* prices,
                                      const SizesTable* sizes = nullptr);

struct BestPatterns {
  int LengthFeet = 0;         // the log's, in whole feet (a plan in inches)
  bool Metric = false;        // the plan's outputs are in millimetres: ranked in cubic metres
  Extended LengthMetres;      // the log's, a plan in millimetres
  bool ByValue = false;       // ranked by value (there are prices), else by board feet
  std::vector<Pattern> Best;  // up to kBestPatternCount, best first; the grid's order breaks ties
  Pattern Current;            // the plan as given
  // What the best gains over the current pattern, in value (or board feet); nullopt when either
  // has none.
  std::optional<Extended> Gain;
  std::size_t Searched = 0;  // the points planned
  std::size_t Points = 0;    // the points of the grid
  bool Stopped = false;      // stopped before the last point: Best is of the Searched only
  // The first point that failed and the failure of its plan, for the reason why no pattern
  // could be planned whole.
  std::optional<PatternPoint> FailedPoint;
  std::optional<LogPlanFailure> FirstFailure;
};

// Told before each point and at the end how many of the grid's points are planned; false stops
// the search there. It runs on the searching thread.
using SearchProgress = std::function<bool(std::size_t planned, std::size_t points)>;

// Plans every point of PatternGrid as the window would plan its texts (the other inputs, the
// format, the images and the log's length as in `plan`) and ranks the points planned whole (and,
// by value, with a value), keeping only the best. A cant with no boards around it is one
// pattern whatever the thickness: it is ranked once, at its first thickness. With `sizes`, a
// thickness the price list writes in quarters is sawn as PatternGrid says. Throws InputRefused
// where LogYieldOf would for the log's length or large end (a plan in millimetres: where
// MetricYieldOf would, any length, ranked by MetricPlanValueOf's value or the cubic metres with
// the cant). A price list holds at most
// kMostPricedThicknesses thicknesses, which bounds the search. With `currentSold`, the plan as
// given is sawn for a product sold at that thickness, and the current pattern is valued so.
BestPatterns FindBestPatterns(const LogPlan& plan, const PriceList* prices,
                              const SearchProgress& progress = {},
                              const SizesTable* sizes = nullptr,
                              std::optional<Extended> currentSold = std::nullopt);

// The ranking measure of a pattern: its value, or its board feet (cubic metres) with the cant.
std::optional<Extended> RankOf(const Pattern& pattern, bool byValue);

}  // namespace brevlin
