#pragma once
// The sawyer's cut sheet of one log: every face the window would plan, in sawing order, with its
// drawing and its list of cuts, ready to be laid out on a page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mainform/canvas/recording_canvas.h"
#include "mainform/model/format_measure.h"
#include "mainform/model/saw_model.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/sizes/sold_boards.h"
#include "sawlog/sizes/sold_choice.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield.h"
#include "utils/extended.h"

namespace brevlin {

inline constexpr const char* kTurnText = "Turn the log 90 degrees counter-clockwise";

// What a cut sheet adds to a log's plan (whose log length, when given, makes the board-foot
// tally): the case's name.
struct CutSheetRequest {
  std::string caseName;     // empty: no case
  bool withCauses = false;  // each error's likely cause is shown under it (a log list's sheets)
  std::optional<PriceList> prices = std::nullopt;  // none: the sheet tells no value
  // The thickness the boards are sold at, which the value counts them at; nullopt: as sawn.
  std::optional<Extended> soldThickness = std::nullopt;
  // The product and the drying the sheet gives the boards as sold and dried by (Chosen: `sold`).
  SoldChoice sold = {};
};

// One line of a face's list of cuts; the texts are those of the results text.
struct CutSheetBoard {
  std::int32_t number = 0;
  std::string height;                 // blade height above the bed, a tapered log's raise included
  std::string width;                  // a tapered log's: edged, with its length ("6 3/4, 14 ft")
  std::optional<Extended> boardFeet;  // with a log length only
};

struct CutSheetFace {
  std::int32_t face = 0;
  std::vector<CutSheetBoard> boards;  // empty and no error: the face gives no boards
  std::string error;                  // planning the face failed with this message
  std::string cause;                  // the error's likely cause, when the sheet shows causes
  RecordingCanvas drawing{0, 0};      // the face image's drawing; empty after an error
  RecordingCanvas sideView{0, 0};     // a tapered log's face from the side (DrawSideView)
  std::optional<Extended> boardFeet;  // the face's total, with a log length only

  bool Failed() const { return !error.empty(); }
};

struct CutSheetInput {
  std::string label;
  std::string value;
};

// A tapered log (one with a large end) is laid with its small end raised by half the difference
// of its diameters, so that the pith lies level: its inputs add the large end, and each height is
// the face plan's height above the small end's underside plus the raise, as the mill's scale
// reads it; each board is given at its edged width and trimmed length (LogPlan::Boards), which
// its board feet are of, and each planned face carries its picture from the side. A cylinder's
// sheet is the sheet of before.
//
// Board feet: thickness (in) x width (in) x log length (ft) / 12, as ((T x W) x L) / 12 in checked
// extended arithmetic, T the board thickness and W the board's listed width before it is rounded
// to text. Face and log totals add the unrounded values; each value is shown with one decimal,
// halves away from zero (BoardFeetText), so shown boards can differ from the shown total in the
// last digit. The log total exists only when every face was planned: a total without a failed face
// would pass for the whole log.
//
// In millimetres every volume is shown in cubic metres (VolumeText: the same board feet at
// 0.002359737216 m3 each, to the thousandth) and every length along the log in metres to the
// centimetre (a tapered board "171.5, 4.27 m"); inches are as they were.
//
// With a tally from inputs that could be read, the sheet also gives the log's yield by the log
// rules (the cant, the total with the cant, each rule's scale and the overrun), the plan having
// taken only the whole feet they need: when working it out fails, `yield` is empty and `noScale`
// says why. With prices and a yield, `value` is the plan's value at them
// (PlanValueOf): no yield, no value, as the value needs the yield's length and scale.
struct CutSheet {
  // The sheet of a log planned with its text and drawings (LogPlanKeeps::TextAndDrawings): each
  // face it planned, in sawing order. A face in error is kept as that face's message; an error
  // in reading the inputs is kept in `error` and there is no face. Throws the InputRefused the
  // plan's log length or large end was refused with (LogPlan::Shape).
  static CutSheet Make(const LogPlan& plan, const CutSheetRequest& request);

  std::string caseName;
  std::string nameKind = "Case";  // what caseName names in the heading: "Log" on a list's sheet
  std::string note;  // a line under the heading, such as what the log gives an order; may be empty
  std::vector<CutSheetInput> inputs;  // the planner's values; the typed texts if reading failed
  std::string logLength;              // as typed, trimmed; empty without a tally
  std::string logLengthText;          // as the sheet shows it: "16 ft", or "4.20 m" in millimetres
  // A tapered log's: its small end is raised this much, and every height includes it.
  std::optional<Extended> raise;
  std::string error;
  std::string cause;                // the error's likely cause, when the sheet shows causes
  std::vector<CutSheetFace> faces;  // in sawing order; the turn comes between two of them
  std::optional<Extended> boardFeet;
  std::optional<LogYield> yield;
  // In millimetres the metric scales take the rules' place (MetricYieldOf, of a log of any
  // length): `yield` and `value` stay empty, and `noScale` says why when this is empty too.
  std::optional<MetricYield> metricYield;
  std::optional<PlanValue> value;  // with prices and a yield only
  std::string noScale;  // completes "No log scale: "; empty with a yield or without a tally
  // The plan's boards as sold and dried (SoldBoardsOf), where the request chose a product or a
  // drying and the inputs could be read.
  std::optional<SoldBoards> sold;
  MeasureFormat format;

  bool HasTally() const { return !logLength.empty(); }
  std::string BoardFeetText(Extended boardFeet) const;
  // A lumber volume in the sheet's units: BoardFeetText in inches, cubic metres to the thousandth
  // in millimetres; the words that follow it: "board feet" or "m3".
  std::string VolumeText(Extended boardFeet) const;
  const char* VolumeWords() const;
};

}  // namespace brevlin
