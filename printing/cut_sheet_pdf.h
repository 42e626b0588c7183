#pragma once

#include <QPageSize>
#include <string>

class QPagedPaintDevice;

namespace brevlin {

struct CutSheet;

// The paper of the user's locale: Letter where measurements are in US units, A4 elsewhere.
QPageSize LocalePaperSize();

// Lays the sheet out on the device's pages and paints it: one page unless the lists of cuts are
// too long for one. Throws Error when the sheet cannot be laid out (before anything is painted)
// and WriteError when painting cannot start.
void PaintCutSheet(const CutSheet& sheet, QPagedPaintDevice& device);

// Writes the sheet as a PDF file on the given paper, streamed through the one output-file writer
// (OutputFile); path is the file name's bytes. Throws as PaintCutSheet does, and WriteError(path)
// when the file cannot be written to the end: then an old file at path stays as it was and no
// part of the new one is left. A sheet that cannot be laid out makes no file.
void WriteCutSheetPdf(const CutSheet& sheet, const std::string& path, const QPageSize& paper);

}  // namespace brevlin
