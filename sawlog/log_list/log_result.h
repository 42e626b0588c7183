#pragma once
// Each log of a log list planned as the window plans it, and the totals of a list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mainform/model/format_measure.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield.h"

namespace brevlin {

// One log's result: its row and, when the row is a log, its plan and its yield (tally, cant,
// scale, overrun).
struct LogResult {
  std::int64_t Line = 0;                 // the line of the file its row starts on
  std::string Name;                      // empty for a row error without a name
  SawInputs Inputs;                      // the box texts planned
  int LengthFeet = 0;                    // 0 for a row error, and for metres that are no whole feet
  std::optional<Extended> LengthMetres;  // the row's, where it gave its length in metres
  std::string LargeEnd;                  // as the row gave it; "": none
  std::optional<LogPlan> Plan;    // the log's one plan; a caller that keeps only numbers drops it
  std::optional<LogYield> Yield;  // a list in inches: set when the row is a log, also when a face
                                  // failed
  std::optional<MetricYield> Metric;      // the same for a list planned in millimetres
  std::optional<LogPlanFailure> Failure;  // the plan's or the yield's first failure
  std::string Error;  // the text shown for the row's error or Failure; empty when planned whole
  std::string Cause;  // the line the window shows under Failure's text; often empty
  // The thickness the log's boards are sold at, which its value counts them at; nullopt: sawn.
  std::optional<Extended> SoldThickness = std::nullopt;
  // The boards' board feet as sold, for a log planned for a product or a drying; else nullopt.
  std::optional<Extended> SoldBoardFeet = std::nullopt;

  bool Planned() const { return Error.empty(); }
  // The row was a log (it has a length), planned or not; false for a row error.
  bool IsLog() const { return LengthFeet > 0 || LengthMetres.has_value(); }
};

// What planning reads besides a row: the face images' size (the drawings' scale, which decides
// where a drawing fails), the results text's format with the user's decimal separator (its
// writing decides where a face's text fails) and the longest Scribner segment of a tapered log.
struct LogPlanSettings {
  int ImageWidth = kFaceImageSide;
  int ImageHeight = kFaceImageSide;
  MeasureFormat Format;
  std::optional<int> ScribnerSegmentFeet = std::nullopt;  // LogPlanRequest's
  TrimSettings Trim = TrimSettings{};                     // LogPlanRequest's
  // The units the list is planned in: in millimetres each log is planned as the plan takes a log
  // in millimetres (its length from metres, the metric yield), in inches as the inch rules do.
  Units ListUnits = Units::Inches;
  BoardValuer Valuer = nullptr;  // LogPlanRequest's valuer
};

// A row's result before it is planned: its line, name, inputs and length, or a row error's
// line and text.
LogResult UnplannedLogResult(const LogListEntry& entry);

// The log's length and large end as its plan in `listUnits` reads them (PlannedLogInputs).
LogInputs LogInputsOf(const LogResult& log, Units listUnits = Units::Inches,
                      char decimalSeparator = '.');

// Plans a log of the list once, as "Saw it!" and the face tabs would plan its inputs (LogPlan),
// with its yield for its length (LogYieldOf; in millimetres MetricYieldOf); a row error is passed
// on as the log's error. `keeps` says whether the plan keeps the faces' texts and drawings. Never
// throws the program's errors: every failure is the result's Failure and Error.
LogResult PlanLog(const LogListEntry& entry, const LogPlanSettings& settings,
                  LogPlanKeeps keeps = LogPlanKeeps::Numbers);

// The totals of the logs planned whole; the others are only counted.
struct LogListTotals {
  std::int64_t Logs = 0;     // every row, log or error
  std::int64_t Planned = 0;  // planned whole
  std::int64_t Failed = 0;   // a row error, or a plan that ended in an error
  std::int64_t Boards = 0;
  Extended TallyBoardFeet;
  Extended WithCantBoardFeet;
  // Each rule's scale, added over the planned logs for which the rule gives one.
  std::int64_t Doyle = 0;
  std::int64_t ScribnerDecimalC = 0;
  std::int64_t InternationalQuarterInch = 0;
  std::int64_t InternationalEighthInch = 0;
  // A list in millimetres: the cubic metres, and each metric scale's volume added over the logs
  // it applies to (nullopt where it applies to none) with the recovery of the summed lumber with
  // the cant against it, in MetricYield::Scales' order (empty until a log is added).
  Extended CubicMetres;
  Extended WithCantCubicMetres;
  std::vector<MetricScaleRow> MetricScales;
  // The board feet as sold, added over the planned logs that have them, and how many do.
  Extended SoldBoardFeet;
  std::int64_t SoldLogs = 0;

  void Add(const LogResult& log);

 private:
  void AddMetric(const MetricYield& yield);
};

}  // namespace brevlin
