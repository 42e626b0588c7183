#include "companions/cut_sheet/cut_sheet_print.h"

#include <QCoreApplication>
#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "printing/cut_sheet_pdf.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

constexpr qreal kPrinterMarginMm = 12;

QString Tr(const char* text) {
  return QCoreApplication::translate("brevlin::CutSheetActions", text);
}

}  // namespace

void PrintCutSheet(QWidget* window, const CutSheet& sheet, const std::vector<KeptFile>& kept) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Tr("Cut sheet"));
  printer.setPageMargins(
      QMarginsF(kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm),
      QPageLayout::Millimeter);
  QPrintDialog dialog(&printer, window);
  dialog.setWindowTitle(Tr("Print cut sheet"));
  if (dialog.exec() != QDialog::Accepted)
    return;
  // "Print to File" writes where it is told, a kept file included.
  const std::string file = QFile::encodeName(printer.outputFileName()).toStdString();
  if (!file.empty()) {
    if (const std::optional<KeptFile> over = KeptFileAt(file, kept))
      throw Error(KeptFileRefusal(file, *over));
  }
  PaintCutSheet(sheet, printer);
}

}  // namespace brevlin
