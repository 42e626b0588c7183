#pragma once
// What the PDFs of many sheets share: a sheet's pages on a device, and the file they go into.

#include <QString>
#include <functional>
#include <string>

class QPageSize;
class QPagedPaintDevice;
class QPainter;

namespace brevlin {

struct CutSheet;

// The sheet's pages, each on a new page of `device`. Throws WriteError("the printer") when the
// device takes no new page.
void PaintSheetPages(QPainter& painter, QPagedPaintDevice& device, const CutSheet& sheet);

// Writes the PDF file `path`, titled `title`, on `paper` with the sheets' margins, through the
// one output writer: `paint` draws every page on it; the file is put in place only when whole.
// A WriteError of `paint` becomes WriteError(path).
void WritePagedPdf(const std::string& path, const QString& title, const QPageSize& paper,
                   const std::function<void(QPagedPaintDevice&)>& paint);

}  // namespace brevlin
