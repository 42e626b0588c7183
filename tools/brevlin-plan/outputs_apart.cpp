#include "tools/brevlin-plan/outputs_apart.h"

#include <unistd.h>

#include "tools/brevlin-plan/terminal_text.h"
#include "utils/posix_file_system.h"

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
  return outputs;
}

std::optional<FileIdentity> IdentityOf(const std::string& path, int standardStream) {
  return path == "-" ? RegularFileIdentity(standardStream) : RegularFileIdentity(path);
}

std::string Refusal(const std::string& output, const RunInput& input) {
  return "brevlin-plan: " + output + " is " + input.what + " " +
         (input.path == "-" ? std::string("(standard input)") : TerminalText(input.path)) +
         "; writing it would replace " + input.what +
         ", so nothing was written. Choose another file.";
}

}  // namespace

std::optional<std::string> OutputOverInput(const PlanOptions& options,
                                           const std::vector<RunInput>& inputs) {
  std::vector<std::pair<FileIdentity, const RunInput*>> read;
  for (const RunInput& input : inputs) {
    if (const std::optional<FileIdentity> id = IdentityOf(input.path, STDIN_FILENO))
      read.emplace_back(*id, &input);
  }
  // Standard output too: appended to the list it reads, a run would never reach the list's end.
  std::vector<RunOutput> outputs = OutputsOf(options);
  outputs.push_back({"", "-"});
  for (const RunOutput& output : outputs) {
    const std::optional<FileIdentity> id = IdentityOf(output.path, STDOUT_FILENO);
    if (!id)
      continue;
    for (const auto& [inputId, input] : read) {
      if (*id == inputId)
        return Refusal(output.option.empty() ? std::string("standard output")
                                             : output.option + " " + TerminalText(output.path),
                       *input);
    }
  }
  return std::nullopt;
}

}  // namespace brevlin::plan
