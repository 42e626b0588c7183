#pragma once

#include <string>
#include <vector>

#include "mainform/canvas/draw_op.h"

namespace brevlin::plan {

// What brevlin-plan's PNG module offers: everything that needs Qt lives in the module, which the
// tool loads only when PNGs are asked for, so planning and SVG output never load Qt.
class PngModule {
 public:
  virtual ~PngModule() = default;

  // Replays the drawing onto a white image of width x height through the window's QPainter
  // canvas and writes it as a PNG file through the one output-file writer (OutputFile). Throws
  // WriteError.
  virtual void Write(const std::string& path, int width, int height,
                     const std::vector<DrawOp>& ops) = 0;
};

// The module's one entry point: a new module that has started Qt's GUI layer (offscreen unless
// QT_QPA_PLATFORM says otherwise) and stops it when deleted. The caller owns it; one at a time.
inline constexpr const char* kPngModuleFile = "brevlin-plan-png.so";
inline constexpr const char* kPngModuleEntry = "BrevlinPlanPngModule";
using PngModuleEntry = PngModule* (*)();

}  // namespace brevlin::plan
