#include "mainform/log_yield_view.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "mainform/cant_curve_chart.h"
#include "mainform/model/error_cause.h"
#include "mainform/pattern_value_panel.h"
#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/yield/cant_width_curve.h"
#include "mainform/yield/log_yield.h"
#include "mainform/yield/yield_table.h"
#include "mainform/yield_scale_chart.h"
#include "utils/errors.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

constexpr int kChartWidth = 560;
constexpr int kChartHeight = 300;
constexpr int kTablesWidth = 420;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QTableWidget* NewTable(const QStringList& heads, const QString& name) {
  auto* table = new QTableWidget(0, static_cast<int>(heads.size()));
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(heads);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return table;
}

// The rows, and a height that shows them all without a scroll bar.
void SetRows(QTableWidget* table, const std::vector<QStringList>& rows) {
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < table->rowCount(); ++r)
    for (int c = 0; c < table->columnCount(); ++c)
      table->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
  int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
  for (int r = 0; r < table->rowCount(); ++r)
    height += table->rowHeight(r);
  table->setFixedHeight(height);
}

}  // namespace

LogYieldView::LogYieldView(TForm1& form)
    : QWidget(&form, Qt::Window),
      form_(form),
      length_(new QLineEdit(QString::number(kFirstLengthFeet))),
      error_(new QLabel),
      tally_(NewTable({tr("Log"), tr("Yield")}, "YieldTally")),
      scale_(NewTable({tr("Rule"), tr("Scale (bd ft)"), tr("Overrun")}, "YieldScale")),
      bars_(new YieldScaleChart),
      curve_(new CantCurveChart),
      value_(new PatternValuePanel) {
  setWindowTitle(tr("Log yield"));
  length_->setObjectName("YieldLengthEdt");
  error_->setObjectName("YieldErrorLabel");
  error_->setWordWrap(true);
  error_->setStyleSheet("color: #b00000; font-weight: bold");
  error_->hide();
  for (QWidget* chart : {static_cast<QWidget*>(bars_), static_cast<QWidget*>(curve_)})
    chart->setMinimumSize(kChartWidth, kChartHeight);

  auto* charts = new QVBoxLayout;
  charts->addWidget(bars_);
  charts->addWidget(curve_);
  auto* columns = new QHBoxLayout(this);
  columns->addWidget(BuildTables());
  columns->addLayout(charts, 1);

  connect(length_, &QLineEdit::textChanged, this, &LogYieldView::Refresh);
  connect(&form_, &TForm1::Planned, this, [this] {
    if (isVisible())
      Refresh();
  });
  connect(curve_, &CantCurveChart::CantWidthClicked, this, &LogYieldView::PickCantWidth);
  connect(value_, &PatternValuePanel::PatternChosen, this, &LogYieldView::ApplyPattern);
}

QWidget* LogYieldView::BuildTables() {
  auto* tables = new QWidget;
  tables->setMinimumWidth(kTablesWidth);
  auto* column = new QVBoxLayout(tables);
  column->setContentsMargins(0, 0, 0, 0);
  auto* length = new QFormLayout;
  length_->setMaximumWidth(length_->fontMetrics().horizontalAdvance("0000000"));
  length->addRow(tr("Log length (whole feet, 1 to 40):"), length_);
  column->addLayout(length);
  column->addWidget(error_);
  column->addWidget(tally_);
  column->addWidget(scale_);
  column->addWidget(value_);
  column->addStretch(1);
  return tables;
}

void LogYieldView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();  // the inputs may have changed while it was hidden
}

void LogYieldView::Refresh() {
  try {
    const LogPlanRequest request = form_.PlanRequest();
    const int feet =
        ParseYieldLength(length_->text().toStdString(), request.inputs.DecimalSeparator);
    const LogPlan plan = LogPlan::Make(request);
    const LogYield yield = LogYieldOf(plan, feet);
    ShowYield(yield, feet);
    std::optional<CantCurvePoint> current;
    if (!yield.Failure)
      current =
          CantCurvePoint{yield.Cant ? yield.Cant->Width : Extended(0),
                         yield.Whole() ? std::optional(yield.WithCantBoardFeet) : std::nullopt};
    curve_->SetCurve(CantWidthCurve(plan, feet), current);
    value_->ShowFor(plan, yield, form_.ExeDir, form_.ConfigDir);
  } catch (const std::exception& e) {
    // A refused length, or a fault of the model: the view shows it and waits for new inputs.
    ClearYield();
    ShowError(e.what());
  }
}

void LogYieldView::ShowYield(const LogYield& yield, int lengthFeet) {
  const char separator = form_.DecimalSeparator();
  const std::optional<LogPlanFailure> failure = yield.FirstFailure();
  ShowError(yield.FirstError(), failure ? failure->cause.text : std::string());
  if (yield.Failure) {
    ClearYield();
    return;
  }
  std::vector<QStringList> tally;
  for (const YieldRow& row : TallyRows(yield, separator))
    tally.push_back({Q(row.Label), Q(row.Value)});
  SetRows(tally_, tally);
  std::vector<QStringList> scale;
  for (const ScaleRow& row : ScaleRows(yield, separator))
    scale.push_back({Q(row.Rule), Q(row.Scale), Q(row.Overrun)});
  SetRows(scale_, scale);
  tally_->setHorizontalHeaderLabels({tr("Log of %1 ft").arg(lengthFeet), tr("Yield")});
  bars_->SetYield(yield);
}

void LogYieldView::ShowError(const std::string& text, const std::string& explanation) {
  error_->setText(Q(ErrorBoxText(text, explanation)));
  error_->setVisible(!text.empty());
}

void LogYieldView::ClearYield() {
  SetRows(tally_, {});
  SetRows(scale_, {});
  tally_->setHorizontalHeaderLabels({tr("Log"), tr("Yield")});
  bars_->Clear();
  curve_->Clear();
  value_->Clear();
}

void LogYieldView::ApplyPattern(const QString& boardThick, const QString& cantWidth) {
  form_.ThickEdt->setText(boardThick);
  form_.CantwEdt->setText(cantWidth);
  form_.SawBtnClick();  // the window plans it, and the view follows its plan
}

void LogYieldView::PickCantWidth(Extended cantWidth) {
  form_.CantwEdt->setText(Q(CantWidthText(cantWidth, form_.DecimalSeparator())));
  Refresh();
}

}  // namespace brevlin
