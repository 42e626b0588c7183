#include "tools/brevlin-plan/plan_json.h"

#include "mainform/model/units.h"

namespace brevlin::plan {

namespace {

using Json = nlohmann::ordered_json;

Json Number(Extended value) {
  return static_cast<double>(value.value());  // a double's overflow is written as null
}

template <typename T>
Json Optional(const std::optional<T>& value) {
  if (!value)
    return nullptr;
  if constexpr (std::is_same_v<T, Extended>)
    return Number(*value);
  else
    return *value;
}

Json Text(const std::string& text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

Json CauseOf(const std::optional<LogPlanFailure>& failure) {
  return failure ? Text(failure->cause.text) : Json(nullptr);
}

// A board's, the cant's or an input's measure in the document's units.
Json Measure(Extended inches, const MeasureFormat& format) {
  return Number(ToShown(format.LengthUnits, Quantity::Section, inches));
}

Json FaceDocument(const LogPlan& log, const PlannedFace& plan, const MeasureFormat& format) {
  Json boards = Json::array();
  for (const PlannedBoard& b : plan.Boards)
    boards.push_back({{"board", b.Number},
                      {"height", Measure(b.Height, format)},
                      {"width", Measure(b.Width, format)},
                      {"height_text", FormatMeasure(b.Height, format)},
                      {"width_text", FormatMeasure(b.Width, format)}});
  const std::optional<LogPlanFailure> failure =
      plan.Failed() ? std::optional(log.FailureOf(plan.Face, plan.Error)) : std::nullopt;
  return {{"face", plan.Face},
          {"boards", boards},
          {"error", Text(plan.ErrorText())},
          {"cause", CauseOf(failure)}};
}

Json ScaleDocument(const LogScale& s) {
  return {{"doyle", Optional(s.Doyle)},
          {"scribner_decimal_c", Optional(s.ScribnerDecimalC)},
          {"international_quarter_inch", Optional(s.InternationalQuarterInch)},
          {"international_eighth_inch", Optional(s.InternationalEighthInch)}};
}

Json OverrunDocument(const LogOverrun& o) {
  return {{"doyle", Optional(o.Doyle)},
          {"scribner_decimal_c", Optional(o.ScribnerDecimalC)},
          {"international_quarter_inch", Optional(o.InternationalQuarterInch)},
          {"international_eighth_inch", Optional(o.InternationalEighthInch)}};
}

Json ValueDocument(const PlanValue& v) {
  Json faces = Json::array();
  for (const FaceValue& face : v.Faces)
    faces.push_back({{"face", face.Face}, {"value", Optional(face.Boards)}});
  return {{"boards", Optional(v.Boards)},
          {"cant", Optional(v.Cant)},
          {"total", Optional(v.Total)},
          {"log_cost", Optional(v.LogCost)},
          {"margin", Optional(v.Margin)},
          {"log_rule", LogRuleKey(v.Rule)},
          {"faces", faces}};
}

Json BestDocument(const BestPatterns& best) {
  Json list = Json::array();
  for (const Pattern& p : best.Best)
    list.push_back({{"board_thick", Number(p.Point.BoardThick)},
                    {"cant_width", Number(p.PlannedCantWidth)},
                    {"with_cant_board_feet", Optional(p.WithCantBoardFeet)},
                    {"value", Optional(p.Value)}});
  return list;
}

// The inputs' error, the inputs planned and the faces shown, after the document's first keys.
void AddPlanParts(Json& doc, const LogPlan& plan, int onlyFace) {
  const MeasureFormat format = plan.Format();
  const bool read = plan.InputsRead();
  Json faces = Json::array();
  for (const LogFace& face : plan.Faces())
    if (onlyFace == 0 || onlyFace == face.plan.Face)
      faces.push_back(FaceDocument(plan, face.plan, format));
  const std::optional<LogPlanFailure> inputFailure = read ? std::nullopt : plan.FirstFailure();
  doc["error"] = inputFailure ? Json(inputFailure->ErrorText()) : Json(nullptr);
  doc["error_cause"] = CauseOf(inputFailure);
  doc["inputs"] = nullptr;
  if (read) {
    // The values planned: the cant width as the planner limited it.
    InputValues planned = plan.Values();
    planned.CantWidth = plan.Parameters().CantWidth;
    doc["inputs"] = Json::object();
    for (const InputField& field : kInputFields)
      doc["inputs"][field.column] = Measure(planned.*field.value, format);
  }
  doc["faces"] = faces;
}

const char* FormatName(const MeasureFormat& format) {
  return format.ItemIndex == 0 ? "decimal" : "fractional";
}

}  // namespace

Json PlanDocument(const LogPlan& plan, int onlyFace, const std::optional<LogYield>& yield,
                  const PlanExtras& extras) {
  const MeasureFormat format = plan.Format();
  Json doc{{"format", FormatName(format)},
           {"length_feet", yield ? Json(yield->LengthFeet) : Json(nullptr)}};
  const bool read = plan.InputsRead();
  AddPlanParts(doc, plan, onlyFace);
  const SawModel& model = plan.Parameters();
  const bool tallied = yield && plan.Whole() && yield->Whole();
  if (read && model.CantWidth > Extended(0))
    doc["cant"] = {{"width", Number(model.CantWidth)},
                   {"height", Number(model.CantHeight)},
                   {"board_feet", yield && yield->Cant ? Number(yield->Cant->BoardFeet) : nullptr}};
  else
    doc["cant"] = nullptr;
  doc["tally"] = {{"boards", read ? Json(plan.BoardCount()) : Json(nullptr)},
                  {"board_feet", tallied ? Number(yield->BoardFeet) : nullptr},
                  {"with_cant_board_feet", tallied ? Number(yield->WithCantBoardFeet) : nullptr}};
  doc["scale"] = ScaleDocument(yield ? yield->Scale : LogScale{});
  doc["overrun_percent"] = OverrunDocument(tallied ? yield->Overrun : LogOverrun{});
  doc["value"] = extras.value ? ValueDocument(*extras.value) : Json(nullptr);
  if (extras.best)
    doc["best"] = BestDocument(*extras.best);
  return doc;
}

Json MetricPlanDocument(const LogPlan& plan, int onlyFace,
                        const std::optional<MetricYield>& yield) {
  const MeasureFormat format = plan.Format();
  Json doc{{"format", FormatName(format)},
           {"units", UnitsName(format.LengthUnits)},
           {"length_metres", yield ? Number(yield->LengthMetres) : Json(nullptr)}};
  const bool read = plan.InputsRead();
  AddPlanParts(doc, plan, onlyFace);
  const SawModel& model = plan.Parameters();
  const bool tallied = yield && plan.Whole() && yield->Whole();
  if (read && model.CantWidth > Extended(0))
    doc["cant"] = {
        {"width", Measure(model.CantWidth, format)},
        {"height", Measure(model.CantHeight, format)},
        {"cubic_metres", yield && yield->Cant ? Number(yield->Cant->CubicMetres) : nullptr}};
  else
    doc["cant"] = nullptr;
  doc["tally"] = {
      {"boards", read ? Json(plan.BoardCount()) : Json(nullptr)},
      {"cubic_metres", tallied ? Number(yield->CubicMetres) : nullptr},
      {"with_cant_cubic_metres", tallied ? Number(yield->WithCantCubicMetres) : nullptr}};
  Json scale = Json::object(), recovery = Json::object();
  if (yield)
    for (const MetricScaleRow& row : yield->Scales) {
      scale[row.Key] = Optional(row.Volume);
      recovery[row.Key] = tallied ? Optional(row.RecoveryPercent) : Json(nullptr);
    }
  doc["scale"] = yield ? scale : Json(nullptr);
  doc["recovery_percent"] = yield ? recovery : Json(nullptr);
  return doc;
}

}  // namespace brevlin::plan
