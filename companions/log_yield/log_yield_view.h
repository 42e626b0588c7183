#pragma once

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "sawlog/yield/table_text.h"
#include "utils/extended.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace brevlin {

class CantCurveChart;
class DrySizesTable;
class MainWindowLink;
class PatternValuePanel;
class YieldScaleChart;
class LogPlan;
struct LogYield;
struct SoldChoice;
struct MetricYield;

// The "Log yield" window beside the main window: the program's log length (its own box edits
// the one the main window shows), the yield of the log the window's inputs describe (each face,
// the cant, the total with the cant, each log rule's scale and the overrun) and two charts of it.
// While shown it follows every plan and load of the main window and every change of the length;
// an error in the inputs or the length shows as the error box's text (with its explanation of
// the likely cause) inside the view, never as a box. Picking a point of the cant-width curve (a
// click, or the arrow keys and Enter) puts that cant width into the main window and plans it.
// Esc and Ctrl+W close it.
// Its value part shows the plan's value at the prices beside the case file and the best
// patterns; a click on one puts it into the boxes and saws it. In millimetres they are in
// millimetres and cubic metres, valued a cubic metre with the recovery against the list's scale.
// Where the window saws for a product, the tally adds the boards' board feet as sold and as sawn
// and the value counts them as sold; where its case has a species, the boards' dry sizes follow the
// tally.
class LogYieldView : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, owned by the link's main window; not shown yet.
  explicit LogYieldView(MainWindowLink& link);

  // Reads the inputs and the length again and shows their yield.
  void Refresh();
  // Refresh while shown; hidden, the next show refreshes.
  void RefreshShown();

  QLineEdit* LengthEdit() const { return length_; }
  QLabel* ErrorLabel() const { return error_; }
  QTableWidget* TallyTable() const { return tally_; }
  QTableWidget* ScaleTable() const { return scale_; }
  CantCurveChart* CurveChart() const { return curve_; }
  PatternValuePanel* ValuePanel() const { return value_; }
  DrySizesTable* DryTable() const { return dry_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FitToContents();
  QWidget* BuildTables();
  // The tally's rows, with `soldRows` after the log's boards.
  void ShowYield(const LogYield& yield, const std::vector<YieldRow>& soldRows = {});
  void ShowMetricYield(const MetricYield& yield);
  // The yield in millimetres: the metric tables, bars and curve (LogYieldOf would want whole feet).
  void RefreshMetric(const LogPlan& plan);
  // The length caption, the box and the curve's axes in the main window's units.
  void ShowUnits();
  // The box's length as the plan takes it: in feet.
  std::string PlannedLength() const;
  // The scale table's heads in inches: the rule, its board feet, the overrun.
  static QStringList InchScaleHeads();
  // The text as the error box shows it; empty: no error.
  void ShowError(const std::string& text, const std::string& explanation = {});
  void ClearYield();
  // Marks the length box as the main window marks its boxes, its tooltip the refusal, which it
  // returns (empty: none).
  std::string MarkLength();
  void PickCantWidth(Extended cantWidth);
  // Puts a pattern into the board thickness and cant width boxes and saws it.
  void ApplyPattern(const QString& boardThick, const QString& cantWidth);

  MainWindowLink& link_;
  QLineEdit* length_;
  QLabel* lengthCaption_;
  QLabel* error_;
  QTableWidget* tally_;
  QTableWidget* scale_;
  YieldScaleChart* bars_;
  CantCurveChart* curve_;
  PatternValuePanel* value_;
  DrySizesTable* dry_;
  QWidget* content_ = nullptr;  // what the view scrolls
  bool fitted_ = false;         // sized to its contents, or as the user left it
};

}  // namespace brevlin
