#include "printing/cut_sheet_pdf.h"
#include "printing/log_list_pdf.h"
#include "printing/order_pdf.h"
#include "tools/brevlin-plan/pdf_module.h"
#include "tools/brevlin-plan/qt_module_app.h"

namespace brevlin::plan {

namespace {

class QtPdfModule : public PdfModule {
 public:
  void Write(const std::string& path, const CutSheet& sheet) override {
    WriteCutSheetPdf(sheet, path, LocalePaperSize());
  }
  void WriteLogList(const std::string& path, const NextLogResult& next, const LogListTotals& totals,
                    const LogListSheetSettings& settings) override {
    WriteLogListPdf(path, next, totals, settings, LocalePaperSize());
  }
  void WriteOrder(const std::string& path, const OrderProblem& problem,
                  const OrderSolution& solution, const LogListSheetSettings& settings) override {
    WriteOrderPdf(path, problem, solution, settings, LocalePaperSize());
  }

 private:
  QtModuleApp app_;
};

}  // namespace

}  // namespace brevlin::plan

extern "C" __attribute__((visibility("default"))) brevlin::plan::PdfModule* BrevlinPlanPdfModule() {
  return new brevlin::plan::QtPdfModule();
}
