#pragma once

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

namespace brevlin {

struct CutSheet;

// The paper of the user's locale: Letter where measurements are in US units, A4 elsewhere.
QPageSize LocalePaperSize();

// Lays the sheet out on the device's page and paints it, as one page. Throws Error when the sheet
// does not fit on the page, before anything is painted, and when painting cannot start.
void PaintCutSheet(const CutSheet& sheet, QPagedPaintDevice& device);

// Writes the sheet as a one-page PDF file on the given paper. Throws as PaintCutSheet does, and
// WriteError when the file cannot be written; a sheet that does not fit writes no file.
void WriteCutSheetPdf(const CutSheet& sheet, const QString& path, const QPageSize& paper);

}  // namespace brevlin
