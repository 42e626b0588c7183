#include <iostream>
#include <string>
#include <vector>

#include "mainform/null_canvas.h"
#include "mainform/saw_model.h"
#include "tools/brevlin-plan/plan_options.h"
#ifdef BREVLIN_PLAN_PDF
#include "tools/brevlin-plan/sheet_output.h"
#endif
#include "utils/locale_separator.h"

namespace {

// Prints each line as the planner adds it, so lines before an error are kept.
class StdoutSink : public brevlin::ResultsSink {
 public:
  void Clear() override {}
  void AddLine(const std::string& line) override { std::cout << line << '\n'; }
};

constexpr int kImageSize = 392;

void PlanFaces(const brevlin::plan::PlanOptions& options) {
  brevlin::SawModel model;
  const brevlin::MeasureFormat format{options.itemIndex, brevlin::LocaleDecimalSeparator()};
  StdoutSink out;
  brevlin::NullCanvas canvas(kImageSize, kImageSize);
  bool first = true;
  for (int face = 1; face <= 4; ++face) {
    if (options.face != 0 && options.face != face) continue;
    model.ReadSawParameters(options.inputs, kImageSize, kImageSize, format.DecimalSeparator);
    const brevlin::FaceRequest request = brevlin::FaceRequestForTab(model, face - 1);
    if (request.Face == 0) continue;
    if (!first) std::cout << '\n';
    first = false;
    model.SawFace(request.Face, request.FaceCantHeight, request.FaceCantWidth, format, out,
                  canvas);
  }
}

}  // namespace

int main(int argc, char** argv) {
  brevlin::plan::PlanOptions options;
  try {
    options = brevlin::plan::ParsePlanOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const brevlin::plan::UsageError& e) {
    std::cerr << "brevlin-plan: " << e.what() << '\n' << brevlin::plan::UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << brevlin::plan::UsageText();
    return 0;
  }
  try {
    if (!options.pdf.empty()) {
#ifdef BREVLIN_PLAN_PDF
      return brevlin::plan::WriteCutSheetFile(options);
#else
      std::cerr << "brevlin-plan: built without Qt, so --pdf is not available\n";
      return 2;
#endif
    }
    PlanFaces(options);
  } catch (const brevlin::Error& e) {
    std::cout.flush();
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
