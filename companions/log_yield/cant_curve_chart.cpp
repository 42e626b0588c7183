#include "companions/log_yield/cant_curve_chart.h"

#include <QChart>
#include <QKeyEvent>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

namespace brevlin {

namespace {

constexpr qreal kPointSize = 4;
constexpr qreal kCurrentSize = 12;
constexpr qreal kKeyPointSize = 18;
// Around the points, so that none touches the frame: a share of their spread, or of their height
// where they are all alike.
constexpr qreal kMargin = 0.1;

qreal Value(Extended x) {
  return static_cast<qreal>(x.value());
}

QString CantWidthTitle(Units units) {
  return QObject::tr("Cant width (%1)").arg(QuantityLabel(units, Quantity::Section));
}

QString VolumeTitle(Units units) {
  return units == Units::Millimetres ? QObject::tr("Cubic metres") : QObject::tr("Board feet");
}

void AttachTo(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

}  // namespace

CantCurveChart::CantCurveChart(QWidget* parent)
    // Made with its chart: setChart() would let go of the view's default chart without deleting it.
    : QChartView(new QChart, parent),
      points_(new QScatterSeries),
      current_(new QScatterSeries),
      keyPoint_(new QScatterSeries),
      marker_(new QLineSeries),
      x_(new QValueAxis),
      y_(new QValueAxis) {
  QChart* chart = this->chart();
  chart->setTitle(tr("Total with the cant by cant width"));
  setAccessibleName(chart->title());
  chart->legend()->hide();
  x_->setTitleText(CantWidthTitle(units_));
  y_->setTitleText(VolumeTitle(units_));
  x_->setLabelFormat("%g");
  y_->setLabelFormat("%g");
  chart->addAxis(x_, Qt::AlignBottom);
  chart->addAxis(y_, Qt::AlignLeft);
  points_->setObjectName("CantCurvePoints");
  points_->setMarkerSize(kPointSize);
  points_->setPen(Qt::NoPen);
  current_->setObjectName("CurrentCantWidth");
  current_->setMarkerSize(kCurrentSize);
  current_->setColor(Qt::red);
  keyPoint_->setObjectName("KeyCantWidth");
  keyPoint_->setMarkerSize(kKeyPointSize);
  keyPoint_->setColor(Qt::transparent);
  keyPoint_->setBorderColor(QColor(0, 0, 160));
  keyPoint_->setPen(QPen(QColor(0, 0, 160), 2.5));
  marker_->setPen(QPen(Qt::red, 1.5, Qt::DashLine));
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(marker_), static_cast<QAbstractSeries*>(points_),
        static_cast<QAbstractSeries*>(current_), static_cast<QAbstractSeries*>(keyPoint_)})
    AttachTo(chart, series, x_, y_);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip(
      tr("Click a point, or move to it with the arrow keys and press Enter, to saw with "
         "its cant width"));
  connect(points_, &QXYSeries::clicked, this, &CantCurveChart::Clicked);
  setRenderHint(QPainter::Antialiasing);
  Clear();
}

void CantCurveChart::SetUnits(Units units) {
  if (units == units_)
    return;
  units_ = units;
  x_->setTitleText(CantWidthTitle(units));
  y_->setTitleText(VolumeTitle(units));
  Clear();  // a curve drawn in the other units
}

qreal CantCurveChart::X(Extended cantWidthInches) const {
  return Value(ToShown(units_, Quantity::Section, cantWidthInches));
}

qreal CantCurveChart::Y(Extended boardFeet) const {
  return Value(ToShown(units_, Quantity::LumberVolume, boardFeet));
}

QLineSeries* CantCurveChart::NewSegment() {
  auto* segment = new QLineSeries;
  segment->setObjectName("CantCurve");
  segment->setPen(QPen(points_->color(), 2));
  AttachTo(chart(), segment, x_, y_);
  connect(segment, &QXYSeries::clicked, this, &CantCurveChart::Clicked);
  segments_.push_back(segment);
  return segment;
}

void CantCurveChart::RemoveSegments() {
  for (QLineSeries* segment : segments_) {
    chart()->removeSeries(segment);
    delete segment;
  }
  segments_.clear();
}

void CantCurveChart::Clear() {
  curve_.clear();
  planned_.clear();
  keyAt_ = 0;
  RemoveSegments();
  points_->clear();
  current_->clear();
  keyPoint_->clear();
  marker_->clear();
  // No curve, no scale to read it by.
  x_->hide();
  y_->hide();
}

