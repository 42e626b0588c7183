#include "sawlog/yield/metric_yield.h"

#include "mainform/model/units.h"
#include "sawlog/log_rules/board_feet.h"
#include "sawlog/log_rules/hoppus.h"
#include "sawlog/log_rules/jas_scale.h"
#include "sawlog/log_rules/round_log_volume.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

Extended Centimetres(Extended inches) {
  return ToShown(Units::Millimetres, Quantity::Section, inches) / Extended(10.0L);
}

MetricFaceYield FaceYieldOf(const LogFace& planned, const LogPlan& log) {
  const PlannedFace& plan = planned.plan;
  MetricFaceYield face{plan.Face, 0, Extended(0), std::nullopt};
  if (plan.Failed()) {
    face.Failure = log.FailureOf(plan.Face, plan.Error);
    return face;
  }
  try {
    // As trimmed, edged and with the short boards of a tapered log, as the tally counts them.
    const std::vector<LogBoard> boards = log.Boards(planned);
    for (const LogBoard& board : boards)
      face.CubicMetres =
          face.CubicMetres + LumberCubicMetres(board.thickness, board.width, *board.lengthFeet);
    face.Boards = static_cast<std::int64_t>(boards.size());
  } catch (const Error&) {
    face.Failure = log.FailureOf(plan.Face, std::current_exception());
    face.CubicMetres = Extended(0);
  }
  return face;
}

std::optional<Extended> RecoveryPercent(Extended lumber, const std::optional<Extended>& scale) {
  if (!scale || !(*scale > Extended(0)))
    return std::nullopt;
  return lumber / *scale * Extended(100.0L);
}

// The scales of a shape with a length; those of two ends only where the large end is given.
std::vector<MetricScaleRow> ScalesOf(const LogShape& shape) {
  const Extended metres = ToShown(Units::Millimetres, Quantity::LogLength, *shape.LengthFeet());
  const Extended small = Centimetres(shape.SmallEnd());
  const Extended mid = Centimetres(shape.DiameterAt(*shape.LengthFeet() / Extended(2.0L)));
  std::optional<Extended> jas, revised, brereton, huber, smalian;
  if (const std::optional<int> d = JasScaleDiameter(small)) {
    jas = JasCubicMetres(*d, JasScaleLength(metres));
    revised = RevisedJasCubicMetres(*d, JasScaleLength(metres));
  }
  const Extended large = shape.LargeEnd() ? Centimetres(*shape.LargeEnd()) : small;
  if (shape.LargeEnd()) {
    brereton = BreretonCubicMetres(small, large, metres);
    huber = HuberCubicMetres(mid, metres);
    smalian = SmalianCubicMetres(small, large, metres);
  }
  const Extended midInches = shape.DiameterAt(*shape.LengthFeet() / Extended(2.0L));
  return {{"JAS", "jas", "m3", jas, std::nullopt},
          {"Revised JAS", "revised_jas", "m3", revised, std::nullopt},
          {"Hoppus", "hoppus", "hoppus m3", HoppusCubicMetres(GirthOf(mid), metres), std::nullopt},
          {"Hoppus feet", "hoppus_feet", "hoppus ft",
           HoppusFeet(GirthOf(midInches), *shape.LengthFeet()), std::nullopt},
          {"Brereton", "brereton", "m3", brereton, std::nullopt},
          {"Huber", "huber", "m3", huber, std::nullopt},
          {"Smalian", "smalian", "m3", smalian, std::nullopt},
          {"Frustum", "frustum", "m3", FrustumCubicMetres(small, large, metres), std::nullopt}};
}

}  // namespace

Extended LumberCubicMetres(Extended thicknessInches, Extended widthInches, Extended lengthFeet) {
  return ToShown(Units::Millimetres, Quantity::LumberVolume,
                 BoardFeet(thicknessInches, widthInches, lengthFeet));
}

std::optional<LogPlanFailure> MetricYield::FirstFailure() const {
  if (Failure)
    return Failure;
  for (const MetricFaceYield& face : Faces)
    if (face.Failure)
      return face.Failure;
  return std::nullopt;
}

std::optional<Extended> MetricRecoveryPercent(const MetricScaleRow& scale,
                                              Extended withCantCubicMetres) {
  return RecoveryPercent(scale.Key == std::string("hoppus_feet")
                             ? ToHeld(Units::Millimetres, Quantity::LogVolume, withCantCubicMetres)
                             : withCantCubicMetres,
                         scale.Volume);
}

MetricYield MetricYieldOf(const LogPlan& plan) {
  const LogShape& shape = plan.Shape();
  if (!shape.LengthFeet())
    throw InputRefused("The log's volume needs its length");
  MetricYield log;
  log.LengthMetres = ToShown(Units::Millimetres, Quantity::LogLength, *shape.LengthFeet());
  if (!plan.InputsRead()) {
    log.Failure = plan.FirstFailure();
    return log;
  }
  for (const LogFace& planned : plan.Faces()) {
    log.Faces.push_back(FaceYieldOf(planned, plan));
    log.Boards += log.Faces.back().Boards;
    log.CubicMetres = log.CubicMetres + log.Faces.back().CubicMetres;
  }
  const SawModel& model = plan.Parameters();
  try {
    log.WithCantCubicMetres = log.CubicMetres;
    if (model.CantWidth > Extended(0)) {
      log.Cant =
          MetricCant{model.CantWidth, model.CantHeight,
                     LumberCubicMetres(model.CantHeight, model.CantWidth, *shape.LengthFeet())};
      log.WithCantCubicMetres = log.CubicMetres + log.Cant->CubicMetres;
    }
    log.Scales = ScalesOf(shape);
    for (MetricScaleRow& row : log.Scales)
      row.RecoveryPercent = MetricRecoveryPercent(row, log.WithCantCubicMetres);
  } catch (const Error&) {
    log.Failure = plan.FailureOf(0, std::current_exception());
  }
  return log;
}

}  // namespace brevlin
