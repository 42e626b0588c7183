#include "tools/brevlin-plan/png_writer.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "tools/brevlin-plan/png_module.h"
#include "utils/errors.h"

namespace brevlin::plan {

namespace {

std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / kPngModuleFile;
}

// The library stays loaded until the process ends: Qt's own teardown at exit runs its code.
std::unique_ptr<PngModule> LoadModule() {
  const std::string path = ModulePath().string();
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr)
    throw Error("--png needs " + path + ", built with Qt: " + std::string(dlerror()));
  void* entry = dlsym(library, kPngModuleEntry);
  if (entry == nullptr)
    throw Error(path + " is no PNG module of brevlin-plan");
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
