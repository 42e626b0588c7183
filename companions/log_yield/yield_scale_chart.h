#pragma once

#include <QChartView>
#include <QString>
#include <vector>

namespace brevlin {

struct LogYield;
struct MetricYield;
struct YieldBar;

// The sawn tally and the total with the cant beside the log's scale by each rule, as bars in
// board feet (or in cubic metres beside the metric scales). A rule without a number for the log has
// no bar; neither have the tally and the total when a face could not be planned.
class YieldScaleChart : public QChartView {
  Q_OBJECT

 public:
  explicit YieldScaleChart(QWidget* parent = nullptr);

  void SetYield(const LogYield& yield);
  // The same in cubic metres beside the metric scales.
  void SetMetricYield(const MetricYield& yield);
  void Clear();

 private:
  void ShowBars(const std::vector<YieldBar>& bars, const QString& volumeTitle);
};

}  // namespace brevlin
