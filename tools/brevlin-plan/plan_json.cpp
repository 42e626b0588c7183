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

// `raise`: a tapered log's, whose boards also give their heights on the mill's scale.
Json FaceDocument(const LogPlan& log, const LogFace& face, const MeasureFormat& format,
                  const std::optional<Extended>& raise) {
  const PlannedFace& plan = face.plan;
  Json boards = Json::array();
  for (const PlannedBoard& b : plan.Boards) {
    boards.push_back({{"board", b.Number},
                      {"height", Measure(b.Height, format)},
                      {"width", Measure(b.Width, format)},
                      {"height_text", FormatMeasure(b.Height, format)},
                      {"width_text", FormatMeasure(b.Width, format)}});
    if (raise) {
      boards.back()["mill_height"] = Measure(b.Height + *raise, format);
      boards.back()["mill_height_text"] = FormatMeasure(b.Height + *raise, format);
    }
  }
  Json shortBoards = Json::array();
  if (raise) {  // the boards as trimmed and edged, then the short ones
    const std::vector<LogBoard> sold = log.Boards(face);
    for (std::size_t i = 0; i < sold.size(); ++i) {
      const LogBoard& b = sold[i];
      if (!b.isShort) {
        boards[i]["edged_width"] = Measure(b.width, format);
        boards[i]["edged_width_text"] = FormatMeasure(b.width, format);
        boards[i]["length_feet"] = Number(*b.lengthFeet);
        continue;
      }
      shortBoards.push_back(
          {{"board", b.planned.Number},
           {"height", Measure(b.planned.Height, format)},
           {"mill_height", Measure(b.planned.Height + *raise, format)},
           {"mill_height_text", FormatMeasure(b.planned.Height + *raise, format)},
           {"width", Measure(b.width, format)},
           {"width_text", FormatMeasure(b.width, format)},
           {"length_feet", Number(*b.lengthFeet)},
           {"from_small_end_feet", Number(*log.Shape().LengthFeet() - *b.lengthFeet)}});
    }
  }
  const std::optional<LogPlanFailure> failure =
      plan.Failed() ? std::optional(log.FailureOf(plan.Face, plan.Error)) : std::nullopt;
  Json doc{{"face", plan.Face}, {"boards", boards}};
  if (raise)
    doc["short_boards"] = shortBoards;
  doc["error"] = Text(plan.ErrorText());
  doc["cause"] = CauseOf(failure);
  return doc;
}

