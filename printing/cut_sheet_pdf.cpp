#include "printing/cut_sheet_pdf.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "mainform/painting/output_file_device.h"
#include "printing/cut_sheet_page.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

constexpr qreal kMarginMm = 12;

// With a file, it is made only once the sheet is laid out, so a sheet that cannot be laid out
// leaves no trace of it.
void Paint(const CutSheet& sheet, QPagedPaintDevice& device, const std::string& target,
           OutputFileDevice* file = nullptr) {
  const CutSheetPage page(sheet, device);  // throws before the device is opened
  if (file != nullptr && !file->open(QIODevice::WriteOnly))
    throw WriteError(target);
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

void WriteCutSheetPdf(const CutSheet& sheet, const std::string& path, const QPageSize& paper) {
  OutputFileDevice file(path);
  {
    QPdfWriter writer(&file);
    writer.setTitle(sheet.caseName.empty()
                        ? QStringLiteral("Cut sheet")
                        : "Cut sheet: " + QString::fromStdString(sheet.caseName));
    writer.setCreator(QStringLiteral("Brevlin"));
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    Paint(sheet, writer, path, &file);
  }
  file.Commit();
}

}  // namespace brevlin
