#pragma once
// The table of a log list's logs on its totals page.

#include <QtGlobal>

#include "sawlog/log_list/log_list_source.h"

class QPagedPaintDevice;
class QPainter;

namespace brevlin {

// From `top` down, and on new pages as it needs them, a row for each log `listed` gives, in list
// order: its row, name, boards, board feet, board feet with the cant, its scale (by the price
// list's rule, else International 1/4-inch) and, with prices and a log's Plan, its value at
// them; a row that is no log says so. A log without its Plan has no value ("-").
void PaintLogTable(QPainter& painter, QPagedPaintDevice& device, qreal top,
                   const NextLogResult& listed, const LogListSheetSettings& settings);

}  // namespace brevlin
