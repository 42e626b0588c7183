#include "printing/order_pdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <vector>

#include "mainform/painting/output_file_device.h"
#include "printing/cut_sheet_page.h"
#include "printing/paged_pdf.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/order_solver/order_tables.h"
#include "sawlog/order_text/order_plan_text.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QString Title(const LogListSheetSettings& settings) {
  return settings.title.empty() ? QStringLiteral("Order") : "Order: " + Q(settings.title);
}

// Paints the order page, going on to a new page when the lines run past the page's foot.
class OrderPage {
 public:
  OrderPage(QPainter& painter, QPagedPaintDevice& device) : painter_(painter), device_(device) {}

  void Paint(const std::vector<std::string>& lines, const QString& title) {
    QFont heading("Arial");
    heading.setPointSizeF(16);
    heading.setBold(true);
    QFont text("Arial");
    text.setPointSizeF(11);
    QFont head = text;
    head.setBold(true);
    painter_.setFont(heading);
    y_ = 0;
    Paragraph(title);
    y_ += device_.logicalDpiY() / 8.0;
    for (const std::string& line : lines) {
      // The headings of the plan's parts stand alone on their lines and end with a colon.
      const bool part = !line.empty() && line.back() == ':' && line.front() != ' ';
      if (part)
        y_ += device_.logicalDpiY() / 8.0;
      painter_.setFont(part ? head : text);
      Paragraph(Q(line));
    }
  }

 private:
  // The text wrapped to the page's width, an indented line's following lines as indented.
  void Paragraph(const QString& text) {
    const qsizetype blanks = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
    const qreal indent = painter_.fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2.0 *
                         static_cast<qreal>(blanks);
    const QRectF room(indent, 0, device_.width() - indent, device_.height());
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    const QString shown = text.trimmed();
    const QRectF needed = painter_.boundingRect(room, flags, shown);
    if (y_ + needed.height() > device_.height() && y_ > 0) {
      const QFont font = painter_.font();
      if (!device_.newPage())
        throw WriteError("the printer");
      painter_.setFont(font);
      y_ = 0;
    }
    painter_.drawText(QRectF(indent, y_, room.width(), needed.height()), flags, shown);
    y_ += needed.height();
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
  const LogPlanSettings plan{settings.imageWidth, settings.imageHeight, settings.format,
                             settings.scribnerSegmentFeet, settings.trim};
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
                OrderLogNumbers numbers, const OrderSheetProgress& progress) {
  QPainter painter;
  if (!painter.begin(&device))
    throw WriteError("the printer");
  const OrderPlanText words = MakeOrderPlanText(
      problem, solution, {settings.format.DecimalSeparator, 0, settings.format.LengthUnits});
  OrderPage(painter, device).Paint(OrderPlanLines(words), Title(settings));
  for (std::size_t s = 0; s < words.sawn.size(); ++s) {
    if (progress)
      progress(s, words.sawn.size());
    const CutSheet sheet = OrderLogSheet(problem, solution, words.sawn[s].log, settings, numbers);
    PaintSheetPages(painter, device, sheet);
  }
  if (!painter.end())
    throw WriteError("the printer");
}

void WriteOrderPdf(const std::string& path, const OrderProblem& problem,
                   const OrderSolution& solution, const LogListSheetSettings& settings,
                   const QPageSize& paper, OrderLogNumbers numbers,
                   const OrderSheetProgress& progress) {
  WritePagedPdf(path, Title(settings), paper, [&](QPagedPaintDevice& writer) {
    PaintOrder(problem, solution, settings, writer, numbers, progress);
  });
}

}  // namespace brevlin
