#pragma once
// A filled order on paper: an order page with what was asked and filled, then the cut sheet of
// each log the plan saws, with what it gives each order line.

#include <QPageSize>
#include <cstddef>
#include <functional>
#include <string>

#include "sawlog/log_list/log_list_source.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"

class QPagedPaintDevice;

namespace brevlin {

struct CutSheet;

// How a log is named on its sheet: by the line of the list file it was read from (the tool's
// files), or by its row in the list, from 1 (the window's list, whose typed rows have no line).
enum class OrderLogNumbers { FileLines, ListRows };

// The cut sheet of the sawn log `log` (an index into the problem's logs): its chosen pattern
// planned again (PlanCandidate), headed with the log's name and its line or row, and under the
// heading the pieces it gives each order line (OrderPiecesNote). Throws Error for a log the
// solution leaves unsawn.
CutSheet OrderLogSheet(const OrderProblem& problem, const OrderSolution& solution, std::size_t log,
                       const LogListSheetSettings& settings,
                       OrderLogNumbers numbers = OrderLogNumbers::FileLines);

// Paints the order page (the plan in words, OrderPlanLines: the status, the totals, each log to
// saw with its pattern and pieces, the logs left unsawn, each order line asked, filled and
// short), then for
// each sawn log in the pile's order its cut sheet (OrderLogSheet). settings.title names the order
// on its page. Throws Error for a sheet that cannot be laid out and WriteError when painting cannot
// start.
// `progress`, when given, is told before each sheet how many of the sheets are done; it may
// throw to stop the painting, which then passes its exception on.
using OrderSheetProgress = std::function<void(std::size_t done, std::size_t total)>;
void PaintOrder(const OrderProblem& problem, const OrderSolution& solution,
                const LogListSheetSettings& settings, QPagedPaintDevice& device,
                OrderLogNumbers numbers = OrderLogNumbers::FileLines,
                const OrderSheetProgress& progress = {});

// Writes the pages PaintOrder paints as a PDF file on the given paper through the one output-file
// writer, as WriteLogListPdf does: on any failure an old file stays as it was. Throws as
// PaintOrder does, and WriteError(path) when the file cannot be written to the end.
void WriteOrderPdf(const std::string& path, const OrderProblem& problem,
                   const OrderSolution& solution, const LogListSheetSettings& settings,
                   const QPageSize& paper, OrderLogNumbers numbers = OrderLogNumbers::FileLines,
                   const OrderSheetProgress& progress = {});

}  // namespace brevlin
