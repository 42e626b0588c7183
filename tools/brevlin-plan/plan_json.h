#pragma once
// The whole plan of a log as one JSON document, for scripts.

#include <nlohmann/json.hpp>
#include <optional>

#include "mainform/model/format_measure.h"
#include "sawlog/best_pattern/best_pattern.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/sizes/sold_boards.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield.h"

namespace brevlin::plan {

// What a document tells besides the plan: its value at the price list's prices, and the best
// patterns of a search.
struct PlanExtras {
  std::optional<PlanValue> value;
  std::optional<BestPatterns> best;
  std::optional<SoldBoards> sold;  // with --saw-for or --species
  bool lengthAssumed = false;      // the length is --best's own, no --length being given
};

// The document of the faces the window would plan for `inputs` (all of them, or face `onlyFace`
// alone when it is 1 to 4), with the log's tally, cant, scale and overrun:
//   {"format": "fractional", "length_feet": 16 | null, "error": null | "text", "error_cause": null
//   | "text",
//    "inputs": {"diameter": 20.0, "board_thick", "blade_thick", "min_board_width",
//               "min_blade_height", "cant_width": the values planned} | null,
//    "faces": [{"face": 1, "boards": [{"board": 1, "height": 19.0, "width": 8.7178,
//               "height_text": "19", "width_text": "8 11/16"}], "error": null | "text",
//               "cause": null | "text"}],
//    "cant": {"width": 12.0, "height": 16.0, "board_feet": 256.0 | null} | null,
//    "tally": {"boards": 8, "board_feet": ..., "with_cant_board_feet": ...},
//    "scale": {"doyle": 256 | null, "scribner_decimal_c": ..., "international_quarter_inch": ...,
//              "international_eighth_inch": ...},
//    "overrun_percent": {the same four keys: a number or null},
//    "value": {"boards": 113.72 | null, "cant", "total", "log_cost", "margin": the same,
//              "log_rule": "doyle", "faces": [{"face": 1, "value": 8.72 | null}]} | null,
//    "best": [{"board_thick": 2.0, "cant_width": 9.75, "with_cant_board_feet": 312.4 | null,
//              "value": 298.2 | null}, ...],
//    "best_current": {the current pattern, as one of "best"}, "best_gain": 12.5 | null,
//    "sold": {"product": {"sold": "4/4", "sold_thickness": 1.0, "sawn_thickness": 1.125},
//             "drying": {"species": "red-oak", "species_name", "moisture_percent": 8.0},
//             "sawn_board_feet", "sold_board_feet": ... | null,
//             "boards": [{"face": 1, "board": 1, "thickness": 1.125, "width": 8.7,
//                         "sold_board_feet": ... | null, "dry_thickness", "dry_width"}]}}
// "value" is null without prices or a length. "best", "best_current" and "best_gain" (what the
// best gains over the current pattern, in value or board feet as ranked) are there after a search
// alone, best first, each "cant_width" the width planned (the square cant's side for a width at
// or above the diameter); a search without a given length ranks at kBestLengthFeet, and then
// "length_feet" is that length, followed by "length_assumed": true, with the tally, scale and
// value at it. "sold" is there with a product or a drying alone (each of its two parts with its
// own), its board feet as the tally's, the value then at the sold thickness.
// "error" is the inputs' error (nothing is planned then); a face's "error" is what ended it, and
// its "boards" are those listed before. Board feet and scales need a length; the tally's board
// feet and the overrun exist only when every face was planned (the tally is always the whole
// log's, whatever `onlyFace` shows). Numbers beyond a double's range are null; their texts stand.
// Each error is followed by its likely cause ("error_cause", "cause": the line the window shows
// under the error, or null). `yield` is the plan's yield for the document's length, if any.
nlohmann::ordered_json PlanDocument(const LogPlan& plan, int onlyFace,
                                    const std::optional<LogYield>& yield,
                                    const PlanExtras& extras = {});

// The document of a plan in millimetres: the same faces, errors and inputs, every measure in
// millimetres (the texts as the results text writes them), and the metric yield:
//   {"format": "decimal", "units": "mm", "length_metres": 4.8768 | null, "error", "error_cause",
//    "inputs", "faces": as above in mm,
//    "cant": {"width": 304.8, "height": 406.4, "cubic_metres": 0.604 | null} | null,
//    "tally": {"boards": 8, "cubic_metres": ..., "with_cant_cubic_metres": ...},
//    "scale": {"jas": 0.738 | null, "revised_jas", "hoppus", "hoppus_feet", "brereton", "huber",
//              "smalian", "frustum"} | null,
//    "recovery_percent": {the same keys: a number or null} | null}
// Volumes are in cubic metres, "hoppus" in hoppus cubic metres and "hoppus_feet" in hoppus feet;
// the scale and recovery need a length, the recovery and the tally's volumes a whole plan.
// With prices and a length, "value" is the log's value as --json gives it in inches (the same
// keys, "log_rule" a metric key such as "jas", and "recovery_percent" against that scale, null
// for an inch rule), else null. After a search, "best",
// "best_current" and "best_gain" as in inches, each pattern's "board_thick" and "cant_width" in
// millimetres and "with_cant_cubic_metres" for "with_cant_board_feet" (the gain in cubic metres
// when ranked by them); `lengthAssumed` adds "length_assumed": true after "length_metres".
nlohmann::ordered_json MetricPlanDocument(const LogPlan& plan, int onlyFace,
                                          const std::optional<MetricYield>& yield,
                                          const std::optional<PlanValue>& value = std::nullopt,
                                          const std::optional<BestPatterns>& best = std::nullopt,
                                          bool lengthAssumed = false);

}  // namespace brevlin::plan
