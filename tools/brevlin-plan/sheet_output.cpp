#include "tools/brevlin-plan/sheet_output.h"

#include <iostream>
#include <memory>

#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/prices/plan_value.h"
#include "tools/brevlin-plan/pdf_module.h"
#include "tools/brevlin-plan/plan_module.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/locale_separator.h"

namespace brevlin::plan {

int WriteCutSheetFile(const PlanOptions& options, const CaseInputs& inputs,
                      const std::optional<PriceList>& prices, const SoldChoice& sold) {
  const char separator = LocaleDecimalSeparator();
  LogPlanRequest request{
      PlanInputs{inputs.Texts, options.imageWidth, options.imageHeight, separator},
      inputs.TextFormat,
      PlannedLogOf(options, separator),
      options.scribnerSegmentFeet,
      options.trim,
      options.units};
  if (prices)
    request.valuer = ValuerAt(
        *prices, sold.SoldThickness());  // the boards the sheet values, trimmed to their worth
  const LogPlan plan = LogPlan::Make(request, LogPlanKeeps::TextAndDrawings);
  const CutSheet sheet =
      CutSheet::Make(plan, CutSheetRequest{options.caseName.value_or(std::string()), false, prices,
                                           sold.SoldThickness(), sold});

  void* entry = PlanModuleEntry(kPdfModuleFile, kPdfModuleEntry, "--pdf");
  std::unique_ptr<PdfModule>(reinterpret_cast<PdfModuleEntry>(entry)())->Write(options.pdf, sheet);

  int status = 0;
  if (!sheet.error.empty()) {
    std::cerr << TerminalLines(sheet.error) << '\n';
    status = 1;
  }
  for (const CutSheetFace& face : sheet.faces) {
    if (face.Failed()) {
      std::cerr << "Face " << face.face << ": " << TerminalLines(face.error) << '\n';
      status = 1;
    }
  }
  return status;
}

}  // namespace brevlin::plan
