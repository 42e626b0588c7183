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
  result.LengthMetres = row.lengthMetres;
  return result;
}

LogInputs LogInputsOf(const LogResult& log, Units listUnits, char decimalSeparator) {
  LogRow row;
  row.lengthFeet = log.LengthFeet;
  row.lengthMetres = log.LengthMetres;
  row.largeEnd = log.LargeEnd;
  return PlannedLogInputs(row, listUnits, decimalSeparator);
}

LogResult PlanLog(const LogListEntry& entry, const LogPlanSettings& settings, LogPlanKeeps keeps) {
  LogResult result = UnplannedLogResult(entry);
  if (std::holds_alternative<LogRowError>(entry))
    return result;
  const LogRow& row = std::get<LogRow>(entry);
  const char separator = settings.Format.DecimalSeparator;
  const LogPlanRequest request{
      PlanInputs{row.inputs, settings.ImageWidth, settings.ImageHeight, separator},
      settings.Format.ItemIndex,
      LogInputsOf(result, settings.ListUnits, separator),
      settings.ScribnerSegmentFeet,
      settings.Trim,
      settings.ListUnits,
      settings.Valuer};
  try {
    result.Plan = LogPlan::Make(request, keeps);
    if (settings.ListUnits == Units::Millimetres) {
      result.Metric = MetricYieldOf(*result.Plan);
      result.Failure = result.Metric->FirstFailure();
    } else {
      result.Yield = LogYieldOf(*result.Plan);
      result.Failure = result.Yield->FirstFailure();
    }
  } catch (const Error& e) {
    // The reader took the length in range: what is left is what no plan can foresee.
    result.Plan.reset();
    result.Yield.reset();
    result.Metric.reset();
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
  if (log.Metric) {
    AddMetric(*log.Metric);
    return;
  }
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

void LogListTotals::AddMetric(const MetricYield& y) {
  Boards += y.Boards;
  CubicMetres = CubicMetres + y.CubicMetres;
  WithCantCubicMetres = WithCantCubicMetres + y.WithCantCubicMetres;
  if (MetricScales.empty())
    for (const MetricScaleRow& row : y.Scales)
      MetricScales.push_back({row.Name, row.Key, row.Unit, std::nullopt, std::nullopt});
  for (std::size_t i = 0; i < y.Scales.size() && i < MetricScales.size(); ++i) {
    MetricScaleRow& total = MetricScales[i];
    if (const std::optional<Extended>& volume = y.Scales[i].Volume)
      total.Volume = total.Volume.value_or(Extended(0)) + *volume;
  }
  for (MetricScaleRow& total : MetricScales)
    total.RecoveryPercent = MetricRecoveryPercent(total, WithCantCubicMetres);
}

}  // namespace brevlin
