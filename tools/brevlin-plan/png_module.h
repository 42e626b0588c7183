#pragma once

#include <string>
#include <vector>

#include "mainform/draw_op.h"

namespace brevlin::plan {

// What brevlin-plan's PNG module offers: everything that needs Qt lives in the module, which the
// tool loads only when PNGs are asked for, so planning and SVG output never load Qt.
class PngModule {
 public:
  virtual ~PngModule() = default;

  // Replays the drawing onto a white image of width x height through the window's QPainter
  // canvas and saves it as PNG. Throws WriteError.
  virtual void Write(const std::string& path, int width, int height,
                     const std::vector<DrawOp>& ops) = 0;
};

// The module's one entry point: starts Qt's GUI layer on the first call (offscreen unless
// QT_QPA_PLATFORM says otherwise) and returns the module, which lives until the process ends.
inline constexpr const char* kPngModuleFile = "brevlin-plan-png.so";
inline constexpr const char* kPngModuleEntry = "BrevlinPlanPngModule";
using PngModuleEntry = PngModule* (*)();

}  // namespace brevlin::plan
