#include "mainform/cut_sheet_pdf.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "mainform/cut_sheet.h"
#include "mainform/cut_sheet_page.h"

namespace brevlin {

namespace {

constexpr qreal kMarginMm = 12;

void Paint(const CutSheet& sheet, QPagedPaintDevice& device, const std::string& target) {
  const CutSheetPage page(sheet, device);  // throws before the device is opened
  QPainter painter;
  if (!painter.begin(&device))
    throw WriteError(target);
  for (int i = 0; i < page.PageCount(); ++i) {
    if (i > 0 && !device.newPage())
      throw WriteError(target);
    page.Paint(painter, i);
  }
  if (!painter.end())
    throw WriteError(target);
}

}  // namespace

QPageSize LocalePaperSize() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
             ? QPageSize(QPageSize::Letter)
             : QPageSize(QPageSize::A4);
}

void PaintCutSheet(const CutSheet& sheet, QPagedPaintDevice& device) {
  Paint(sheet, device, "the printer");
}

void WriteCutSheetPdf(const CutSheet& sheet, const QString& path, const QPageSize& paper) {
  QPdfWriter writer(path);
  writer.setTitle(sheet.caseName.empty() ? QStringLiteral("Cut sheet")
                                         : "Cut sheet: " + QString::fromStdString(sheet.caseName));
  writer.setCreator(QStringLiteral("Brevlin"));
  writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
  Paint(sheet, writer, path.toStdString());
}

}  // namespace brevlin
