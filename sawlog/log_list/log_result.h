#pragma once
// Each log of a log list planned as the window plans it, and the totals of a list.

#include <cstdint>
#include <optional>
#include <string>

#include "mainform/model/format_measure.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/yield/log_yield.h"

namespace brevlin {

// One log's result: its row and, when the row is a log, its plan and its yield (tally, cant,
// scale, overrun).
struct LogResult {
  std::int64_t Line = 0;          // the line of the file its row starts on
  std::string Name;               // empty for a row error without a name
  SawInputs Inputs;               // the box texts planned
  int LengthFeet = 0;             // 0 for a row error
  std::string LargeEnd;           // as the row gave it; "": none
  std::optional<LogPlan> Plan;    // the log's one plan; a caller that keeps only numbers drops it
  std::optional<LogYield> Yield;  // set when the row is a log, also when a face failed
  std::optional<LogPlanFailure> Failure;  // the plan's or the yield's first failure
  std::string Error;  // the text shown for the row's error or Failure; empty when planned whole
  std::string Cause;  // the line the window shows under Failure's text; often empty
  // The thickness the log's boards are sold at, which its value counts them at; nullopt: sawn.
  std::optional<Extended> SoldThickness = std::nullopt;
  // The boards' board feet as sold, for a log planned for a product or a drying; else nullopt.
  std::optional<Extended> SoldBoardFeet = std::nullopt;

  bool Planned() const { return Error.empty(); }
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
};

// A row's result before it is planned: its line, name, inputs and length, or a row error's
// line and text.
LogResult UnplannedLogResult(const LogListEntry& entry);

// The log's length and large end as its plan reads them.
LogInputs LogInputsOf(const LogResult& log);

// Plans a log of the list once, as "Saw it!" and the face tabs would plan its inputs (LogPlan),
// with its yield for its length (LogYieldOf); a row error is passed on as the log's error.
// `keeps` says whether the plan keeps the faces' texts and drawings. Never throws the program's
// errors: every failure is the result's Failure and Error.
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
  // The board feet as sold, added over the planned logs that have them, and how many do.
  Extended SoldBoardFeet;
  std::int64_t SoldLogs = 0;

  void Add(const LogResult& log);
};

}  // namespace brevlin
