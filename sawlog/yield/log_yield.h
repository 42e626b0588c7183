#pragma once
// What a log gives: the board-foot tally of every face the window would plan, the cant, the log's
// scale by four log rules, and the overrun of the tally against each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mainform/model/face_plan.h"
#include "sawlog/log_plan/log_plan.h"
#include "utils/extended.h"

namespace brevlin {

// One planned face: its boards as numbers and their board feet, or the error that ended it.
struct FaceYield {
  std::int32_t Face = 0;
  std::vector<PlannedBoard> Boards;  // empty after an error
  std::vector<LogBoard> Sold;        // the same boards trimmed and edged, then the short ones
                                     // (LogPlan::Boards)
  Extended BoardFeet;                // the face's boards together, as sold
  std::optional<LogPlanFailure> Failure;

  bool Failed() const { return Failure.has_value(); }
  // The error's own text; empty when the face was planned.
  std::string ErrorText() const { return Failure ? Failure->ErrorText() : std::string(); }
};

// The log's scale by each rule, in board feet; nullopt where the rule does not apply.
struct LogScale {
  std::optional<int> Doyle;
  std::optional<int> ScribnerDecimalC;
  std::optional<int> InternationalQuarterInch;
  std::optional<int> InternationalEighthInch;
};

// (total with the cant - scale) / scale in percent, per rule; nullopt where there is no scale.
struct LogOverrun {
  std::optional<Extended> Doyle;
  std::optional<Extended> ScribnerDecimalC;
  std::optional<Extended> InternationalQuarterInch;
  std::optional<Extended> InternationalEighthInch;
};

// The cant left in the middle, as a piece of lumber: width x height x length / 12.
struct CantYield {
  Extended Width;
  Extended Height;
  Extended BoardFeet;
};

// A tapered log's volume and what its lumber recovers of it.
struct LogVolume {
  Extended CubicFeet;                      // the frustum of the two ends
  Extended CylinderCubicFeet;              // the small end's cylinder
  std::optional<Extended> RecoveryFactor;  // board feet with the cant per cubic foot; whole only
};

struct LogYield {
  int LengthFeet = 0;
  // Reading the inputs failed (nothing else is set), or working out the cant or the scale did.
  std::optional<LogPlanFailure> Failure;
  std::vector<FaceYield> Faces;   // in sawing order, as the window plans them
  std::int64_t Boards = 0;        // of the faces planned, short boards included
  Extended BoardFeet;             // the tally of the faces planned
  std::optional<CantYield> Cant;  // with a cant width above 0
  Extended WithCantBoardFeet;     // the tally and the cant
  LogScale Scale;
  LogOverrun Overrun;
  std::optional<LogVolume> Volume;  // a tapered log's; none for a cylinder

  // Every face was planned: only then is the tally the whole log's.
  bool Whole() const { return !FirstFailure().has_value(); }
  // The first failure: the inputs' or the cant's, else the first failed face's.
  std::optional<LogPlanFailure> FirstFailure() const;
  // Its text: "text", or "Face N: text"; empty if whole.
  std::string FirstError() const;
};

// The yield of a planned log over its length, which the log rules need in whole feet (1 to 40).
// A face in error keeps its failure and adds nothing to the tally. Board feet are
// BoardFeet(board thickness, planned width, length); the scale is taken for the diameter the
// planner read, to its whole-inch diameter class. Throws InputRefused for a log length that is not
// a whole number of feet from 1 to 40 (or none), or for the large end the plan refused.
LogYield LogYieldOf(const LogPlan& plan);

// The plan's log length as the log rules take it, checked as LogYieldOf checks it: throws
// InputRefused where LogYieldOf would for the length or the large end.
int YieldLengthFeet(const LogPlan& plan);

// The log's length in whole feet from typed text ("16", " 16 ", "16.0"): throws InputRefused for
// anything but a whole number of feet from 1 to 40.
int ParseYieldLength(const std::string& text, char decimalSeparator);

}  // namespace brevlin
