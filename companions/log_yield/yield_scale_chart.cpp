#include "companions/log_yield/yield_scale_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <optional>
#include <vector>

#include <cstring>
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield.h"

namespace brevlin {

struct YieldBar {
  QString label;
  qreal sawn = 0;
  qreal scale = 0;
};

namespace {

using Bar = YieldBar;

qreal Value(Extended x) {
  return static_cast<qreal>(x.value());
}

std::vector<Bar> BarsOf(const LogYield& yield) {
  std::vector<Bar> bars;
  if (yield.Whole()) {
    bars.push_back({QObject::tr("Boards"), Value(yield.BoardFeet), 0});
    bars.push_back({QObject::tr("Total"), Value(yield.WithCantBoardFeet), 0});
  }
  const auto rule = [&bars](const QString& label, const std::optional<int>& scale) {
    if (scale)
      bars.push_back({label, 0, static_cast<qreal>(*scale)});
  };
  rule(QObject::tr("Doyle"), yield.Scale.Doyle);
  rule(QObject::tr("Scribner"), yield.Scale.ScribnerDecimalC);
  rule(QObject::tr("Int. 1/4"), yield.Scale.InternationalQuarterInch);
  rule(QObject::tr("Int. 1/8"), yield.Scale.InternationalEighthInch);
  return bars;
}

// A scale's name short enough for its bar.
QString BarLabel(const MetricScaleRow& scale) {
  return std::strcmp(scale.Key, "revised_jas") == 0 ? QObject::tr("Rev. JAS")
                                                    : QString::fromUtf8(scale.Name);
}

// The metric bars: the sawn volume and the total beside each scale in cubic metres (a hoppus
// cubic metre is one); the scale in hoppus feet would need an axis of its own.
std::vector<Bar> BarsOf(const MetricYield& yield) {
  std::vector<Bar> bars;
  if (yield.Whole()) {
    bars.push_back({QObject::tr("Boards"), Value(yield.CubicMetres), 0});
    bars.push_back({QObject::tr("Total"), Value(yield.WithCantCubicMetres), 0});
  }
  for (const MetricScaleRow& scale : yield.Scales)
    if (scale.Volume && std::strcmp(scale.Key, "hoppus_feet") != 0)
      bars.push_back({BarLabel(scale), 0, Value(*scale.Volume)});
  return bars;
}

}  // namespace

// Made with its chart: setChart() would let go of the view's default chart without deleting it.
YieldScaleChart::YieldScaleChart(QWidget* parent) : QChartView(new QChart, parent) {
  chart()->setTitle(tr("Sawn and scaled"));
  setAccessibleName(chart()->title());
  chart()->legend()->setAlignment(Qt::AlignBottom);
  setRenderHint(QPainter::Antialiasing);
}

void YieldScaleChart::Clear() {
  chart()->removeAllSeries();
  for (QAbstractAxis* axis : chart()->axes()) {
    chart()->removeAxis(axis);
    delete axis;
  }
}

void YieldScaleChart::SetYield(const LogYield& yield) {
  ShowBars(BarsOf(yield), tr("Board feet"));
}

void YieldScaleChart::SetMetricYield(const MetricYield& yield) {
  ShowBars(BarsOf(yield), tr("Cubic metres"));
}

void YieldScaleChart::ShowBars(const std::vector<YieldBar>& bars, const QString& volumeTitle) {
  Clear();
  if (bars.empty())
    return;
  // Stacked, so that each bar has one colour and full width: sawn or scaled.
  auto* sawn = new QBarSet(tr("Sawn"));
  auto* scale = new QBarSet(tr("Log scale"));
  QStringList labels;
  qreal top = 0;
  for (const Bar& bar : bars) {
    labels << bar.label;
    *sawn << bar.sawn;
    *scale << bar.scale;
    top = std::max({top, bar.sawn, bar.scale});
  }
  auto* series = new QStackedBarSeries;
  series->setObjectName("YieldBars");
  series->append(sawn);
  series->append(scale);
  chart()->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(labels);
  auto* y = new QValueAxis;
  y->setTitleText(volumeTitle);
  y->setLabelFormat("%g");
  y->setRange(0, top > 0 ? top * 1.1 : 1);
  y->applyNiceNumbers();
  chart()->addAxis(x, Qt::AlignBottom);
  chart()->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace brevlin
