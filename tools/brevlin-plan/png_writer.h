#pragma once

#include <string>
#include <vector>

#include "mainform/draw_op.h"

namespace brevlin::plan {

class PngModule;

// Writes face drawings as PNG through the PNG module beside the executable, loading it (and Qt)
// when made. Throws an Error when the module cannot be loaded, as in a build without Qt.
class PngWriter {
 public:
  PngWriter();

  // Throws WriteError.
  void Write(const std::string& path, int width, int height, const std::vector<DrawOp>& ops);

 private:
  PngModule* module_;
};

}  // namespace brevlin::plan
