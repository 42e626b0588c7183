#include "tools/brevlin-plan/log_list_json.h"

#include <nlohmann/json.hpp>

#include "sawlog/log_rules/overrun.h"
#include "tools/brevlin-plan/json_text.h"
#include "tools/brevlin-plan/plan_json.h"

namespace brevlin::plan {

namespace {

using Json = nlohmann::ordered_json;

Json Number(Extended value) {
  return static_cast<double>(value.value());
}

Json TotalsJson(const LogListTotals& t) {
  Json overrun = nullptr;
  if (const std::optional<Extended> percent =
          OverrunPercent(t.WithCantBoardFeet, t.InternationalQuarterInch))
    overrun = Number(*percent);
  return {{"logs", t.Logs},
          {"planned", t.Planned},
          {"failed", t.Failed},
          {"boards", t.Boards},
          {"board_feet", Number(t.TallyBoardFeet)},
          {"with_cant_board_feet", Number(t.WithCantBoardFeet)},
          {"scale",
           {{"doyle", t.Doyle},
            {"scribner_decimal_c", t.ScribnerDecimalC},
            {"international_quarter_inch", t.InternationalQuarterInch},
            {"international_eighth_inch", t.InternationalEighthInch}}},
          {"overrun_percent", {{"international_quarter_inch", overrun}}}};
}

Json Optional(const std::optional<Extended>& value) {
  return value ? Number(*value) : Json(nullptr);
}

Json MetricTotalsJson(const LogListTotals& t) {
  Json scale = Json::object(), recovery = Json::object();
  for (const MetricScaleRow& row : t.MetricScales) {
    scale[row.Key] = Optional(row.Volume);
    recovery[row.Key] = Optional(row.RecoveryPercent);
  }
  return {{"logs", t.Logs},
          {"planned", t.Planned},
          {"failed", t.Failed},
          {"boards", t.Boards},
          {"cubic_metres", Number(t.CubicMetres)},
          {"with_cant_cubic_metres", Number(t.WithCantCubicMetres)},
          {"scale", scale},
          {"recovery_percent", recovery}};
}

}  // namespace

LogListJsonWriter::LogListJsonWriter(std::ostream& out, Units units) : out_(out), units_(units) {
  out_ << "{\n  ";
  if (units_ == Units::Millimetres)
    out_ << "\"units\": " << JsonText(Json(UnitsName(units_))) << ",\n  ";
  out_ << "\"logs\": [";
}

void LogListJsonWriter::Log(const LogResult& log, const PlanExtras& extras) {
  Json entry = {{"name", log.Name},
                {"line", log.Line},
                {"error", log.Error.empty() ? Json(nullptr) : Json(log.Error)},
                {"cause", log.Cause.empty() ? Json(nullptr) : Json(log.Cause)},
                {"plan", nullptr}};
  if (log.Plan && units_ == Units::Millimetres)
    entry["plan"] = MetricPlanDocument(*log.Plan, 0, log.Metric, extras.value, extras.best, false);
  else if (log.Plan)
    entry["plan"] = PlanDocument(*log.Plan, 0, log.Yield, extras);
  out_ << (first_ ? "\n    " : ",\n    ") << JsonText(entry);
  first_ = false;
}

void LogListJsonWriter::Finish(const LogListTotals& totals) {
  out_ << (first_ ? "]" : "\n  ]") << ",\n  \"totals\": "
       << JsonText(units_ == Units::Millimetres ? MetricTotalsJson(totals) : TotalsJson(totals))
       << ",\n  \"error\": null\n}\n";
}

void LogListJsonWriter::Broken(const std::string& error) {
  out_ << (first_ ? "]" : "\n  ]")
       << ",\n  \"totals\": null,\n  \"error\": " << JsonText(Json(error)) << "\n}\n";
}

}  // namespace brevlin::plan
