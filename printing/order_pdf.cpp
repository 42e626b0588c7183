#include "printing/order_pdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <vector>

#include "mainform/painting/output_file_device.h"
#include "printing/cut_sheet_page.h"
#include "printing/paged_pdf.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/order_solver/order_tables.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QString Title(const LogListSheetSettings& settings) {
  return settings.title.empty() ? QStringLiteral("Order") : "Order: " + Q(settings.title);
}

// The summary's figures under their names, in the table's own texts.
std::vector<QString> SummaryLines(const OrderTable& summary) {
  const std::vector<std::pair<std::string, const char*>> shown = {
      {"status", "Status"},  {"gap", "Gap"},
      {"value", "Value"},    {"cost", "Cost"},
      {"margin", "Margin"},  {"greedy_value", "Greedy plan's margin"},
      {"kept", "Plan kept"}, {"logs_sawn", "Logs sawn"},
  };
  std::vector<QString> lines;
  const std::vector<std::string>& row = summary.rows.at(0);
  for (const auto& [column, name] : shown)
    for (std::size_t i = 0; i < summary.header.size(); ++i)
      if (summary.header[i] == column)
        lines.push_back(QString(name) + ": " + (row[i].empty() ? QStringLiteral("-") : Q(row[i])));
  return lines;
}

// Paints the order page, going on to a new page when the lines run past the page's foot.
class OrderPage {
 public:
  OrderPage(QPainter& painter, QPagedPaintDevice& device) : painter_(painter), device_(device) {}

  void Paint(const OrderTables& tables, const QString& title) {
    QFont heading("Arial");
    heading.setPointSizeF(16);
    heading.setBold(true);
    QFont text("Arial");
    text.setPointSizeF(11);
    QFont head = text;
    head.setBold(true);
    painter_.setFont(heading);
    y_ = painter_.fontMetrics().ascent();
    painter_.drawText(QPointF(0, y_), title);
    y_ += painter_.fontMetrics().descent() + device_.logicalDpiY() / 4.0;
    painter_.setFont(text);
    for (const QString& line : SummaryLines(tables.summary))
      Row({line}, {0});
    y_ += device_.logicalDpiY() / 4.0;
    const std::vector<qreal> x = Columns(tables.lines, text, head);
    std::vector<QString> header;
    for (const std::string& h : tables.lines.header)
      header.push_back(Q(h));
    painter_.setFont(head);
    Row(header, x);
    painter_.setFont(text);
    for (const std::vector<std::string>& row : tables.lines.rows) {
      std::vector<QString> cells;
      for (const std::string& cell : row)
        cells.push_back(Q(cell));
      Row(cells, x);
    }
  }

 private:
  // Where each column starts: the widest of its texts and a gap.
  std::vector<qreal> Columns(const OrderTable& table, const QFont& text, const QFont& head) const {
    const qreal gap = device_.logicalDpiX() / 6.0;
    std::vector<qreal> x;
    qreal at = 0;
    for (std::size_t i = 0; i < table.header.size(); ++i) {
      x.push_back(at);
      qreal widest = QFontMetricsF(head, &device_).horizontalAdvance(Q(table.header[i]));
      for (const std::vector<std::string>& row : table.rows)
        widest = std::max(widest, QFontMetricsF(text, &device_).horizontalAdvance(Q(row[i])));
      at += widest + gap;
    }
    return x;
  }

  void Row(const std::vector<QString>& cells, const std::vector<qreal>& x) {
    const qreal step = painter_.fontMetrics().lineSpacing();
    if (y_ + step > device_.height()) {
      const QFont font = painter_.font();
      if (!device_.newPage())
        throw WriteError("the printer");
      painter_.setFont(font);
      y_ = 0;
    }
    y_ += step;
    for (std::size_t i = 0; i < cells.size(); ++i)
      painter_.drawText(QPointF(x[i], y_), cells[i]);
  }

  QPainter& painter_;
  QPagedPaintDevice& device_;
  qreal y_ = 0;
};

}  // namespace

CutSheet OrderLogSheet(const OrderProblem& problem, const OrderSolution& solution, std::size_t l,
                       const LogListSheetSettings& settings, OrderLogNumbers numbers) {
  const OrderLog& log = problem.logs.at(l);
  const LogChoice& choice = solution.answer.logs.at(l);
  if (!choice.candidate)
    throw Error("The plan leaves this log unsawn: it has no cut sheet.");
  const LogPlanSettings plan{settings.imageWidth, settings.imageHeight, settings.format};
  const std::string name = log.log.Name.empty() ? std::string("(no name)") : log.log.Name;
  const std::string heading = numbers == OrderLogNumbers::ListRows
                                  ? name + ", row " + std::to_string(l + 1)
                                  : name + ", line " + std::to_string(log.log.Line);
  CutSheet sheet = CutSheet::Make(
      PlanCandidate(log, log.candidates.at(*choice.candidate), plan, LogPlanKeeps::TextAndDrawings),
      CutSheetRequest{heading, true, settings.prices});
  sheet.note = OrderPiecesNote(problem, choice);
  return sheet;
}

void PaintOrder(const OrderProblem& problem, const OrderSolution& solution,
                const LogListSheetSettings& settings, QPagedPaintDevice& device,
                OrderLogNumbers numbers) {
  QPainter painter;
  if (!painter.begin(&device))
    throw WriteError("the printer");
  OrderPage(painter, device).Paint(MakeOrderTables(problem, solution), Title(settings));
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    if (!solution.answer.logs.at(l).candidate)
      continue;
    const CutSheet sheet = OrderLogSheet(problem, solution, l, settings, numbers);
    PaintSheetPages(painter, device, sheet);
  }
  if (!painter.end())
    throw WriteError("the printer");
}

void WriteOrderPdf(const std::string& path, const OrderProblem& problem,
                   const OrderSolution& solution, const LogListSheetSettings& settings,
                   const QPageSize& paper, OrderLogNumbers numbers) {
  WritePagedPdf(path, Title(settings), paper, [&](QPagedPaintDevice& writer) {
    PaintOrder(problem, solution, settings, writer, numbers);
  });
}

}  // namespace brevlin
