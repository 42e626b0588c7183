#include "sawlog/yield/log_yield.h"

#include "mainform/model/log_shape.h"
#include "sawlog/log_rules/board_feet.h"
#include "sawlog/log_rules/doyle.h"
#include "sawlog/log_rules/international_rule.h"
#include "sawlog/log_rules/log_measure.h"
#include "sawlog/log_rules/overrun.h"
#include "sawlog/log_rules/scribner_decimal_c.h"
#include "utils/errors.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

FaceYield YieldOf(const LogFace& planned, const LogPlan& log) {
  const PlannedFace& plan = planned.plan;
  FaceYield face;
  face.Face = plan.Face;
  face.BoardFeet = Extended(0);
  if (plan.Failed()) {
    face.Failure = log.FailureOf(plan.Face, plan.Error);
    return face;
  }
  try {
    std::vector<LogBoard> sold = log.Boards(planned);
    for (const LogBoard& board : sold)
      face.BoardFeet = face.BoardFeet + BoardFeet(board.thickness, board.width, *board.lengthFeet);
    face.Boards = plan.Boards;
    face.Sold = std::move(sold);
  } catch (const Error&) {
    face.Failure = log.FailureOf(plan.Face, std::current_exception());
    face.BoardFeet = Extended(0);
  }
  return face;
}

LogScale ScaleOf(Extended diameter, int lengthFeet) {
  const std::optional<int> diameterClass = DiameterClass(diameter);
  if (!diameterClass)
    return {};
  return {DoyleBoardFeet(*diameterClass, lengthFeet),
          ScribnerDecimalCBoardFeet(*diameterClass, lengthFeet),
          InternationalQuarterInchBoardFeet(*diameterClass, lengthFeet),
          InternationalEighthInchBoardFeet(*diameterClass, lengthFeet)};
}

// Scribner in segments from the small end, each at the class of the diameter at its small end.
std::optional<int> ScribnerInSegments(const LogShape& shape, int lengthFeet, int segmentFeet) {
  int feetFromSmallEnd = 0, boardFeet = 0;
  for (const int segment : ScribnerSegmentFeet(lengthFeet, segmentFeet)) {
    const std::optional<int> diameterClass =
        DiameterClass(shape.DiameterAt(Extended::FromInt(feetFromSmallEnd)));
    const std::optional<int> scale =
        diameterClass ? ScribnerDecimalCBoardFeet(*diameterClass, segment) : std::nullopt;
    if (!scale)
      return std::nullopt;
    boardFeet += *scale;
    feetFromSmallEnd += segment;
  }
  return boardFeet;
}

// The scale of a tapered log: the rules that read taper read the measured one.
LogScale TaperedScaleOf(const LogShape& shape, Extended diameter, int lengthFeet, int segmentFeet) {
  LogScale scale = ScaleOf(diameter, lengthFeet);
  const std::optional<int> diameterClass = DiameterClass(diameter);
  if (!diameterClass || !DiameterClass(*shape.LargeEnd()))
    return {scale.Doyle, std::nullopt, std::nullopt, std::nullopt};
  const Extended per4Feet = shape.TaperPerFoot() * Extended(4);
  scale.ScribnerDecimalC = ScribnerInSegments(shape, lengthFeet, segmentFeet);
  scale.InternationalQuarterInch =
      InternationalQuarterInchTaperedBoardFeet(*diameterClass, lengthFeet, per4Feet);
  scale.InternationalEighthInch =
      InternationalEighthInchTaperedBoardFeet(*diameterClass, lengthFeet, per4Feet);
  return scale;
}

LogVolume VolumeOf(const LogShape& shape, const LogYield& log) {
  LogVolume volume{*shape.CubicFeet(), *shape.CylinderCubicFeet(), std::nullopt};
  if (log.Whole())
    volume.RecoveryFactor = log.WithCantBoardFeet / volume.CubicFeet;
  return volume;
}

LogOverrun OverrunOf(Extended total, const LogScale& s) {
  return {OverrunPercent(total, s.Doyle), OverrunPercent(total, s.ScribnerDecimalC),
          OverrunPercent(total, s.InternationalQuarterInch),
          OverrunPercent(total, s.InternationalEighthInch)};
}

}  // namespace

std::optional<LogPlanFailure> LogYield::FirstFailure() const {
  if (Failure)
    return Failure;
  for (const FaceYield& face : Faces)
    if (face.Failed())
      return face.Failure;
  return std::nullopt;
}

std::string LogYield::FirstError() const {
  const std::optional<LogPlanFailure> failure = FirstFailure();
  return failure ? failure->Text() : std::string();
}

int YieldLengthFeet(const LogPlan& plan) {
  const int lengthFeet =
      ParseYieldLength(plan.Request().log.length, plan.Request().inputs.DecimalSeparator);
  plan.Shape();  // a refused large end
  return lengthFeet;
}

LogYield LogYieldOf(const LogPlan& plan) {
  const int lengthFeet = YieldLengthFeet(plan);
  LogYield log;
  log.LengthFeet = lengthFeet;
  log.BoardFeet = log.WithCantBoardFeet = Extended(0);
  if (!plan.InputsRead()) {
    log.Failure = plan.FirstFailure();
    return log;
  }
  const Extended feet = Extended::FromInt(lengthFeet);
  for (const LogFace& planned : plan.Faces()) {
    log.Faces.push_back(YieldOf(planned, plan));
    const FaceYield& face = log.Faces.back();
    log.Boards += static_cast<std::int64_t>(face.Sold.size());
    log.BoardFeet = log.BoardFeet + face.BoardFeet;
  }
  const SawModel& model = plan.Parameters();
  try {
    log.WithCantBoardFeet = log.BoardFeet;
    if (model.CantWidth > Extended(0)) {
      const CantYield cant{model.CantWidth, model.CantHeight,
                           BoardFeet(model.CantWidth, model.CantHeight, feet)};
      log.Cant = cant;
      log.WithCantBoardFeet = log.BoardFeet + cant.BoardFeet;
    }
    const LogShape& shape = plan.Shape();
    if (shape.Tapered()) {
      log.Scale =
          TaperedScaleOf(shape, model.Diameter, lengthFeet,
                         plan.Request().scribnerSegmentFeet.value_or(kEastScribnerSegmentFeet));
      log.Volume = VolumeOf(shape, log);
    } else {
      log.Scale = ScaleOf(model.Diameter, lengthFeet);
    }
    log.Overrun = OverrunOf(log.WithCantBoardFeet, log.Scale);
  } catch (const Error&) {
    log.Failure = plan.FailureOf(0, std::current_exception());
  }
  return log;
}

int ParseYieldLength(const std::string& text, char decimalSeparator) {
  // A blank length is none, which the log rules refuse as they refuse a wrong one.
  return WholeLogLength(ParseLogLength(text, decimalSeparator).value_or(Extended(0)));
}

}  // namespace brevlin
