#include "companions/log_yield/pattern_value_panel.h"
#include "companions/log_yield/best_pattern_search.h"
#include "companions/log_yield/read_only_table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "mainform/cases/case_file_place.h"
#include "sawlog/best_pattern/best_pattern_table.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/prices/value_table.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// How often the search's progress is shown.
constexpr int kProgressMilliseconds = 100;

QTableWidget* NewTable(const QStringList& heads, const QString& name) {
  QTableWidget* table = NewReadOnlyTable(heads, name);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

QString RankedBy(bool byValue, bool metric) {
  if (byValue)
    return PatternValuePanel::tr("value");
  return metric ? PatternValuePanel::tr("cubic metres with the cant")
                : PatternValuePanel::tr("board feet with the cant");
}

bool Metric(const LogPlan& plan) {
  return plan.Request().units == Units::Millimetres;
}

QStringList BestHeads(bool metric) {
  if (metric)
    return {PatternValuePanel::tr("Best pattern"), PatternValuePanel::tr("Thick (mm)"),
            PatternValuePanel::tr("Cant (mm)"), PatternValuePanel::tr("m3"),
            PatternValuePanel::tr("Value")};
  return {PatternValuePanel::tr("Best pattern"), PatternValuePanel::tr("Board thick"),
          PatternValuePanel::tr("Cant width"), PatternValuePanel::tr("Bd ft"),
          PatternValuePanel::tr("Value")};
}

}  // namespace

PatternValuePanel::PatternValuePanel(QWidget* parent)
    : QWidget(parent),
      note_(new QLabel),
      edit_(new QPushButton(tr("Edit prices..."))),
      value_(NewTable({tr("By face"), tr("Value"), tr("Whole log"), tr("Value")}, "YieldValue")),
      best_(NewTable(BestHeads(false), "BestPatterns")),
      gain_(new QLabel),
      progress_(new QProgressBar),
      searchButton_(new QPushButton(tr("Cancel"))),
      progressTimer_(new QTimer(this)),
      search_(new BestPatternSearch(this)) {
  note_->setObjectName("PriceNote");
  value_->setAccessibleName(tr("Value at the prices"));
  best_->setAccessibleName(tr("Best patterns"));
  edit_->setObjectName("EditPricesBtn");
  connect(edit_, &QPushButton::clicked, this, &PatternValuePanel::EditPricesClicked);
  note_->setWordWrap(true);
  gain_->setObjectName("BestGain");
  gain_->setWordWrap(true);  // read whole in the tables' column
  progress_->setObjectName("BestSearchProgress");
  progress_->setFormat(tr("%v of %m patterns planned"));
  searchButton_->setObjectName("BestSearchBtn");
  progressTimer_->setInterval(kProgressMilliseconds);
  connect(progressTimer_, &QTimer::timeout, this, &PatternValuePanel::ShowProgress);
  connect(search_, &BestPatternSearch::Finished, this, &PatternValuePanel::ShowBest);
  connect(searchButton_, &QPushButton::clicked, this, &PatternValuePanel::SearchButtonClicked);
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
  auto* searching = new QHBoxLayout;
  searching->addWidget(progress_, 1);
  searching->addWidget(searchButton_, 0, Qt::AlignRight);
  column->addLayout(searching);
  column->addWidget(gain_);
  connect(best_, &QTableWidget::cellClicked, this, [this](int row, int) { RowClicked(row); });
  Clear();
}

void PatternValuePanel::Show(const LogPlan& plan, const LogYield& yield,
                             const std::optional<PriceList>& prices, const std::string& priceNote,
                             const std::optional<Extended>& soldThickness,
                             const std::optional<SizesTable>& sizes) {
  if (prices)
    ShowValue(PlanValueOf(plan, yield, *prices, soldThickness),
              plan.Request().inputs.DecimalSeparator);
  ShowAndSearch(plan, prices, priceNote, soldThickness, sizes);
}

void PatternValuePanel::ShowMetric(const LogPlan& plan, const MetricYield& yield,
                                   const std::optional<PriceList>& prices,
                                   const std::string& priceNote,
                                   const std::optional<SizesTable>& sizes) {
  if (prices)
    ShowValue(MetricPlanValueOf(plan, yield, *prices), plan.Request().inputs.DecimalSeparator);
  ShowAndSearch(plan, prices, priceNote, std::nullopt, sizes);
}

