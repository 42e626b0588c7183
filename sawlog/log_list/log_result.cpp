#include "sawlog/log_list/log_result.h"

#include <variant>

#include "sawlog/log_list/log_list_text.h"
#include "utils/errors.h"

namespace brevlin {

LogResult UnplannedLogResult(const LogListEntry& entry) {
  LogResult result;
  if (const auto* error = std::get_if<LogRowError>(&entry)) {
    result.Line = error->line;
    result.Error = error->text;
    if (error->cells)  // the name the row gave, so a summary row says which log it was
      result.Name = std::string(TrimmedCell(error->cells->name));
    return result;
  }
  const LogRow& row = std::get<LogRow>(entry);
  result.Line = row.line;
  result.Name = row.name;
  result.Inputs = row.inputs;
  result.LengthFeet = row.lengthFeet;
  result.LargeEnd = row.largeEnd;
  return result;
}

LogInputs LogInputsOf(const LogResult& log) {
  return {std::to_string(log.LengthFeet), log.LargeEnd};
}

LogResult PlanLog(const LogListEntry& entry, const LogPlanSettings& settings, LogPlanKeeps keeps) {
  LogResult result = UnplannedLogResult(entry);
  if (std::holds_alternative<LogRowError>(entry))
    return result;
  const LogRow& row = std::get<LogRow>(entry);
  const LogPlanRequest request{PlanInputs{row.inputs, settings.ImageWidth, settings.ImageHeight,
                                          settings.Format.DecimalSeparator},
                               settings.Format.ItemIndex, LogInputsOf(result),
                               settings.ScribnerSegmentFeet, settings.Trim};
  try {
    result.Plan = LogPlan::Make(request, keeps);
    result.Yield = LogYieldOf(*result.Plan);
    result.Failure = result.Yield->FirstFailure();
  } catch (const Error& e) {
    // The reader took the length in range: what is left is what no plan can foresee.
    result.Plan.reset();
    result.Yield.reset();
    result.Error = e.what();
    return result;
  }
  if (result.Failure) {
    result.Error = result.Failure->Text();
    result.Cause = result.Failure->cause.text;
  }
  return result;
}

void LogListTotals::Add(const LogResult& log) {
  ++Logs;
  if (!log.Planned()) {
    ++Failed;
    return;
  }
  ++Planned;
  const LogYield& y = *log.Yield;
  Boards += y.Boards;
  TallyBoardFeet = TallyBoardFeet + y.BoardFeet;
  WithCantBoardFeet = WithCantBoardFeet + y.WithCantBoardFeet;
  Doyle += y.Scale.Doyle.value_or(0);
  ScribnerDecimalC += y.Scale.ScribnerDecimalC.value_or(0);
  InternationalQuarterInch += y.Scale.InternationalQuarterInch.value_or(0);
  InternationalEighthInch += y.Scale.InternationalEighthInch.value_or(0);
  if (log.SoldBoardFeet) {
    SoldBoardFeet = SoldBoardFeet + *log.SoldBoardFeet;
    ++SoldLogs;
  }
}

}  // namespace brevlin
