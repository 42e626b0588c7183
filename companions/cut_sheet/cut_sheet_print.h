#pragma once

class QWidget;

namespace brevlin {

struct CutSheet;

// "Print cut sheet...": the print dialog over `window` (the paper stays the printer's own, with
// margins of 12 mm), then the sheet on the printer chosen; nothing when the user cancels. Throws
// what painting the sheet throws.
void PrintCutSheet(QWidget* window, const CutSheet& sheet);

}  // namespace brevlin