// The short boards of a tapered log's faces; none for a cylinder.
std::int64_t ShortBoardCount(const LogPlan& plan) {
  std::int64_t count = 0;
  if (plan.Shape().Tapered())
    for (const LogFace& face : plan.Faces())
      for (const LogBoard& board : plan.Boards(face))
        count += board.isShort ? 1 : 0;
  return count;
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
  Json doc{{"boards", Optional(v.Boards)},
           {"cant", Optional(v.Cant)},
           {"total", Optional(v.Total)},
           {"log_cost", Optional(v.LogCost)},
           {"margin", Optional(v.Margin)},
           {"log_rule", LogRuleKey(v.Rule)},
           {"faces", faces}};
  if (!v.CantSoldAs.empty())
    doc["cant_sold_as"] = v.CantSoldAs;
  return doc;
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

// A tapered log's raise, where a yield read the shape: without one the log is taken as it was
// planned, a cylinder.
std::optional<Extended> RaiseOf(const LogPlan& plan, bool withYield) {
  return withYield && plan.Shape().Tapered() ? std::optional(plan.Shape().Raise()) : std::nullopt;
}

// The inputs' error, the inputs planned and the faces shown (with their heights on the mill's
// scale where there is a raise), after the document's first keys.
void AddPlanParts(Json& doc, const LogPlan& plan, int onlyFace,
                  const std::optional<Extended>& raise) {
  const MeasureFormat format = plan.Format();
  const bool read = plan.InputsRead();
  Json faces = Json::array();
  for (const LogFace& face : plan.Faces())
    if (onlyFace == 0 || onlyFace == face.plan.Face)
      faces.push_back(FaceDocument(plan, face, format, raise));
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
  Json doc{{"format", FormatName(format)},
           {"length_feet", yield ? Json(yield->LengthFeet) : Json(nullptr)}};
  if (extras.lengthAssumed)
    doc["length_assumed"] = true;
  const bool read = plan.InputsRead();
  const std::optional<Extended> raise = RaiseOf(plan, yield.has_value());
  const bool tapered = raise.has_value();
  AddPlanParts(doc, plan, onlyFace, raise);
  const SawModel& model = plan.Parameters();
  const bool tallied = yield && plan.Whole() && yield->Whole();
  if (read && model.CantWidth > Extended(0))
    doc["cant"] = {{"width", Number(model.CantWidth)},
                   {"height", Number(model.CantHeight)},
                   {"board_feet", yield && yield->Cant ? Number(yield->Cant->BoardFeet) : nullptr}};
  else
    doc["cant"] = nullptr;
  doc["tally"] = {
      {"boards", read ? Json(plan.BoardCount() + ShortBoardCount(plan)) : Json(nullptr)},
      {"board_feet", tallied ? Number(yield->BoardFeet) : nullptr},
      {"with_cant_board_feet", tallied ? Number(yield->WithCantBoardFeet) : nullptr}};
  doc["scale"] = ScaleDocument(yield ? yield->Scale : LogScale{});
  doc["overrun_percent"] = OverrunDocument(tallied ? yield->Overrun : LogOverrun{});
  if (tapered) {  // a cylinder's document stays as it was
    const std::optional<LogVolume>& volume = yield->Volume;
    doc["log"] = {
        {"large_end", Number(*plan.Shape().LargeEnd())},
        {"raise", Number(*raise)},
        {"raise_text", "Raise the small end " + FormatMeasure(*raise, format) + " in"},
        {"cubic_feet", volume ? Number(volume->CubicFeet) : Json(nullptr)},
        {"cylinder_cubic_feet", volume ? Number(volume->CylinderCubicFeet) : Json(nullptr)},
        {"recovery_factor", volume ? Optional(volume->RecoveryFactor) : Json(nullptr)}};
  }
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

Json MetricPatternDocument(const Pattern& p) {
  return {
      {"board_thick", Number(ToShown(Units::Millimetres, Quantity::Section, p.Point.BoardThick))},
      {"cant_width", Number(ToShown(Units::Millimetres, Quantity::Section, p.PlannedCantWidth))},
      {"with_cant_cubic_metres", Optional(p.WithCantCubicMetres)},
      {"value", Optional(p.Value)}};
}

Json MetricPlanDocument(const LogPlan& plan, int onlyFace, const std::optional<MetricYield>& yield,
                        const std::optional<PlanValue>& value,
                        const std::optional<BestPatterns>& best, bool lengthAssumed) {
  const MeasureFormat format = plan.Format();
  Json doc{{"format", FormatName(format)},
           {"units", UnitsName(format.LengthUnits)},
           {"length_metres", yield ? Number(yield->LengthMetres) : Json(nullptr)}};
  if (lengthAssumed)
    doc["length_assumed"] = true;
  const bool read = plan.InputsRead();
  AddPlanParts(doc, plan, onlyFace, RaiseOf(plan, yield.has_value()));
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
      {"boards", read ? Json(plan.BoardCount() + ShortBoardCount(plan)) : Json(nullptr)},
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
  doc["value"] = value ? ValueDocument(*value) : Json(nullptr);
  if (value)
    doc["value"]["recovery_percent"] = Optional(value->RecoveryPercent);
  if (best) {
    Json list = Json::array();
    for (const Pattern& p : best->Best)
      list.push_back(MetricPatternDocument(p));
    doc["best"] = list;
    doc["best_current"] = MetricPatternDocument(best->Current);
    doc["best_gain"] = Optional(best->Gain);
  }
  return doc;
}

}  // namespace brevlin::plan
