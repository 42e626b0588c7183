#include "tools/brevlin-plan/drawing_files.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "mainform/canvas/svg_canvas.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/errors.h"
#include "utils/output_file.h"

namespace brevlin::plan {

namespace {

std::string FaceFilePath(const std::string& dir, int face, const std::string& extension,
                         const char* stem = "face") {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error)
    throw WriteError(dir);
  return (std::filesystem::path(dir) / (stem + std::to_string(face) + "." + extension)).string();
}

void WriteSvg(const std::string& path, int width, int height, const std::vector<DrawOp>& ops) {
  SvgCanvas svg(width, height);
  Replay(ops, svg);
  WriteOutputFile(path, svg.Document());
}

}  // namespace

DrawingFiles::DrawingFiles(const PlanOptions& options) : options_(options) {
  if (!options.pngDir.empty())
    png_.emplace();
}

void DrawingFiles::Write(int face, const std::vector<DrawOp>& ops) {
  const int w = options_.imageWidth, h = options_.imageHeight;
  if (!options_.svgDir.empty())
    WriteSvg(FaceFilePath(options_.svgDir, face, "svg"), w, h, ops);
  if (png_)
    png_->Write(FaceFilePath(options_.pngDir, face, "png"), w, h, ops);
}

void DrawingFiles::WriteSideView(int face, const std::string& svg) {
  if (!options_.svgDir.empty())
    WriteOutputFile(FaceFilePath(options_.svgDir, face, "svg", "side"), svg);
}

void DrawingFiles::WriteAfterError(int face, const std::vector<DrawOp>& ops) noexcept {
  try {
    Write(face, ops);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << TerminalLines(e.what()) << '\n';
  }
}

}  // namespace brevlin::plan
