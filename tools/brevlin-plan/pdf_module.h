#pragma once

#include <string>

#include "sawlog/log_list/log_list_source.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"

namespace brevlin {
struct CutSheet;
}

namespace brevlin::plan {

// What brevlin-plan's PDF module offers: the cut sheet's pages need Qt, which the tool loads only
// when --pdf asks for a sheet.
class PdfModule {
 public:
  virtual ~PdfModule() = default;

  // Writes the sheet as a PDF file on the paper of the user's locale. Throws as
  // WriteCutSheetPdf does.
  virtual void Write(const std::string& path, const CutSheet& sheet) = 0;

  // Writes a log list's totals page and each log's sheet, on the paper of the user's locale.
  // Throws as WriteLogListPdf does.
  virtual void WriteLogList(const std::string& path, const NextLogResult& next,
                            const LogListTotals& totals, const LogListSheetSettings& settings) = 0;

  // Writes a filled order's page and each sawn log's sheet, on the paper of the user's locale.
  // Throws as WriteOrderPdf does.
  virtual void WriteOrder(const std::string& path, const OrderProblem& problem,
                          const OrderSolution& solution, const LogListSheetSettings& settings) = 0;
};

// The module's one entry point: a new module that has started Qt's GUI layer (offscreen unless
// QT_QPA_PLATFORM says otherwise) and stops it when deleted. The caller owns it; one at a time.
inline constexpr const char* kPdfModuleFile = "brevlin-plan-pdf.so";
inline constexpr const char* kPdfModuleEntry = "BrevlinPlanPdfModule";
using PdfModuleEntry = PdfModule* (*)();

}  // namespace brevlin::plan
