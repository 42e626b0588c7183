#pragma once

#include <vector>

#include "utils/kept_files.h"

class QWidget;

namespace brevlin {

struct CutSheet;

// "Print cut sheet...": the print dialog over `window` (the paper stays the printer's own, with
// margins of 12 mm), then the sheet on the printer chosen; nothing when the user cancels. Throws
// what painting the sheet throws, and Error with KeptFileRefusal, before anything is printed,
// when the dialog prints to a file that is one of `kept`.
void PrintCutSheet(QWidget* window, const CutSheet& sheet, const std::vector<KeptFile>& kept);

}  // namespace brevlin
