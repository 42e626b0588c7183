#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/best_pattern/best_pattern.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/yield/log_yield.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace brevlin {

// The part of the log yield view that tells what the log is worth: the value of the plan at the
// sawyer's prices (when there are prices) and the best patterns of its log with the current one.
// A click on a pattern's row asks for that pattern (PatternChosen).
class PatternValuePanel : public QWidget {
  Q_OBJECT

 public:
  explicit PatternValuePanel(QWidget* parent = nullptr);

  // Shows the value of `plan`, whose yield is `yield`, and searches its best patterns, at
  // `prices` (none: in board feet alone). `priceNote` says where the prices come from, or why
  // there are none (a price file's error).
  void Show(const LogPlan& plan, const LogYield& yield, const std::optional<PriceList>& prices,
            const std::string& priceNote);
  // The same at the prices kept beside the case file of the program in exeDir (none when
  // exeDir is empty), a price file's error shown in place of its name.
  void ShowFor(const LogPlan& plan, const LogYield& yield, const std::string& exeDir,
               const std::string& configDir);
  void Clear();

  QTableWidget* ValueTable() const { return value_; }
  QTableWidget* BestTable() const { return best_; }
  QLabel* GainLabel() const { return gain_; }
  QLabel* PriceLabel() const { return note_; }
  QPushButton* EditPricesButton() const { return edit_; }

 signals:
  // The box texts of the pattern clicked.
  void PatternChosen(const QString& boardThick, const QString& cantWidth);
  // "Edit prices..." was clicked.
  void EditPricesClicked();

 private:
  void RowClicked(int row);

  QLabel* note_;
  QPushButton* edit_;
  QTableWidget* value_;
  QTableWidget* best_;
  QLabel* gain_;
  std::vector<PatternPoint> shown_;  // the points of the best table's rows
};

}  // namespace brevlin
