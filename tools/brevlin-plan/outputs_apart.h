#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/brevlin-plan/plan_options.h"
#include "utils/kept_files.h"

namespace brevlin::plan {

// The first output the options ask for (--summary, --pdf, --write-model, the --svg and --png
// files, standard output) that is one of the files the run reads or the program keeps
// (KeptFileAt), as a message for standard error:
//   --logs a.csv --summary ./a.csv ->
//     "brevlin-plan: --summary ./a.csv is the log list a.csv; writing it would replace the
//      log list, so nothing was written. Choose another file."
// nullopt when the outputs and those files are apart. Paths print as TerminalText does.
std::optional<std::string> OutputOverInput(const PlanOptions& options,
                                           const std::vector<KeptFile>& inputs);

}  // namespace brevlin::plan