void PatternValuePanel::ShowValue(const PlanValue& value, char separator) {
  // The faces on the left, the log's figures on the right, to keep the view short.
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

void PatternValuePanel::ShowAndSearch(const LogPlan& plan, const std::optional<PriceList>& prices,
                                      const std::string& priceNote,
                                      const std::optional<Extended>& soldThickness,
                                      const std::optional<SizesTable>& sizes) {
  note_->setText(Q(priceNote));
  value_->setVisible(prices.has_value());
  best_->setHorizontalHeaderLabels(BestHeads(Metric(plan)));
  best_->setColumnHidden(4, !prices);
  searched_ = Search{plan, prices, sizes, soldThickness};
  StartSearch();
}

bool PatternValuePanel::Searching() const {
  return search_->Running();
}

void PatternValuePanel::StartSearch() {
  shown_.clear();
  SetTableRows(best_, {});
  search_->Start(searched_->plan, searched_->prices, searched_->sizes, searched_->soldThickness);
  gain_->setText(tr("Searching the best patterns, by %1...")
                     .arg(RankedBy(searched_->prices.has_value(), Metric(searched_->plan))));
  progress_->setRange(0, 0);  // busy until the search tells its size
  progress_->show();
  searchButton_->setText(tr("Cancel"));
  searchButton_->setEnabled(true);
  searchButton_->show();
  progressTimer_->start();
}

void PatternValuePanel::ShowProgress() {
  const auto points = static_cast<int>(search_->Points());
  if (points == 0)
    return;
  progress_->setRange(0, points);
  progress_->setValue(static_cast<int>(search_->Planned()));
}

void PatternValuePanel::SearchButtonClicked() {
  if (search_->Running()) {
    search_->Cancel();
    searchButton_->setEnabled(false);  // until the search has stopped
  } else if (searched_) {
    StartSearch();
  }
}

void PatternValuePanel::ShowBest(const BestPatterns& best, const QString& error) {
  progressTimer_->stop();
  progress_->hide();
  searchButton_->setEnabled(true);
  searchButton_->setText(tr("Search again"));
  searchButton_->setVisible(best.Stopped || !error.isEmpty());
  if (!error.isEmpty()) {
    gain_->setText(tr("The best patterns could not be searched: %1").arg(error));
    emit SearchEnded();
    return;
  }
  const char separator = searched_->plan.Request().inputs.DecimalSeparator;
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
  const QString gain = Q(GainText(best, separator));
  if (best.Stopped)
    gain_->setText(tr("Search cancelled: best of the %1 of %2 planned, by %3; gain over the "
                      "current pattern: %4")
                       .arg(best.Searched)
                       .arg(best.Points)
                       .arg(RankedBy(best.ByValue, best.Metric), gain));
  else
    gain_->setText(tr("Best of %1 planned, by %2; gain over the current pattern: %3")
                       .arg(best.Searched)
                       .arg(RankedBy(best.ByValue, best.Metric), gain));
  // The current plan's own error shows above, in red; a search that failed where it plans
  // whole says why here.
  if (best.Current.WithCantBoardFeet.has_value() && !SearchFailureText(best).empty())
    gain_->setText(gain_->text() + "\n" +
                   Q(ErrorBoxText(SearchFailureText(best), best.FirstFailure->cause.text)));
  emit SearchEnded();
}

PanelPrices PricesBesideCase(const std::string& exeDir, const std::string& configDir,
                             const std::string& unpriced) {
  PanelPrices found{std::nullopt, "No prices: in " + unpriced, std::nullopt};
  if (exeDir.empty())
    return found;
  const std::string path = PriceFileBeside(ChooseCaseFile(exeDir, configDir)).Read;
  try {
    found.prices = LoadPriceList(path);
    found.note = found.prices ? "Prices: " + path : "No prices (" + path + "): in " + unpriced;
  } catch (const Error& e) {
    found.note = std::string(e.what()) + " (in " + unpriced + " meanwhile)";
  }
  try {
    if (found.prices)
      found.sizes = LoadSizesTable(SizesFileBeside(path));
  } catch (const Error& e) {
    found.note += std::string("\n") + e.what() + " (quarters sawn as written meanwhile)";
  }
  return found;
}

void PatternValuePanel::ShowFor(const LogPlan& plan, const LogYield& yield,
                                const std::string& exeDir, const std::string& configDir,
                                const std::optional<Extended>& soldThickness) {
  if (yield.Failure) {
    Clear();
    return;
  }
  const PanelPrices found = PricesBesideCase(exeDir, configDir);
  Show(plan, yield, found.prices, found.note, soldThickness, found.sizes);
}

void PatternValuePanel::ShowMetricFor(const LogPlan& plan, const MetricYield& yield,
                                      const std::string& exeDir, const std::string& configDir) {
  if (yield.Failure) {
    Clear();
    return;
  }
  const PanelPrices found = PricesBesideCase(exeDir, configDir, "cubic metres");
  ShowMetric(plan, yield, found.prices, found.note, found.sizes);
}

void PatternValuePanel::Clear() {
  search_->Stop();
  progressTimer_->stop();
  progress_->hide();
  searchButton_->hide();
  searched_.reset();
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
