#include "tools/brevlin-plan/outputs_apart.h"

#include "tools/brevlin-plan/terminal_text.h"

namespace brevlin::plan {

namespace {

struct RunOutput {
  std::string option;  // "--summary", or "" for standard output
  std::string path;
};

std::vector<RunOutput> OutputsOf(const PlanOptions& options) {
  std::vector<RunOutput> outputs;
  if (!options.summary.empty() && options.summary != "-")
    outputs.push_back({"--summary", options.summary});
  if (!options.pdf.empty())
    outputs.push_back({"--pdf", options.pdf});
  if (!options.writeModel.empty())
    outputs.push_back({"--write-model", options.writeModel});
  for (int face = 1; face <= 4; ++face) {
    if (options.face != 0 && options.face != face)
      continue;
    const std::string name = "/face" + std::to_string(face);
    if (!options.svgDir.empty())
      outputs.push_back({"--svg", options.svgDir + name + ".svg"});
    if (!options.pngDir.empty())
      outputs.push_back({"--png", options.pngDir + name + ".png"});
  }
  // Standard output too: appended to the list it reads, a run would never reach the list's end.
  outputs.push_back({"", "-"});
  return outputs;
}

}  // namespace

std::optional<std::string> OutputOverInput(const PlanOptions& options,
                                           const std::vector<KeptFile>& inputs) {
  for (const RunOutput& output : OutputsOf(options)) {
    if (const std::optional<KeptFile> kept = KeptFileAt(output.path, inputs))
      return "brevlin-plan: " +
             KeptFileRefusal(output.option.empty()
                                 ? std::string("standard output")
                                 : output.option + " " + TerminalText(output.path),
                             *kept, [](const std::string& path) { return TerminalText(path); });
  }
  return std::nullopt;
}

}  // namespace brevlin::plan
