#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/best_pattern/best_pattern.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/sizes/sold_sizes.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace brevlin {

class BestPatternSearch;

// The prices a view values a log at with the sizes table beside them, and the note that says
// where they come from or why there are none.
struct PanelPrices {
  std::optional<PriceList> prices;
  std::string note;
  std::optional<SizesTable> sizes;  // the search saws the list's quarters as the table says
};

// The prices kept beside the case file of the program in exeDir (none when exeDir is empty or
// there is no price file) and the sizes table beside them, a file's error in the note in place
// of its name; `unpriced` names what the search ranks by without prices ("board feet", "cubic
// metres").
PanelPrices PricesBesideCase(const std::string& exeDir, const std::string& configDir,
                             const std::string& unpriced = "board feet");

// The part of the log yield view that tells what the log is worth: the value of the plan at the
// sawyer's prices (when there are prices) and the best patterns of its log with the current one.
// The best patterns are searched beside the window, which shows how far the search is, with a
// Cancel button; a search cancelled ranks what it planned, and "Search again" searches anew. A
// click on a pattern's row asks for that pattern (PatternChosen). A plan in millimetres is
// valued a cubic metre with the recovery against the list's metric scale, and its patterns are
// in millimetres and cubic metres.
class PatternValuePanel : public QWidget {
  Q_OBJECT

 public:
  explicit PatternValuePanel(QWidget* parent = nullptr);

  // Shows the value of `plan`, whose yield is `yield`, and starts the search of its best
  // patterns (a search still going is dropped), at `prices` (none: in board feet alone).
  // `priceNote` says where the prices come from, or why there are none (a price file's error).
  // With `soldThickness`, every board of the plan (the value and the current pattern) is valued
  // as sold at it; with `sizes`, the prices' quarters are searched sawn at the table's
  // thicknesses.
  void Show(const LogPlan& plan, const LogYield& yield, const std::optional<PriceList>& prices,
            const std::string& priceNote,
            const std::optional<Extended>& soldThickness = std::nullopt,
            const std::optional<SizesTable>& sizes = std::nullopt);
  // The same at PricesBesideCase(exeDir, configDir).
  void ShowFor(const LogPlan& plan, const LogYield& yield, const std::string& exeDir,
               const std::string& configDir,
               const std::optional<Extended>& soldThickness = std::nullopt);
  // The same for a plan in millimetres whose yield is `yield`: valued by MetricPlanValueOf.
  void ShowMetric(const LogPlan& plan, const MetricYield& yield,
                  const std::optional<PriceList>& prices, const std::string& priceNote,
                  const std::optional<SizesTable>& sizes = std::nullopt);
  void ShowMetricFor(const LogPlan& plan, const MetricYield& yield, const std::string& exeDir,
                     const std::string& configDir);
  // Empties the view and drops a search still going.
  void Clear();

  // A search of the best patterns is going.
  bool Searching() const;

  QTableWidget* ValueTable() const { return value_; }
  QTableWidget* BestTable() const { return best_; }
  QLabel* GainLabel() const { return gain_; }
  QLabel* PriceLabel() const { return note_; }
  QPushButton* EditPricesButton() const { return edit_; }
  QProgressBar* SearchProgress() const { return progress_; }
  // "Cancel" while searching, "Search again" after a search cancelled.
  QPushButton* SearchButton() const { return searchButton_; }

 signals:
  // The box texts of the pattern clicked.
  void PatternChosen(const QString& boardThick, const QString& cantWidth);
  // "Edit prices..." was clicked.
  void EditPricesClicked();
  // A search has ended: done, cancelled or failed (not dropped).
  void SearchEnded();

 private:
  // What a search is of, kept to search it again.
  struct Search {
    LogPlan plan;
    std::optional<PriceList> prices;
    std::optional<SizesTable> sizes;
    std::optional<Extended> soldThickness;
  };

  // The value table's rows, the faces on the left and the log's figures on the right.
  void ShowValue(const PlanValue& value, char decimalSeparator);
  // The best table's heads in the plan's units, and the search of its patterns.
  void ShowAndSearch(const LogPlan& plan, const std::optional<PriceList>& prices,
                     const std::string& priceNote, const std::optional<Extended>& soldThickness,
                     const std::optional<SizesTable>& sizes);
  void StartSearch();
  void ShowProgress();
  void ShowBest(const BestPatterns& best, const QString& error);
  void SearchButtonClicked();
  void RowClicked(int row);

  QLabel* note_;
  QPushButton* edit_;
  QTableWidget* value_;
  QTableWidget* best_;
  QLabel* gain_;
  QProgressBar* progress_;
  QPushButton* searchButton_;
  QTimer* progressTimer_;
  BestPatternSearch* search_;
  std::optional<Search> searched_;   // the last search started
  std::vector<PatternPoint> shown_;  // the points of the best table's rows
};

}  // namespace brevlin
