#include "tools/brevlin-plan/png_writer.h"

#include "tools/brevlin-plan/plan_module.h"
#include "tools/brevlin-plan/png_module.h"

namespace brevlin::plan {

namespace {

std::unique_ptr<PngModule> LoadModule() {
  void* entry = PlanModuleEntry(kPngModuleFile, kPngModuleEntry, "--png");
  return std::unique_ptr<PngModule>(reinterpret_cast<PngModuleEntry>(entry)());
}

}  // namespace

PngWriter::PngWriter() : module_(LoadModule()) {}
PngWriter::~PngWriter() = default;

void PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<DrawOp>& ops) {
  module_->Write(path, width, height, ops);
}

}  // namespace brevlin::plan
