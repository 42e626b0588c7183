#include "companions/log_yield/pattern_value_panel.h"
#include "companions/log_yield/read_only_table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "mainform/cases/case_file_place.h"
#include "sawlog/best_pattern/best_pattern_table.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/prices/value_table.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QTableWidget* NewTable(const QStringList& heads, const QString& name) {
  QTableWidget* table = NewReadOnlyTable(heads, name);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

}  // namespace

PatternValuePanel::PatternValuePanel(QWidget* parent)
    : QWidget(parent),
      note_(new QLabel),
      edit_(new QPushButton(tr("Edit prices..."))),
      value_(NewTable({tr("By face"), tr("Value"), tr("Whole log"), tr("Value")}, "YieldValue")),
      best_(NewTable(
          {tr("Best pattern"), tr("Board thick"), tr("Cant width"), tr("Bd ft"), tr("Value")},
          "BestPatterns")),
      gain_(new QLabel) {
  note_->setObjectName("PriceNote");
  value_->setAccessibleName(tr("Value at the prices"));
  best_->setAccessibleName(tr("Best patterns"));
  edit_->setObjectName("EditPricesBtn");
  connect(edit_, &QPushButton::clicked, this, &PatternValuePanel::EditPricesClicked);
  note_->setWordWrap(true);
  gain_->setObjectName("BestGain");
  gain_->setWordWrap(true);  // read whole in the tables' column
  value_->setSelectionMode(QAbstractItemView::NoSelection);
  best_->setSelectionMode(QAbstractItemView::SingleSelection);
  best_->setSelectionBehavior(QAbstractItemView::SelectRows);
  best_->setToolTip(tr("Click a pattern to put it into the boxes and saw it"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* prices = new QHBoxLayout;
  prices->addWidget(note_, 1);
  prices->addWidget(edit_, 0, Qt::AlignTop);
  column->addLayout(prices);
  column->addWidget(value_);
  column->addWidget(best_);
  column->addWidget(gain_);
  connect(best_, &QTableWidget::cellClicked, this, [this](int row, int) { RowClicked(row); });
  Clear();
}

void PatternValuePanel::Show(const LogPlan& plan, const LogYield& yield,
                             const std::optional<PriceList>& prices, const std::string& priceNote) {
  const char separator = plan.Request().inputs.DecimalSeparator;
  note_->setText(Q(priceNote));
  value_->setVisible(prices.has_value());
  if (prices) {
    // The faces on the left, the log's figures on the right, to keep the view short.
    const PlanValue value = PlanValueOf(plan, yield, *prices);
    const std::vector<YieldRow> all = ValueRows(value, separator);
    const std::size_t faces = value.Faces.size();
    std::vector<QStringList> rows(std::max(faces, all.size() - faces));
    for (std::size_t i = 0; i < all.size(); ++i) {
      QStringList& row = rows[i < faces ? i : i - faces];
      while (row.size() < (i < faces ? 0 : 2))
        row << QString();
      row << Q(all[i].Label) << Q(all[i].Value);
    }
    SetTableRows(value_, rows);
    value_->setToolTip(Q(value.Missing));
  }
  const BestPatterns best = FindBestPatterns(plan, yield.LengthFeet, prices ? &*prices : nullptr);
  shown_.clear();
  std::vector<QStringList> rows;
  const std::vector<PatternRow> patterns = PatternRows(best, separator);
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const PatternRow& p = patterns[i];
    rows.push_back({Q(p.Label), Q(p.BoardThick), Q(p.CantWidth), Q(p.BoardFeet), Q(p.Value)});
    if (i < best.Best.size())
      shown_.push_back(best.Best[i].Point);
  }
  SetTableRows(best_, rows);
  best_->setColumnHidden(4, !best.ByValue);
  gain_->setText(tr("Best of %1 planned, by %2; gain over the current pattern: %3")
                     .arg(best.Searched)
                     .arg(best.ByValue ? tr("value") : tr("board feet with the cant"))
                     .arg(Q(GainText(best, separator))));
}

void PatternValuePanel::ShowFor(const LogPlan& plan, const LogYield& yield,
                                const std::string& exeDir, const std::string& configDir) {
  if (yield.Failure) {
    Clear();
    return;
  }
  std::optional<PriceList> prices;
  std::string note = "No prices: in board feet";
  if (!exeDir.empty()) {
    const std::string path = PriceFileBeside(ChooseCaseFile(exeDir, configDir)).Read;
    try {
      prices = LoadPriceList(path);
      note = prices ? "Prices: " + path : "No prices (" + path + "): in board feet";
    } catch (const Error& e) {
      note = std::string(e.what()) + " (in board feet meanwhile)";
    }
  }
  Show(plan, yield, prices, note);
}

void PatternValuePanel::Clear() {
  shown_.clear();
  SetTableRows(value_, {});
  SetTableRows(best_, {});
  value_->hide();
  gain_->clear();
}

void PatternValuePanel::RowClicked(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= shown_.size())
    return;  // the current pattern's row, or nothing
  const PatternPoint point = shown_[static_cast<std::size_t>(row)];
  emit PatternChosen(Q(point.BoardThickText), Q(point.CantWidthText));
}

}  // namespace brevlin
