#include "sawlog/log_plan/log_plan.h"

#include "mainform/canvas/face_drawing.h"
#include "mainform/model/face_text.h"
#include "mainform/model/results_sink.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

// Plans one face from the parameters as read, with the window's receivers in the window's order
// (the drawing, then the text); the plan keeps a board once both took it.
LogFace PlanFace(const SawModel& read, const FaceRequest& request, const LogPlanRequest& in,
                 LogPlanKeeps keeps) {
  LogFace face;
  face.plan.Face = request.Face;
  face.plan.FaceCantHeight = request.FaceCantHeight;
  face.plan.FaceCantWidth = request.FaceCantWidth;
  const bool keepAll = keeps == LogPlanKeeps::TextAndDrawings;
  LineCollector kept;
  face.drawing = RecordingCanvas(in.inputs.ImageWidth, in.inputs.ImageHeight);
  FaceDrawingWriter drawing(
      [&](std::int32_t) -> Canvas* { return keepAll ? &face.drawing : nullptr; });
  // The text unkept is only checked: it fails where the text would, without being written.
  FaceTextWriter text(kept, in.Format());
  FaceTextCheck check(in.Format());
  FacePlanRecorder recorder(face.plan);
  FacePlanFanOut out{&drawing, keepAll ? static_cast<FacePlanEvents*>(&text) : &check, &recorder};
  SawModel model = read;
  try {
    out.Begun(request.Face);
    model.SawFace(request.Face, request.FaceCantHeight, request.FaceCantWidth, out);
  } catch (const Error&) {
    face.plan.Error = std::current_exception();
  }
  face.lines = std::move(kept.lines);
  return face;
}

std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

std::string LogPlanFailure::ErrorText() const {
  return WhatOf(error);
}

std::string LogPlanFailure::Text() const {
  if (face == 0)
    return ErrorText();
  return "Face " + std::to_string(face) + ": " + ErrorText();
}

LogPlan LogPlan::Make(const LogPlanRequest& request, LogPlanKeeps keeps) {
  return Make(request, ParseInputs(request.inputs.Texts, request.inputs.DecimalSeparator), keeps);
}

LogPlan LogPlan::Make(const LogPlanRequest& request, const InputValues& values,
                      LogPlanKeeps keeps) {
  LogPlan plan;
  plan.request_ = request;
  plan.values_ = values;
  const PlanInputs& in = request.inputs;
  try {
    // A length typed in metres is no whole number of feet: the metric scales take it as it is.
    const LengthRule rule =
        request.units == Units::Millimetres ? LengthRule::FromMetres : LengthRule::WholeFeet;
    plan.shape_ = LogShape::Read(values.Diameter, request.log, in.DecimalSeparator, rule);
  } catch (const Error&) {
    plan.shapeError_ = std::current_exception();
  }
  try {
    plan.parameters_.SetSawParameters(values, in.ImageWidth, in.ImageHeight, in.PixelsPerInch);
  } catch (const Error&) {
    plan.inputFailure_ = plan.FailureOf(0, std::current_exception());
    return plan;
  }
  // The window reads the boxes again before each face; the same texts read the same, so one
  // reading serves all four.
  for (int tab = 0; tab < 4; ++tab) {
    const FaceRequest face = FaceRequestForTab(plan.parameters_, tab);
    if (face.Face != 0)
      plan.faces_.push_back(PlanFace(plan.parameters_, face, request, keeps));
  }
  return plan;
}

const LogFace* LogPlan::Face(std::int32_t face) const {
  for (const LogFace& f : faces_)
    if (f.plan.Face == face)
      return &f;
  return nullptr;
}

LogPlanFailure LogPlan::FailureOf(std::int32_t face, std::exception_ptr error) const {
  LogPlanFailure failure{face, error, {}};
  try {
    std::rethrow_exception(error);
  } catch (const Error& e) {
    failure.cause = LikelyCause(values_, e);
  }
  return failure;
}

std::optional<LogPlanFailure> LogPlan::FirstFailure() const {
  if (inputFailure_)
    return inputFailure_;
  for (const LogFace& face : faces_)
    if (face.plan.Failed())
      return FailureOf(face.plan.Face, face.plan.Error);
  return std::nullopt;
}

std::vector<LogPlanFailure> LogPlan::Failures() const {
  if (inputFailure_)
    return {*inputFailure_};
  std::vector<LogPlanFailure> failures;
  for (const LogFace& face : faces_)
    if (face.plan.Failed())
      failures.push_back(FailureOf(face.plan.Face, face.plan.Error));
  return failures;
}

const LogShape& LogPlan::Shape() const {
  if (shapeError_)
    std::rethrow_exception(shapeError_);
  return shape_;
}

std::vector<LogBoard> LogPlan::Boards(const LogFace& face) const {
  std::vector<LogBoard> boards;
  if (face.plan.Failed())
    return boards;
  const bool trimmed = shape_.Tapered() && !shapeError_;
  std::vector<WidthClass> classes = trimmed && request_.valuer
                                        ? request_.valuer(parameters_.BoardThick)
                                        : std::vector<WidthClass>{};
  // One price above 0 for every width ranks the choices as their board feet do.
  if (classes.size() == 1 && classes.front().minWidth <= Extended(0) &&
      classes.front().perBoardFoot > Extended(0))
    classes.clear();
  for (const PlannedBoard& board : face.plan.Boards) {
    if (!trimmed) {
      boards.push_back({board, parameters_.BoardThick, board.Width, shape_.LengthFeet()});
      continue;
    }
    const TrimmedBoard best = Trimmed(board.Width, classes);
    boards.push_back({board, parameters_.BoardThick, best.width, best.lengthFeet});
  }
  if (trimmed && !face.plan.Boards.empty())
    AddShortBoards(face.plan, classes, boards);
  return boards;
}

void LogPlan::AddShortBoards(const PlannedFace& face, const std::vector<WidthClass>& classes,
                             std::vector<LogBoard>& boards) const {
  // Board N lies a board step below its blade height: the next step up lies above the top one.
  const Extended step = parameters_.BoardThick + parameters_.BladeThick;
  Extended height = face.Boards.front().Height + step;
  std::int32_t number = face.Boards.back().Number + 1;
  for (std::int32_t count = 0; count < kMaxBoardsListed; ++count, height = height + step) {
    const std::optional<TrimmedBoard> board = ShortBoardAt(height - parameters_.Radius, classes);
    if (!board)
      return;  // higher up the slab only thins
    boards.push_back({PlannedBoard{number++, height, board->width}, parameters_.BoardThick,
                      board->width, board->lengthFeet, true});
  }
}

TrimmedBoard LogPlan::Trimmed(Extended smallEndWidth,
                              const std::vector<WidthClass>& classes) const {
  if (!classes.empty())
    return shape_.MostWorth(smallEndWidth, request_.trim, classes);
  return shape_.MostBoardFeet(smallEndWidth, request_.trim);
}

std::optional<TrimmedBoard> LogPlan::ShortBoardAt(Extended faceFromPith,
                                                  const std::vector<WidthClass>& classes) const {
  if (!classes.empty())
    return shape_.ShortBoard(faceFromPith, parameters_.MinBoardWidth, request_.trim, classes);
  return shape_.ShortBoard(faceFromPith, parameters_.MinBoardWidth, request_.trim);
}

std::int64_t LogPlan::BoardCount() const {
  std::int64_t count = 0;
  for (const LogFace& face : faces_)
    count += static_cast<std::int64_t>(face.plan.Boards.size());
  return count;
}

}  // namespace brevlin
