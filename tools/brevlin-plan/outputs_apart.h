#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/brevlin-plan/plan_options.h"

namespace brevlin::plan {

// A file a run reads, which none of its outputs may replace.
struct RunInput {
  std::string what;  // "the log list", "the case file"
  std::string path;  // "-" for standard input
};

// The first output the options ask for (--summary, --pdf, --write-model, the --svg and --png
// files, standard output) that is the same regular file as one of the inputs, by device and
// inode through any links, as a message for standard error:
//   --logs a.csv --summary ./a.csv ->
//     "brevlin-plan: --summary ./a.csv is the log list a.csv; writing it would replace the
//      list, so nothing was written. Choose another file."
// nullopt when the outputs and the inputs are apart. Paths print as TerminalText does.
std::optional<std::string> OutputOverInput(const PlanOptions& options,
                                           const std::vector<RunInput>& inputs);

}  // namespace brevlin::plan
