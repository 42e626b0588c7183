#include "sawlog/cut_sheet/cut_sheet.h"

#include "sawlog/log_rules/board_feet.h"
#include "sawlog/side_view/side_view.h"
#include "sawlog/yield/metric_yield_table.h"
#include "utils/errors.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"
#include "utils/trimmed.h"

namespace brevlin {

namespace {

// The planner's values (the cant width as it limited it), then the cant's height.
std::vector<CutSheetInput> PlannerInputs(const LogPlan& plan, const MeasureFormat& format) {
  InputValues planned = plan.Values();
  planned.CantWidth = plan.Parameters().CantWidth;
  std::vector<CutSheetInput> inputs;
  for (const InputField& field : kInputFields)
    inputs.push_back({field.name, FormatMeasure(planned.*field.value, format)});
  inputs.push_back({"Cant height", FormatMeasure(plan.Parameters().CantHeight, format)});
  if (const std::optional<Extended> largeEnd = plan.Shape().LargeEnd())
    inputs.push_back({kLogInputFields[1].name, FormatMeasure(*largeEnd, format)});
  return inputs;
}

std::vector<CutSheetInput> TypedInputs(const SawInputs& in) {
  std::vector<CutSheetInput> inputs;
  for (const InputField& field : kInputFields)
    inputs.push_back({field.name, in.*field.text});
  return inputs;
}

// A length along the log as the sheet's units give it: "14 ft" (shortest) or "4.27 m" (to the
// centimetre).
std::string AlongLogText(Extended feet, const MeasureFormat& format) {
  if (format.LengthUnits == Units::Millimetres)
    return FixedText(ToShown(Units::Millimetres, Quantity::LogLength, feet), 2,
                     format.DecimalSeparator) +
           " m";
  return ShortestNumberText(feet, format.DecimalSeparator) + " ft";
}

// The rows of a planned face, with board feet when a log length is given.
void FillRows(const LogPlan& log, const std::vector<LogBoard>& boards,
              const std::optional<Extended>& feet, const std::optional<Extended>& raise,
              const MeasureFormat& format, CutSheetFace& face) {
  Extended total(0);
  for (const LogBoard& planned : boards) {
    CutSheetBoard board{
        planned.planned.Number,
        FormatMeasure(raise ? planned.planned.Height + *raise : planned.planned.Height, format),
        FormatMeasure(planned.width, format), std::nullopt};
    if (raise)
      board.width += ", " + AlongLogText(*planned.lengthFeet, format);
    if (planned.isShort)  // sawn from the large end: it starts this far off the small end
      board.width +=
          ", short, from " + AlongLogText(*log.Shape().LengthFeet() - *planned.lengthFeet, format);
    if (feet) {
      board.boardFeet = BoardFeet(planned.thickness, planned.width, *planned.lengthFeet);
      total = total + *board.boardFeet;
    }
    face.boards.push_back(std::move(board));
  }
  if (feet)
    face.boardFeet = total;
}

CutSheetFace SheetFace(const LogFace& planned, const LogPlan& log,
                       const std::optional<Extended>& lengthFeet, bool withCauses) {
  CutSheetFace face;
  face.face = planned.plan.Face;
  face.drawing = planned.drawing;
  try {
    planned.plan.ThrowIfFailed();
    const std::optional<Extended> raise =
        log.Shape().Tapered() ? std::optional(log.Shape().Raise()) : std::nullopt;
    FillRows(log, log.Boards(planned), lengthFeet, raise, log.Format(), face);
    if (raise) {
      const SideViewSize size = SideViewSizeOf(log);
      face.sideView = RecordingCanvas(size.width, size.height);
      DrawSideView(log, planned, face.sideView);
    }
  } catch (const Error& e) {
    // Half a list would pass for the whole face: the message stands in its place.
    face.error = e.what();
    if (withCauses)
      face.cause = log.FailureOf(planned.plan.Face, std::current_exception()).cause.text;
    face.boards.clear();
    face.boardFeet.reset();
    face.sideView = RecordingCanvas(0, 0);
    face.drawing =
        RecordingCanvas(log.Request().inputs.ImageWidth, log.Request().inputs.ImageHeight);
  }
  return face;
}

// The yield by the log rules, or the reason there is none: the plan took the length they need.
// In millimetres the metric scales, which take a log of any length.
void AddYield(const LogPlan& plan, CutSheet& sheet) {
  if (sheet.format.LengthUnits == Units::Millimetres) {
    MetricYield yield = MetricYieldOf(plan);
    if (yield.Failure)
      sheet.noScale = yield.Failure->ErrorText();
    else
      sheet.metricYield = std::move(yield);
    return;
  }
  LogYield yield = LogYieldOf(plan);
  if (yield.Failure)
    sheet.noScale = yield.Failure->ErrorText();
  else
    sheet.yield = std::move(yield);
}

}  // namespace

CutSheet CutSheet::Make(const LogPlan& plan, const CutSheetRequest& request) {
  CutSheet sheet;
  sheet.format = plan.Format();
  sheet.caseName = request.caseName;
  const std::optional<Extended> lengthFeet = plan.Shape().LengthFeet();
  if (lengthFeet) {
    sheet.logLength = std::string(TrimmedInputText(plan.Request().log.length));
    sheet.logLengthText = sheet.format.LengthUnits == Units::Millimetres
                              ? AlongLogText(*lengthFeet, sheet.format)
                              : sheet.logLength + " ft";
  }
  if (plan.Shape().Tapered())
    sheet.raise = plan.Shape().Raise();

  if (const std::optional<LogPlanFailure> failure = plan.FirstFailure(); !plan.InputsRead()) {
    sheet.error = failure->ErrorText();
    if (request.withCauses)
      sheet.cause = failure->cause.text;
    sheet.inputs = TypedInputs(plan.Request().inputs.Texts);
    return sheet;
  }
  sheet.inputs = PlannerInputs(plan, sheet.format);

  bool allPlanned = true;
  Extended total(0);
  for (const LogFace& planned : plan.Faces()) {
    sheet.faces.push_back(SheetFace(planned, plan, lengthFeet, request.withCauses));
    const CutSheetFace& face = sheet.faces.back();
    allPlanned = allPlanned && !face.Failed();
    if (face.boardFeet)
      total = total + *face.boardFeet;
  }
  if (lengthFeet && allPlanned)
    sheet.boardFeet = total;
  if (lengthFeet)
    AddYield(plan, sheet);
  if (request.sold.Chosen())
    sheet.sold = SoldBoardsOf(plan, request.sold.product, request.sold.drying);
  if (sheet.yield && request.prices)
    sheet.value = PlanValueOf(plan, *sheet.yield, *request.prices, request.soldThickness);
  return sheet;
}

std::string CutSheet::BoardFeetText(Extended boardFeet) const {
  return DecimalText(boardFeet, format.DecimalSeparator);
}

std::string CutSheet::VolumeText(Extended boardFeet) const {
  if (format.LengthUnits == Units::Millimetres)
    return FixedText(ToShown(Units::Millimetres, Quantity::LumberVolume, boardFeet), 3,
                     format.DecimalSeparator);
  return BoardFeetText(boardFeet);
}

const char* CutSheet::VolumeWords() const {
  return format.LengthUnits == Units::Millimetres ? "m3" : "board feet";
}

}  // namespace brevlin
