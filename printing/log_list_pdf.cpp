#include "printing/log_list_pdf.h"

#include "sawlog/log_rules/overrun.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "mainform/painting/output_file_device.h"
#include "printing/cut_sheet_page.h"
#include "printing/log_list_table.h"
#include "printing/paged_pdf.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/yield/metric_yield_table.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QString Feet(Extended boardFeet, char separator) {
  return Q(DecimalText(boardFeet, separator)) + " bd ft";
}

QString CubicMetres(Extended m3, char separator) {
  return Q(FixedText(m3, 3, separator)) + " m3";
}

// The totals page of a list in millimetres: cubic metres and the metric scales.
std::vector<QString> MetricTotalsLines(const LogListTotals& t, char separator) {
  std::vector<QString> lines = {
      QString("Logs: %1 (%2 planned, %3 failed)").arg(t.Logs).arg(t.Planned).arg(t.Failed),
      QString("Boards: %1").arg(t.Boards),
      "Lumber: " + CubicMetres(t.CubicMetres, separator),
      "With the cant: " + CubicMetres(t.WithCantCubicMetres, separator),
  };
  for (const MetricScaleRow& row : t.MetricScales) {
    if (!row.Volume)
      continue;
    QString line = Q(row.Name) + ": " + Q(FixedText(*row.Volume, 3, separator)) + " " + Q(row.Unit);
    if (row.RecoveryPercent)
      line += ", recovery " + Q(DecimalText(*row.RecoveryPercent, separator)) + " %";
    lines.push_back(line);
  }
  if (t.Failed > 0)
    lines.push_back("The totals are of the logs planned; each failed log's page says why.");
  return lines;
}

// The lines of the totals page, under its title.
std::vector<QString> TotalsLines(const LogListTotals& t, char separator) {
  std::vector<QString> lines = {
      QString("Logs: %1 (%2 planned, %3 failed)").arg(t.Logs).arg(t.Planned).arg(t.Failed),
      QString("Boards: %1").arg(t.Boards),
      "Board feet: " + Feet(t.TallyBoardFeet, separator),
      "With the cant: " + Feet(t.WithCantBoardFeet, separator),
      QString("Doyle: %1 bd ft").arg(t.Doyle),
      QString("Scribner Decimal C: %1 bd ft").arg(t.ScribnerDecimalC),
      QString("International 1/4 inch: %1 bd ft").arg(t.InternationalQuarterInch),
      QString("International 1/8 inch: %1 bd ft").arg(t.InternationalEighthInch),
  };
  if (const std::optional<Extended> percent =
          OverrunPercent(t.WithCantBoardFeet, t.InternationalQuarterInch))
    lines.push_back("Overrun of the total with the cant, International 1/4 inch: " +
                    Q(DecimalText(*percent, separator)) + " %");
  if (t.Failed > 0)
    lines.push_back("The totals are of the logs planned; each failed log's page says why.");
  return lines;
}

// Returns where the page's text ends.
qreal PaintTotalsPage(QPainter& painter, const QPagedPaintDevice& device,
                      const LogListTotals& totals, const LogListSheetSettings& settings) {
  const qreal dpi = device.logicalDpiY();
  QFont title("Arial");
  title.setPointSizeF(16);
  title.setBold(true);
  QFont text("Arial");
  text.setPointSizeF(12);
  qreal y = 0;
  painter.setFont(title);
  y += painter.fontMetrics().ascent();
  const QString heading =
      settings.title.empty() ? QStringLiteral("Log list") : "Log list: " + Q(settings.title);
  painter.drawText(QPointF(0, y), heading);
  y += painter.fontMetrics().descent() + dpi / 4;
  painter.setFont(text);
  const char separator = settings.format.DecimalSeparator;
  for (const QString& line : settings.format.LengthUnits == Units::Millimetres
                                 ? MetricTotalsLines(totals, separator)
                                 : TotalsLines(totals, separator)) {
    y += painter.fontMetrics().lineSpacing();
    painter.drawText(QPointF(0, y), line);
  }
  return y + painter.fontMetrics().descent();
}

// The sheet of one log, the list's row `row` (from 1): planned from its row, or the row's error
// alone; headed "Log: Oak 1, row 3".
CutSheet LogSheet(const LogResult& log, std::int64_t row, const LogListSheetSettings& settings) {
  const std::string heading =
      (log.Name.empty() ? std::string("(no name)") : log.Name) + ", row " + std::to_string(row);
  CutSheet sheet;
  if (!log.IsLog()) {
    sheet.caseName = heading;
    sheet.error = log.Error;
    sheet.format = settings.format;
  } else {
    sheet = CutSheet::Make(*log.Plan,
                           CutSheetRequest{heading, true, settings.prices, log.SoldThickness});
  }
  sheet.nameKind = "Log";
  return sheet;
}

}  // namespace

void PaintLogList(const NextLogResult& next, const LogListTotals& totals,
                  const LogListSheetSettings& settings, QPagedPaintDevice& device,
                  const NextLogResult& listed) {
  QPainter painter;
  if (!painter.begin(&device))
    throw WriteError("the printer");
  const qreal below = PaintTotalsPage(painter, device, totals, settings);
  if (listed)
    PaintLogTable(painter, device, below, listed, settings);
  std::int64_t row = 0;
  while (const std::optional<LogResult> log = next()) {
    const CutSheet sheet = LogSheet(*log, ++row, settings);
    PaintSheetPages(painter, device, sheet);
  }
  if (!painter.end())
    throw WriteError("the printer");
}

void WriteLogListPdf(const std::string& path, const NextLogResult& next,
                     const LogListTotals& totals, const LogListSheetSettings& settings,
                     const QPageSize& paper, const NextLogResult& listed) {
  WritePagedPdf(
      path, settings.title.empty() ? QStringLiteral("Log list") : "Log list: " + Q(settings.title),
      paper,
      [&](QPagedPaintDevice& writer) { PaintLogList(next, totals, settings, writer, listed); });
}

}  // namespace brevlin
