#include "tools/brevlin-plan/plan_json.h"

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

Json FaceDocument(const LogPlan& log, const PlannedFace& plan, const MeasureFormat& format) {
  Json boards = Json::array();
  for (const PlannedBoard& b : plan.Boards)
    boards.push_back({{"board", b.Number},
                      {"height", Number(b.Height)},
                      {"width", Number(b.Width)},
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

Json PatternDocument(const Pattern& p) {
  Json doc{{"board_thick", Number(p.Point.BoardThick)},
           {"cant_width", Number(p.PlannedCantWidth)},
           {"with_cant_board_feet", Optional(p.WithCantBoardFeet)},
           {"value", Optional(p.Value)}};
  if (p.Point.SoldThickness)
    doc["sold_thickness"] = Number(*p.Point.SoldThickness);
  return doc;
}

Json BestDocument(const BestPatterns& best) {
  Json list = Json::array();
  for (const Pattern& p : best.Best)
    list.push_back(PatternDocument(p));
  return list;
}

// The boards as sold and dried; board feet only for a whole plan, as the tally's.
Json SoldDocument(const SoldBoards& sold, bool whole) {
  Json boards = Json::array();
  for (const SoldBoard& b : sold.boards) {
    Json board{{"face", b.face},
               {"board", b.board.planned.Number},
               {"thickness", Number(b.board.thickness)},
               {"width", Number(b.board.width)},
               {"sold_board_feet", Optional(b.soldBoardFeet)}};
    if (sold.drying) {
      board["dry_thickness"] = Number(b.dry->thickness);
      board["dry_width"] = Number(b.dry->width);
    }
    boards.push_back(board);
  }
  Json doc = Json::object();
  if (sold.product)
    doc["product"] = {{"sold", sold.product->sold.Text()},
                      {"sold_thickness", Number(sold.product->sold.inches)},
                      {"sawn_thickness", Number(sold.product->sawn.inches)}};
  if (sold.drying)
    doc["drying"] = {{"species", sold.drying->Of().key},
                     {"species_name", sold.drying->Of().name},
                     {"moisture_percent", Number(sold.drying->MoisturePercent())}};
  doc["sawn_board_feet"] = whole ? Optional(sold.sawnBoardFeet) : Json(nullptr);
  doc["sold_board_feet"] = whole ? Optional(sold.soldBoardFeet) : Json(nullptr);
  doc["boards"] = boards;
  return doc;
}

}  // namespace

Json PlanDocument(const LogPlan& plan, int onlyFace, const std::optional<LogYield>& yield,
                  const PlanExtras& extras) {
  const MeasureFormat format = plan.Format();
  Json doc{{"format", format.ItemIndex == 0 ? "decimal" : "fractional"},
           {"length_feet", yield ? Json(yield->LengthFeet) : Json(nullptr)}};
  if (extras.lengthAssumed)
    doc["length_assumed"] = true;
  const bool read = plan.InputsRead();
  Json faces = Json::array();
  for (const LogFace& face : plan.Faces())
    if (onlyFace == 0 || onlyFace == face.plan.Face)
      faces.push_back(FaceDocument(plan, face.plan, format));
  const std::optional<LogPlanFailure> inputFailure = read ? std::nullopt : plan.FirstFailure();
  doc["error"] = inputFailure ? Json(inputFailure->ErrorText()) : Json(nullptr);
  doc["error_cause"] = CauseOf(inputFailure);
  const SawModel& model = plan.Parameters();
  doc["inputs"] = nullptr;
  if (read) {
    // The values planned: the cant width as the planner limited it.
    InputValues planned = plan.Values();
    planned.CantWidth = model.CantWidth;
    doc["inputs"] = Json::object();
    for (const InputField& field : kInputFields)
      doc["inputs"][field.column] = Number(planned.*field.value);
  }
  doc["faces"] = faces;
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
  if (extras.best) {
    doc["best"] = BestDocument(*extras.best);
    doc["best_current"] = PatternDocument(extras.best->Current);
    doc["best_gain"] = Optional(extras.best->Gain);
  }
  if (extras.sold)
    doc["sold"] = SoldDocument(*extras.sold, tallied);
  return doc;
}

}  // namespace brevlin::plan
