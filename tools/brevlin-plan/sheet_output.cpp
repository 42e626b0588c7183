#include "tools/brevlin-plan/sheet_output.h"

#include <QGuiApplication>
#include <iostream>

#include "mainform/cut_sheet.h"
#include "mainform/cut_sheet_pdf.h"
#include "utils/locale_separator.h"

namespace brevlin::plan {

int WriteCutSheetFile(const PlanOptions& options) {
  // Fonts need a GUI application; without a display it runs offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "brevlin-plan";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  CutSheetRequest request;
  request.inputs = options.inputs;
  request.format = MeasureFormat{options.itemIndex, LocaleDecimalSeparator()};
  request.logLength = options.length;
  const CutSheet sheet = CutSheet::Make(request);
  WriteCutSheetPdf(sheet, QString::fromLocal8Bit(options.pdf.c_str()), LocalePaperSize());

  int status = 0;
  if (!sheet.error.empty()) {
    std::cerr << sheet.error << '\n';
    status = 1;
  }
  for (const CutSheetFace& face : sheet.faces) {
    if (face.Failed()) {
      std::cerr << "Face " << face.face << ": " << face.error << '\n';
      status = 1;
    }
  }
  return status;
}

}  // namespace brevlin::plan
