#pragma once

#include "mainform/model/face_plan.h"
#include "mainform/model/format_measure.h"
#include "mainform/model/results_sink.h"

namespace brevlin {

// Writes a face's plan as the results text: the listing replaces the text with the four header
// lines, then each board adds "Board N: Height: H, Width: W".
class FaceTextWriter : public FacePlanEvents {
 public:
  FaceTextWriter(ResultsSink& sink, const MeasureFormat& format) : sink_(sink), format_(format) {}
  void Listing(const FaceHeader& header) override;
  void Board(const PlannedBoard& board) override;

 private:
  std::string Text(Extended value) const { return FormatMeasure(value, format_); }

  ResultsSink& sink_;
  MeasureFormat format_;
};

// Stands in for FaceTextWriter where the text is not kept: it ends the face at the very event
// where the writer would, as the writer would (a measurement whose text cannot be written),
// while writing only the measurements whose text may fail (MeasureTextMayFail).
class FaceTextCheck : public FacePlanEvents {
 public:
  explicit FaceTextCheck(const MeasureFormat& format) : format_(format) {}
  void Listing(const FaceHeader& header) override;
  void Board(const PlannedBoard& board) override;

 private:
  void Check(Extended value) const;

  MeasureFormat format_;
};

}  // namespace brevlin
