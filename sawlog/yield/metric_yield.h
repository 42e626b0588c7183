#pragma once
// What a log gives in cubic metres: the volume of every face's boards and of the cant, the log's
// volume by the metric scales, and the recovery of the lumber against each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/log_plan/log_plan.h"
#include "utils/extended.h"

namespace brevlin {

// The one volume of sawn lumber in cubic metres: thickness and width in inches, length in feet,
// the board feet at 0.002359737216 m3 each.
Extended LumberCubicMetres(Extended thicknessInches, Extended widthInches, Extended lengthFeet);

struct MetricFaceYield {
  std::int32_t Face = 0;
  std::int64_t Boards = 0;
  Extended CubicMetres;  // the face's boards together; 0 after an error
  std::optional<LogPlanFailure> Failure;
};

// The cant left in the middle: its width and height in inches as planned, its volume.
struct MetricCant {
  Extended Width;
  Extended Height;
  Extended CubicMetres;
};

// One metric scale of the log: its name, its key in a document, the unit of its volume, the
// volume and the recovery (lumber with the cant over the scale, in percent); nullopt where the
// scale does not apply (Huber, Smalian and Brereton need the large end, JAS a scaling diameter
// of at least 1 cm) or is 0.
struct MetricScaleRow {
  const char* Name;
  const char* Key;
  const char* Unit;
  std::optional<Extended> Volume;
  std::optional<Extended> RecoveryPercent;
};

struct MetricYield {
  Extended LengthMetres;
  // Reading the inputs failed (nothing else is set), or working out the cant or a scale did.
  std::optional<LogPlanFailure> Failure;
  std::vector<MetricFaceYield> Faces;  // in sawing order
  std::int64_t Boards = 0;
  Extended CubicMetres;  // the faces planned
  std::optional<MetricCant> Cant;
  Extended WithCantCubicMetres;
  // JAS, revised JAS, Hoppus (m3 and feet), Brereton, Huber, Smalian, the frustum; in that order.
  std::vector<MetricScaleRow> Scales;

  bool Whole() const { return !FirstFailure().has_value(); }
  std::optional<LogPlanFailure> FirstFailure() const;
};

// The recovery of `withCantCubicMetres` of lumber against the scale's volume, in percent, the
// lumber in the scale's unit (hoppus feet for the Hoppus feet); nullopt where the scale gives
// none or 0.
std::optional<Extended> MetricRecoveryPercent(const MetricScaleRow& scale,
                                              Extended withCantCubicMetres);

// The metric yield of a planned log over its length, taken from the plan's shape: the board
// volumes by LumberCubicMetres, the scales of its small end, large end and length converted to
// centimetres and metres. Throws InputRefused for a log without a length, or for the length or
// large end the plan refused.
MetricYield MetricYieldOf(const LogPlan& plan);

}  // namespace brevlin
