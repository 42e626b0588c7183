#include <QGuiApplication>
#include <cstdlib>

#include "mainform/cut_sheet_pdf.h"
#include "tools/brevlin-plan/pdf_module.h"

namespace brevlin::plan {

namespace {

bool PreferOffscreen() {
  return setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0) == 0;
}

// Qt keeps argc and argv for the application's lifetime, and reads the platform when it starts.
class QtPdfModule : public PdfModule {
 public:
  void Write(const std::string& path, const CutSheet& sheet) override {
    WriteCutSheetPdf(sheet, QString::fromLocal8Bit(path.c_str()), LocalePaperSize());
  }

 private:
  int argc_ = 1;
  char name_[13] = "brevlin-plan";
  char* argv_[2] = {name_, nullptr};
  bool offscreen_ = PreferOffscreen();
  QGuiApplication app_{argc_, argv_};
};

}  // namespace

}  // namespace brevlin::plan

extern "C" __attribute__((visibility("default"))) brevlin::plan::PdfModule* BrevlinPlanPdfModule() {
  return new brevlin::plan::QtPdfModule();
}
