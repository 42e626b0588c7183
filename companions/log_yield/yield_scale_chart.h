#pragma once

#include <QChartView>

namespace brevlin {

struct LogYield;

// The sawn tally and the total with the cant beside the log's scale by each rule, as bars in
// board feet. A rule without a number for the log has no bar; neither have the tally and the
// total when a face could not be planned.
class YieldScaleChart : public QChartView {
  Q_OBJECT

 public:
  explicit YieldScaleChart(QWidget* parent = nullptr);

  void SetYield(const LogYield& yield);
  void Clear();
};

}  // namespace brevlin
