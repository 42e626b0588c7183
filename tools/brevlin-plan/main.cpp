#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "mainform/canvas/face_drawing.h"
#include "mainform/canvas/recording_canvas.h"
#include "mainform/cases/case_file.h"
#include "mainform/cases/case_file_place.h"
#include "mainform/model/error_cause.h"
#include "mainform/model/face_text.h"
#include "mainform/model/plan_tab.h"
#include "mainform/yield/log_yield.h"
#include "mainform/yield/yield_table.h"
#include "tools/brevlin-plan/drawing_files.h"
#include "tools/brevlin-plan/log_list_run.h"
#include "tools/brevlin-plan/outputs_apart.h"
#include "tools/brevlin-plan/plan_json.h"
#include "tools/brevlin-plan/plan_options.h"
#include "tools/brevlin-plan/save_case.h"
#include "tools/brevlin-plan/sheet_output.h"
#include "tools/brevlin-plan/standard_output.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/file_size_signal.h"
#include "utils/locale_separator.h"
#include "utils/program_folder.h"

namespace {

// Prints each line as the planner adds it, so lines before an error are kept.
class StdoutSink : public brevlin::ResultsSink {
 public:
  void Clear() override {}
  void AddLine(const std::string& line) override { std::cout << line << '\n'; }
};

// A blank line before each face's text but the first, once the face is known.
class FaceSeparator : public brevlin::FacePlanEvents {
 public:
  explicit FaceSeparator(bool& first) : first_(first) {}
  void Begun(std::int32_t) override {
    if (!first_)
      std::cout << '\n';
    first_ = false;
  }

