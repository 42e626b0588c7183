#include "printing/paged_pdf.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "mainform/painting/output_file_device.h"
#include "printing/cut_sheet_page.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

constexpr qreal kMarginMm = 12;

}  // namespace

void PaintSheetPages(QPainter& painter, QPagedPaintDevice& device, const CutSheet& sheet) {
  const CutSheetPage page(sheet, device);
  for (int i = 0; i < page.PageCount(); ++i) {
    if (!device.newPage())
      throw WriteError("the printer");
    page.Paint(painter, i);
  }
}

void WritePagedPdf(const std::string& path, const QString& title, const QPageSize& paper,
                   const std::function<void(QPagedPaintDevice&)>& paint) {
  OutputFileDevice file(path);
  if (!file.open(QIODevice::WriteOnly))
    throw WriteError(path);
  {
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Brevlin"));
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    try {
      paint(writer);
    } catch (const WriteError&) {
      throw WriteError(path);
    }
  }
  file.Commit();
}

}  // namespace brevlin
