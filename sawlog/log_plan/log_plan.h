#pragma once
// A log planned once: its four faces planned as the window plans them, kept as numbers (and, on
// request, as the results text and drawing the window would show), from which every output of
// the log is made.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainform/canvas/recording_canvas.h"
#include "mainform/model/error_cause.h"
#include "mainform/model/face_plan.h"
#include "mainform/model/format_measure.h"
#include "mainform/model/log_shape.h"
#include "mainform/model/plan_tab.h"
#include "mainform/model/saw_model.h"

namespace brevlin {

// What a board foot of a tapered log's boards `thickness` thick is worth by width class, in the
// caller's money, for the plan to trim each board to the length worth most; asked once for each
// face's boards. No classes where the boards have no worth (a thickness the prices leave out):
// they are trimmed to the most board feet, as without a valuer. The plan knows no prices:
// whoever has them passes a valuer in.
using BoardValuer = std::function<std::vector<WidthClass>(Extended thickness)>;

// What a log's plan reads: the box texts with the face images' size and resolution and the
// decimal separator (PlanInputs), the log's length and large end, and the results text's format,
// whose writing can end a face.
struct LogPlanRequest {
  PlanInputs inputs;
  int textFormat = 1;  // the output-format group's item index: 0 decimal, else fractional
  LogInputs log;
  // The longest segment Scribner scales a tapered log in; none: the east side's 20 feet.
  std::optional<int> scribnerSegmentFeet = std::nullopt;
  TrimSettings trim = TrimSettings{};  // how a tapered log's boards are trimmed
  // The units the outputs are written in; the inputs and the log are in inches and feet.
  Units units = Units::Inches;
  // What a tapered log's boards are worth, to trim each to its best length; none: board feet.
  // Every output of a log valued at prices plans it with the same valuer.
  BoardValuer valuer = nullptr;

  MeasureFormat Format() const { return {textFormat, inputs.DecimalSeparator, units}; }
};

// What a plan keeps besides the numbers. The same checks run either way: a face fails where the
// window's text or drawing would make it fail.
enum class LogPlanKeeps { Numbers, TextAndDrawings };

// One face as the window plans it after a press of "Saw it!" or a face tab.
struct LogFace {
  PlannedFace plan;                // its boards, and the error that ended it
  std::vector<std::string> lines;  // the results text as far as it got (TextAndDrawings)
  RecordingCanvas drawing{0, 0};   // the face image as far as it got (TextAndDrawings)
};

// One board of a planned face as it leaves the mill: the face's board with its thickness, its
// edged width and its length (nullopt without a log length). A cylinder's boards are the face
// plan's, the whole length; a tapered log's are each trimmed and edged to the choice of
// LogShape::TrimChoices worth most by the request's valuer (LogShape::MostWorth), else that gives
// the most board feet (the longer of equals), and a face with boards is followed by the short
// boards the slab above its top board holds (the choice of LogShape::ShortBoardChoices chosen the
// same way, for each board step above it, numbered on, until one holds none).
struct LogBoard {
  PlannedBoard planned;
  Extended thickness;
  Extended width;
  std::optional<Extended> lengthFeet;
  bool isShort = false;  // from the slab above the face's cuts, sawn from the large end
};

// What ended a log's plan: the inputs (face 0) or a face, with the error's own text and the
// likely cause the window names under it.
struct LogPlanFailure {
  std::int32_t face = 0;
  std::exception_ptr error;
  ErrorCause cause;

  // "Invalid floating point operation", or "Face 2: Invalid floating point operation".
  std::string Text() const;
  // The error's own text.
  std::string ErrorText() const;
  [[noreturn]] void Rethrow() const { std::rethrow_exception(error); }
};

class LogPlan {
 public:
  // Reads the inputs once and plans each face the window would plan (faces 1 to 4; face 1 alone
  // when flat sawing), each from the parameters as read, with the results text written and the
  // drawing worked out to the pixel. An error in one face ends that face and the others are still
  // planned; an error in reading the inputs plans no face. Never throws the program's errors.
  static LogPlan Make(const LogPlanRequest& request, LogPlanKeeps keeps = LogPlanKeeps::Numbers);
  // The same log planned from values instead of the request's texts: for a study of other cant
  // widths or thicknesses, each value exactly what its box text would convert to.
  static LogPlan Make(const LogPlanRequest& request, const InputValues& values,
                      LogPlanKeeps keeps = LogPlanKeeps::Numbers);

  const LogPlanRequest& Request() const { return request_; }
  MeasureFormat Format() const { return request_.Format(); }

  // The six values planned: the texts converted, or the values given.
  const InputValues& Values() const { return values_; }
  // The saw parameters as read from the inputs; meaningful only when InputsRead().
  const SawModel& Parameters() const { return parameters_; }
  bool InputsRead() const { return inputFailure_ == std::nullopt; }

  // In sawing order; empty when the inputs could not be read.
  const std::vector<LogFace>& Faces() const { return faces_; }
  // The face numbered `face`, or null when it is not planned.
  const LogFace* Face(std::int32_t face) const;

  // Every face was planned without error.
  bool Whole() const { return !FirstFailure().has_value(); }
  // The inputs' failure, else the first failed face's; nullopt when whole.
  std::optional<LogPlanFailure> FirstFailure() const;
  // Every face's failure in sawing order (or the inputs' alone).
  std::vector<LogPlanFailure> Failures() const;

  std::int64_t BoardCount() const;

  // The log's shape: its small end as planned, its length and large end. Throws the error its
  // length or large end was refused with (InputRefused), which ends no face.
  const LogShape& Shape() const;
  // The boards of a planned face of this log, in the face's order; none after the face's error.
  std::vector<LogBoard> Boards(const LogFace& face) const;

  // An error met in face `face` (0: none) of this log, or in working out what it gives, with
  // the likely cause in these inputs.
  LogPlanFailure FailureOf(std::int32_t face, std::exception_ptr error) const;

 private:
  void AddShortBoards(const PlannedFace& face, const std::vector<WidthClass>& classes,
                      std::vector<LogBoard>& boards) const;
  // A board `smallEndWidth` wide at the small end as trimmed and edged (Boards), by the worth
  // of `classes` (none: by board feet).
  TrimmedBoard Trimmed(Extended smallEndWidth, const std::vector<WidthClass>& classes) const;
  // The short board whose outer face lies `faceFromPith` from the pith, or none.
  std::optional<TrimmedBoard> ShortBoardAt(Extended faceFromPith,
                                           const std::vector<WidthClass>& classes) const;

  LogPlanRequest request_;
  InputValues values_;
  SawModel parameters_;
  std::optional<LogPlanFailure> inputFailure_;
  LogShape shape_;
  std::exception_ptr shapeError_;
  std::vector<LogFace> faces_;
};

}  // namespace brevlin
