#pragma once
// A whole log list on paper: a first page with the list's totals, then each log's cut sheet.

#include <QPageSize>
#include <string>

#include "sawlog/log_list/log_list_source.h"

class QPagedPaintDevice;

namespace brevlin {

// Paints the totals page, with the table of the logs `listed` gives (PaintLogTable; none when it
// is empty), then for each log its cut sheet (CutSheet::Make of its inputs and length, headed
// "Log: " with its name and row), or for a row that is no log a page with its error.
// One log's sheet is held at a time, so memory stays flat however long the list is. Throws
// Error for a sheet that cannot be laid out and WriteError when painting cannot start.
void PaintLogList(const NextLogResult& next, const LogListTotals& totals,
                  const LogListSheetSettings& settings, QPagedPaintDevice& device,
                  const NextLogResult& listed = {});

// Writes the pages PaintLogList paints as a PDF file on the given paper, streamed to the disk
// through the one output-file writer (OutputFile): a regular file (or a new one) is written
// beside path and renamed into place only when whole, so on any failure an old file stays as it
// was and no part of the new one is left; a device or FIFO is written in place. Throws as
// PaintLogList does, what next throws, and WriteError(path) when the file cannot be written to the
// end.
void WriteLogListPdf(const std::string& path, const NextLogResult& next,
                     const LogListTotals& totals, const LogListSheetSettings& settings,
                     const QPageSize& paper, const NextLogResult& listed = {});

}  // namespace brevlin
