#include "printing/log_list_table.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <array>

#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/yield/metric_yield_table.h"

namespace brevlin {

namespace {

constexpr int kColumns = 7;
// Each column's share of the page's width, and whether its numbers stand to the right.
constexpr std::array<qreal, kColumns> kShares = {0.07, 0.29, 0.09, 0.13, 0.15, 0.12, 0.15};
constexpr std::array<bool, kColumns> kRight = {true, false, true, true, true, true, true};

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

LogRule TableRule(const LogListSheetSettings& settings) {
  return settings.prices ? settings.prices->Log().Rule : LogRule::InternationalQuarterInch;
}

bool Metric(const LogListSheetSettings& settings) {
  return settings.format.LengthUnits == Units::Millimetres;
}

QStringList Heads(const LogListSheetSettings& settings) {
  if (Metric(settings))  // the log's own volume, whatever scale it is bought by
    return {"Row", "Log", "Boards", "m3", "With cant", "Frustum", settings.prices ? "Value" : ""};
  return {"Row",
          "Log",
          "Boards",
          "Bd ft",
          "With cant",
          Q(LogRuleName(TableRule(settings))).section(' ', 0, 1),
          settings.prices ? "Value" : ""};
}

QStringList MetricCells(const LogResult& log, QStringList cells,
                        const LogListSheetSettings& settings) {
  const char separator = settings.format.DecimalSeparator;
  const MetricYield& yield = *log.Metric;
  std::optional<Extended> frustum;
  for (const MetricScaleRow& row : yield.Scales)
    if (row.Key == std::string("frustum"))
      frustum = row.Volume;
  cells << QString::number(yield.Boards) << Q(FixedText(yield.CubicMetres, 3, separator))
        << Q(FixedText(yield.WithCantCubicMetres, 3, separator))
        << (frustum ? Q(FixedText(*frustum, 3, separator)) : QStringLiteral("-"));
  if (settings.prices) {
    const std::optional<Extended> total =
        log.Plan ? MetricPlanValueOf(*log.Plan, yield, *settings.prices).Total : std::nullopt;
    cells << (total ? Q(MoneyText(*total, separator)) : QStringLiteral("-"));
  }
  return cells;
}

QStringList Cells(const LogResult& log, std::int64_t row, const LogListSheetSettings& settings) {
  const char separator = settings.format.DecimalSeparator;
  QStringList cells = {QString::number(row), log.Name.empty() ? "(no name)" : Q(log.Name)};
  if (log.Planned() && log.Metric)
    return MetricCells(log, cells, settings);
  if (!log.Planned() || !log.Yield) {
    cells << "failed: see its page";
    return cells;
  }
  const LogYield& yield = *log.Yield;
  const std::optional<int> scale = ScaleBy(yield.Scale, TableRule(settings));
  cells << QString::number(yield.Boards) << Q(DecimalText(yield.BoardFeet, separator))
        << Q(DecimalText(yield.WithCantBoardFeet, separator))
        << (scale ? QString::number(*scale) : QStringLiteral("-"));
  if (settings.prices) {
    const std::optional<Extended> total =
        log.Plan ? PlanValueOf(*log.Plan, yield, *settings.prices, log.SoldThickness).Total
                 : std::nullopt;
    cells << (total ? Q(MoneyText(*total, separator)) : QStringLiteral("-"));
  }
  return cells;
}

void PaintRow(QPainter& painter, qreal y, qreal width, const QStringList& cells) {
  qreal x = 0;
  const qreal gap = painter.fontMetrics().averageCharWidth();
  for (int c = 0; c < kColumns && c < cells.size(); ++c) {
    // A failed row's note runs over the number columns.
    const qreal share = c == 2 && cells.size() == 3 ? 1 - kShares[0] - kShares[1] : kShares[c];
    const QRectF box(x, y, share * width - gap, painter.fontMetrics().height());
    const QString text =
        painter.fontMetrics().elidedText(cells[c], Qt::ElideRight, static_cast<int>(box.width()));
    const bool right = kRight[c] && (c == 0 || cells.size() > 3);  // a failed row's note reads
    painter.drawText(box, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    x += share * width;
  }
}

}  // namespace

void PaintLogTable(QPainter& painter, QPagedPaintDevice& device, qreal top,
                   const NextLogResult& listed, const LogListSheetSettings& settings) {
  QFont text("Arial");
  text.setPointSizeF(10);
  QFont head = text;
  head.setBold(true);
  const qreal width = device.width();
  const qreal bottom = device.height();
  const auto heads = [&](qreal y) {
    painter.setFont(head);
    PaintRow(painter, y, width, Heads(settings));
    painter.setFont(text);
    return y + painter.fontMetrics().lineSpacing() * 1.3;
  };
  painter.setFont(text);
  qreal y = heads(top + painter.fontMetrics().lineSpacing() * 2);
  std::int64_t row = 0;
  while (const std::optional<LogResult> log = listed()) {
    if (y + painter.fontMetrics().lineSpacing() > bottom) {
      device.newPage();
      y = heads(0);
    }
    PaintRow(painter, y, width, Cells(*log, ++row, settings));
    y += painter.fontMetrics().lineSpacing();
  }
}

}  // namespace brevlin
