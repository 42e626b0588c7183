#pragma once

#include <QChartView>
#include <optional>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/yield/cant_width_curve.h"
#include "utils/extended.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace brevlin {

// The log's total yield with the cant over cant widths from 0 to the diameter, the cant width the
// inputs have now marked by a dashed vertical line and a highlighted point. Widths where the log
// is not planned whole leave a gap in the line. A click on the curve picks the curve point nearest
// to it. From the keyboard, with the chart focused, a ringed point starts at the marked width; the
// arrow keys (Home, End) move it along the planned points and Enter picks it.
class CantCurveChart : public QChartView {
  Q_OBJECT

 public:
  explicit CantCurveChart(QWidget* parent = nullptr);

  // Shows the curve and marks `current`, the cant width the planner takes from the inputs (the
  // largest square cant for a width at or above the diameter) and its total (nullopt: no mark; a
  // total of nullopt: the line alone).
  void SetCurve(const std::vector<CantCurvePoint>& curve,
                const std::optional<CantCurvePoint>& current);
  void Clear();
  // The units the axes are in: inches and board feet (the start), or millimetres and cubic
  // metres; the points stay in inches and board feet, and so do the widths clicked. A change
  // clears the curve.
  void SetUnits(Units units);

  // The curve's planned points, which take the clicks, and the marked one.
  QScatterSeries* Points() const { return points_; }
  QScatterSeries* CurrentMark() const { return current_; }
  // The ringed point of the keyboard, shown while the chart has the focus.
  QScatterSeries* KeyPoint() const { return keyPoint_; }

 signals:
  // The user clicked the curve: the cant width of the point nearest to the click.
  void CantWidthClicked(Extended cantWidth);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QLineSeries* NewSegment();
  // Where a point lies on the axes: its width and total in the units shown.
  qreal X(Extended cantWidthInches) const;
  qreal Y(Extended boardFeet) const;
  // The planned point `steps` on from the ringed one (negative: back), kept within the curve.
  void MoveKeyPoint(int steps);
  void ShowKeyPoint();
  void RemoveSegments();
  void Mark(const CantCurvePoint& current, qreal bottom, qreal top);
  void Clicked(const QPointF& at);

  std::vector<CantCurvePoint> curve_;
  std::vector<QLineSeries*> segments_;  // the runs of planned points
  QScatterSeries* points_;
  QScatterSeries* current_;
  QScatterSeries* keyPoint_;
  std::vector<std::size_t> planned_;  // the indices in curve_ of the planned points
  std::size_t keyAt_ = 0;             // the ringed point, an index into planned_
  QLineSeries* marker_;
  QValueAxis* x_;
  QValueAxis* y_;
  Units units_ = Units::Inches;
};

}  // namespace brevlin
