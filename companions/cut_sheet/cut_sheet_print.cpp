#include "companions/cut_sheet/cut_sheet_print.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "printing/cut_sheet_pdf.h"

namespace brevlin {

namespace {

constexpr qreal kPrinterMarginMm = 12;

QString Tr(const char* text) {
  return QCoreApplication::translate("brevlin::CutSheetActions", text);
}

}  // namespace

void PrintCutSheet(QWidget* window, const CutSheet& sheet) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Tr("Cut sheet"));
  printer.setPageMargins(
      QMarginsF(kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm),
      QPageLayout::Millimeter);
  QPrintDialog dialog(&printer, window);
  dialog.setWindowTitle(Tr("Print cut sheet"));
  if (dialog.exec() != QDialog::Accepted)
    return;
  PaintCutSheet(sheet, printer);
}

}  // namespace brevlin