 private:
  bool& first_;
};

// The window's case file: the one beside the program, or the user's own (ChooseCaseFile).
brevlin::CaseFilePlace CasePlace(const brevlin::plan::PlanOptions& options) {
  if (options.caseFile)
    return {*options.caseFile, *options.caseFile, false};
  const std::string config =
      brevlin::ConfigFolderOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return brevlin::ChooseCaseFile(brevlin::ProgramFolder(), config);
}

// The file a listing or a load reads.
std::string CaseFilePath(const brevlin::plan::PlanOptions& options) {
  return CasePlace(options).Read;
}

// What the run reads, which no output may replace.
std::vector<brevlin::plan::RunInput> RunInputs(const brevlin::plan::PlanOptions& options) {
  std::vector<brevlin::plan::RunInput> inputs;
  if (!options.logs.empty())
    inputs.push_back({"the log list", options.logs});
  try {
    const brevlin::CaseFilePlace place = CasePlace(options);
    inputs.push_back({"the case file", place.Read});
    if (!place.Write.empty() && place.Write != place.Read)
      inputs.push_back({"the case file", place.Write});
  } catch (const brevlin::Error&) {
    // no program folder: no case file to keep apart
  }
  return inputs;
}

void ListCases(const brevlin::plan::PlanOptions& options) {
  for (const std::string& name : brevlin::CaseFile(CaseFilePath(options)).CaseNames())
    std::cout << brevlin::plan::TerminalText(name) << '\n';
}

void PlanFaces(const brevlin::plan::PlanOptions& options, const brevlin::CaseInputs& inputs,
               char decimalSeparator) {
  brevlin::SawModel model;
  const brevlin::MeasureFormat format{inputs.TextFormat, decimalSeparator};
  const brevlin::PlanInputs planInputs{inputs.Texts, options.imageWidth, options.imageHeight,
                                       format.DecimalSeparator};
  StdoutSink out;
  brevlin::plan::DrawingFiles files(options);
  bool first = true;
  for (int face = 1; face <= 4; ++face) {
    if (options.face != 0 && options.face != face)
      continue;
    // Each face starts on a fresh image, as the window's images do on their first drawing.
    brevlin::RecordingCanvas image(options.imageWidth, options.imageHeight);
    brevlin::FaceDrawingWriter drawing(image);
    FaceSeparator separator(first);
    brevlin::FaceTextWriter text(out, format);
    brevlin::FacePlanFanOut events{&separator, &drawing, &text};
    const brevlin::PlannedFace plan = brevlin::PlanTab(model, planInputs, face - 1, events);
    if (plan.Failed()) {
      if (plan.Planned())
        files.WriteAfterError(plan.Face, image.Ops());
      plan.ThrowIfFailed();
    }
    if (plan.Planned())
      files.Write(plan.Face, image.Ops());
  }
}

brevlin::PlanInputs PlanInputsOf(const brevlin::plan::PlanOptions& options,
                                 const brevlin::CaseInputs& inputs, char separator) {
  return {inputs.Texts, options.imageWidth, options.imageHeight, separator};
}

// --yield: a blank line, then the yield table.
void PrintYield(const brevlin::plan::PlanOptions& options, const brevlin::CaseInputs& inputs,
                char separator) {
  const int feet = brevlin::ParseYieldLength(options.length, separator);
  const brevlin::LogYield log =
      brevlin::ComputeLogYield(PlanInputsOf(options, inputs, separator), feet);
  std::cout << '\n';
  for (const std::string& line : brevlin::YieldTableLines(log, separator))
    std::cout << line << '\n';
}

// --json: the document on standard output; status 1, with the first error on standard error,
// when the inputs or a face could not be planned.
int PrintPlanDocument(const brevlin::plan::PlanOptions& options, const brevlin::CaseInputs& inputs,
                      char separator) {
  std::optional<int> feet;
  if (!options.length.empty())
    feet = brevlin::ParseYieldLength(options.length, separator);
  const brevlin::MeasureFormat format{inputs.TextFormat, separator};
  const nlohmann::ordered_json document = brevlin::plan::PlanDocument(
      PlanInputsOf(options, inputs, separator), format, options.face, feet);
  std::cout << document.dump(2) << '\n';
  if (!brevlin::plan::DocumentHasError(document))
    return 0;
  std::cout.flush();
  std::cerr << brevlin::plan::FirstDocumentError(document) << '\n';
  return 1;
}

// The exit status of one run; what goes to standard output is checked after it.
int Run(int argc, char** argv) {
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
  if (const std::optional<std::string> refusal =
          brevlin::plan::OutputOverInput(options, RunInputs(options))) {
    std::cerr << *refusal << '\n';
    return 2;
  }
  const char separator = brevlin::LocaleDecimalSeparator();
  brevlin::CaseInputs inputs;
  try {
    if (options.listCases) {
      ListCases(options);
      return 0;
    }
    if (options.saveCase) {
      brevlin::plan::SaveCase(options, CasePlace(options), separator);
      return 0;
    }
    inputs = brevlin::plan::PlanInputs(options, CaseFilePath(options), separator);
    if (!options.logs.empty())
      return brevlin::plan::RunLogList(options, inputs, separator);
    if (!options.pdf.empty())
      return brevlin::plan::WriteCutSheetFile(options, inputs);
    if (options.json)
      return PrintPlanDocument(options, inputs, separator);
    PlanFaces(options, inputs, separator);
    if (options.yield)
      PrintYield(options, inputs, separator);
  } catch (const brevlin::Error& e) {
    std::cout.flush();
    std::cerr << e.what() << '\n';
    // The window's explanation, on a line of its own under the unchanged error line.
    const brevlin::ErrorCause cause = brevlin::LikelyCause(inputs.Texts, separator, e);
    if (!cause.text.empty())
      std::cerr << cause.text << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  brevlin::IgnoreFileSizeSignal();
  const int status = Run(argc, argv);
  try {
    brevlin::plan::CloseStandardOutput();
  } catch (const brevlin::Error& e) {
    std::cerr << e.what() << '\n';
    return status == 0 ? 1 : status;
  }
  return status;
}