void CantCurveChart::SetCurve(const std::vector<CantCurvePoint>& curve,
                              const std::optional<CantCurvePoint>& current) {
  Clear();
  if (curve.empty())
    return;
  curve_ = curve;
  x_->show();
  y_->show();
  QList<QPointF> planned;
  QLineSeries* segment = nullptr;
  qreal top = 0;
  std::optional<qreal> bottom;
  for (std::size_t i = 0; i < curve_.size(); ++i) {
    const CantCurvePoint& point = curve_[i];
    if (!point.WithCantBoardFeet) {
      segment = nullptr;
      continue;
    }
    planned_.push_back(i);
    if (segment == nullptr)
      segment = NewSegment();
    const QPointF at(X(point.CantWidth), Y(*point.WithCantBoardFeet));
    segment->append(at);
    planned.append(at);
    top = std::max(top, at.y());
    bottom = std::min(bottom.value_or(at.y()), at.y());
  }
  if (current && current->WithCantBoardFeet) {
    top = std::max(top, Y(*current->WithCantBoardFeet));
    bottom = std::min(bottom.value_or(top), Y(*current->WithCantBoardFeet));
  }
  points_->replace(planned);
  x_->setRange(0, std::max<qreal>(X(curve_.back().CantWidth), 1));
  // The axis follows the points, so that 372 against 394 board feet shows as the step it is.
  const qreal low = bottom.value_or(0);
  const qreal margin = (top > low ? top - low : std::max<qreal>(top, 1)) * kMargin;
  y_->setRange(std::max<qreal>(0, low - margin), top + margin);
  y_->applyNiceNumbers();
  if (current)
    Mark(*current, y_->min(), y_->max());
  // The ring starts at the planned point nearest to the marked width.
  if (current) {
    qreal best = 0;
    for (std::size_t k = 0; k < planned_.size(); ++k) {
      const qreal distance = std::abs(X(curve_[planned_[k]].CantWidth) - X(current->CantWidth));
      if (k == 0 || distance < best) {
        best = distance;
        keyAt_ = k;
      }
    }
  }
  ShowKeyPoint();
}

void CantCurveChart::ShowKeyPoint() {
  if (!hasFocus() || planned_.empty()) {
    keyPoint_->clear();
    return;
  }
  const CantCurvePoint& point = curve_[planned_[keyAt_]];
  keyPoint_->replace({QPointF(X(point.CantWidth), Y(*point.WithCantBoardFeet))});
}

void CantCurveChart::MoveKeyPoint(int steps) {
  if (planned_.empty())
    return;
  const auto last = static_cast<long long>(planned_.size()) - 1;
  keyAt_ = static_cast<std::size_t>(std::clamp(static_cast<long long>(keyAt_) + steps, 0LL, last));
  ShowKeyPoint();
}

void CantCurveChart::keyPressEvent(QKeyEvent* event) {
  const int many = static_cast<int>(planned_.size());
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      MoveKeyPoint(-1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Up:
      MoveKeyPoint(1);
      break;
    case Qt::Key_Home:
      MoveKeyPoint(-many);
      break;
    case Qt::Key_End:
      MoveKeyPoint(many);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!planned_.empty())
        emit CantWidthClicked(curve_[planned_[keyAt_]].CantWidth);
      break;
    default:
      QChartView::keyPressEvent(event);
      return;
  }
  event->accept();
}

void CantCurveChart::focusInEvent(QFocusEvent* event) {
  QChartView::focusInEvent(event);
  ShowKeyPoint();
}

void CantCurveChart::focusOutEvent(QFocusEvent* event) {
  QChartView::focusOutEvent(event);
  ShowKeyPoint();
}

void CantCurveChart::Mark(const CantCurvePoint& current, qreal bottom, qreal top) {
  const qreal width = X(current.CantWidth);
  marker_->replace({QPointF(width, bottom), QPointF(width, top)});
  if (current.WithCantBoardFeet)
    current_->replace({QPointF(width, Y(*current.WithCantBoardFeet))});
}

void CantCurveChart::Clicked(const QPointF& at) {
  const CantCurvePoint* nearest = nullptr;
  qreal best = 0;
  for (const CantCurvePoint& point : curve_) {
    const qreal distance = std::abs(X(point.CantWidth) - at.x());
    if (point.WithCantBoardFeet && (nearest == nullptr || distance < best)) {
      nearest = &point;
      best = distance;
    }
  }
  if (nearest != nullptr)
    emit CantWidthClicked(nearest->CantWidth);
}

}  // namespace brevlin
