#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mainform/canvas/draw_op.h"
#include "tools/brevlin-plan/plan_options.h"
#include "tools/brevlin-plan/png_writer.h"

namespace brevlin::plan {

// Writes each face's drawing as DIR/faceN.svg and DIR/faceN.png, as the options ask, making the
// folders when missing. Qt starts here only when PNGs are asked for.
class DrawingFiles {
 public:
  explicit DrawingFiles(const PlanOptions& options);

  // Throws WriteError.
  void Write(int face, const std::vector<DrawOp>& ops);
  // A tapered log's side view of the face as DIR/sideN.svg, with --svg only. Throws WriteError.
  void WriteSideView(int face, const std::string& svg);

  // For a face that an error ended part-way: a failed write is reported on standard error, and
  // the error that ended the face stays the one the run ends with.
  void WriteAfterError(int face, const std::vector<DrawOp>& ops) noexcept;

 private:
  const PlanOptions& options_;
  std::optional<PngWriter> png_;
};

}  // namespace brevlin::plan
