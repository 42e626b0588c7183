#include "companions/log_yield/log_yield_view.h"
#include "companions/log_yield/read_only_table.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "companions/log_yield/cant_curve_chart.h"
#include "companions/log_yield/dry_sizes_table.h"
#include "companions/log_yield/pattern_value_panel.h"
#include "companions/log_yield/yield_scale_chart.h"
#include "mainform/main_window_link.h"
#include "mainform/model/error_cause.h"
#include "mainform/model/log_shape.h"
#include "mainform/model/metric_inputs.h"
#include "mainform/price_list_dialog.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/marked_box.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/sizes/sold_boards.h"
#include "sawlog/sizes/sold_lines.h"
#include "sawlog/yield/cant_width_curve.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_cant_curve.h"
#include "sawlog/yield/metric_yield_table.h"
#include "sawlog/yield/yield_table.h"
#include "utils/errors.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

constexpr int kChartWidth = 560;
constexpr int kChartHeight = 300;
constexpr int kTablesWidth = 420;
const QString kSettings = QStringLiteral("LogYield");  // the user's settings' name of the view

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QTableWidget* NewTable(const QStringList& heads, const QString& name) {
  QTableWidget* table = NewReadOnlyTable(heads, name);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  return table;
}

}  // namespace

LogYieldView::LogYieldView(MainWindowLink& link)
    : QWidget(link.Window(), Qt::Window),
      link_(link),
      length_(new QLineEdit(Q(link.ShownLogLength()))),
      lengthCaption_(new QLabel),
      error_(new QLabel),
      tally_(NewTable({tr("Log"), tr("Yield")}, "YieldTally")),
      scale_(NewTable(InchScaleHeads(), "YieldScale")),
      bars_(new YieldScaleChart),
      curve_(new CantCurveChart),
      value_(new PatternValuePanel),
      dry_(new DrySizesTable) {
  setWindowTitle(tr("Log yield"));
  tally_->setAccessibleName(tr("Yield of the log"));
  scale_->setAccessibleName(tr("Scale by the log rules"));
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
  // In a scroller, so that the view fits on a small screen.
  auto* content = new QWidget;
  auto* columns = new QHBoxLayout(content);
  columns->addWidget(BuildTables());
  columns->addLayout(charts, 1);
  auto* scroller = new QScrollArea;
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setWidget(content);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scroller);
  content_ = content;
  resize(content->sizeHint());
  // Placed beside the main window each run; sized as last time, else to its contents once shown.
  fitted_ = RestoreWindowPlace(kSettings, *this, true);

  // One length: this box edits it, and shows it when it changes elsewhere.
  connect(length_, &QLineEdit::textChanged, this,
          [this](const QString& text) { link_.SetShownLogLength(text.toStdString()); });
  connect(&link_, &MainWindowLink::LogLengthChanged, this, [this] {
    const QString length = Q(link_.ShownLogLength());
    if (length_->text() != length)
      length_->setText(length);
    RefreshShown();
  });
  connect(&link_, &MainWindowLink::UnitsChanged, this, [this] {
    ShowUnits();
    RefreshShown();
  });
  ShowUnits();
  connect(&link_, &MainWindowLink::Planned, this, &LogYieldView::RefreshShown);
  connect(&link_, &MainWindowLink::Loaded, this, &LogYieldView::RefreshShown);
  connect(curve_, &CantCurveChart::CantWidthClicked, this, &LogYieldView::PickCantWidth);
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  connect(value_, &PatternValuePanel::PatternChosen, this, &LogYieldView::ApplyPattern);
  connect(value_, &PatternValuePanel::EditPricesClicked, this, [this] { EditPrices(link_, this); });
  connect(&link_, &MainWindowLink::PricesChanged, this, &LogYieldView::RefreshShown);
  connect(&link_, &MainWindowLink::SoldChanged, this, &LogYieldView::RefreshShown);
}

void LogYieldView::RefreshShown() {
  if (isVisible())
    Refresh();
}

QWidget* LogYieldView::BuildTables() {
  auto* tables = new QWidget;
  tables->setMinimumWidth(kTablesWidth);
  auto* column = new QVBoxLayout(tables);
  column->setContentsMargins(0, 0, 0, 0);
  auto* length = new QFormLayout;
  length_->setMaximumWidth(length_->fontMetrics().horizontalAdvance("0000000"));
  lengthCaption_->setBuddy(length_);
  length->addRow(lengthCaption_, length_);
  column->addLayout(length);
  column->addWidget(error_);
  column->addWidget(tally_);
  column->addWidget(dry_);
  column->addWidget(scale_);
  column->addWidget(value_);
  column->addStretch(1);
  return tables;
}

void LogYieldView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  KeepWindowPlace(kSettings, *this, true);
}

void LogYieldView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();  // the inputs may have changed while it was hidden
  if (!std::exchange(fitted_, true))
    FitToContents();
}

// As large as every table and chart needs, within the screen's available area, and moved back
// onto it; the rest scrolls.
QStringList LogYieldView::InchScaleHeads() {
  return {tr("Rule"), tr("Scale (bd ft)"), tr("Overrun")};
}

void LogYieldView::FitToContents() {
  // The tables took their heights as they were filled: their layouts learn of it now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QRect area = screen()->availableGeometry();
  const QMargins frame(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QSize room = area.size().shrunkBy(frame);
  resize(size().expandedTo(content_->sizeHint()).boundedTo(room));
  const QRect outer = frameGeometry();
  const int x = std::clamp(outer.left(), area.left(),
                           std::max(area.left(), area.right() - outer.width() + 1));
  const int y =
      std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1));
  move(x, y);
}

void LogYieldView::ShowUnits() {
  const Units units = link_.ShownUnits();
  lengthCaption_->setText(units == Units::Millimetres ? tr("Log length (m):")
                                                      : tr("Log length (whole feet, 1 to 40):"));
  const QString length = Q(link_.ShownLogLength());
  if (length_->text() != length)
    length_->setText(length);
  curve_->SetUnits(units);
}

std::string LogYieldView::PlannedLength() const {
  const std::string typed = length_->text().toStdString();
  return link_.ShownUnits() == Units::Millimetres
             ? FeetLogInputsOf({typed, ""}, link_.DecimalSeparator()).length
             : typed;
}

std::string LogYieldView::MarkLength() {
  std::string problem;
  try {
    // In metres any length the plan takes will do: the metric scales need no whole feet.
    if (link_.ShownUnits() == Units::Millimetres)
      ParseMetresLogLength(length_->text().toStdString(), link_.DecimalSeparator());
    else
      ParseYieldLength(PlannedLength(), link_.DecimalSeparator());
  } catch (const InputRefused& e) {
    problem = e.what();
  }
  MarkBox(*length_, !problem.empty());
  length_->setToolTip(Q(problem));
  return problem;
}

void LogYieldView::Refresh() {
  const std::string lengthProblem = MarkLength();
  try {
    LogPlanRequest request = link_.PlanRequest();
    request.log.length = PlannedLength();
    // A product or a species the tables lack is told beside the yield, which stands without it.
    SoldChoice sold;
    std::string soldProblem;
    try {
      sold = link_.Sold();
    } catch (const Error& e) {
      soldProblem = e.what();
    }
    // The boards are trimmed to their worth at the prices the view values them at (in inches
    // only: the metric view tells no value).
    const PanelPrices prices = PricesBesideCase(link_.ProgramFolder(), link_.ConfigFolder());
    if (prices.prices && request.units == Units::Inches)
      request.valuer = ValuerAt(*prices.prices, sold.SoldThickness());
    const LogPlan plan = LogPlan::Make(request);
    if (request.units == Units::Millimetres) {
      RefreshMetric(plan);
      return;
    }
    const LogYield yield = LogYieldOf(plan);
    std::optional<SoldBoards> boards;
    if (sold.Chosen() && !yield.Failure && request.units == Units::Inches)
      boards = SoldBoardsOf(plan, sold.product, sold.drying);
    ShowYield(yield,
              boards ? SoldTallyRows(*boards, link_.DecimalSeparator()) : std::vector<YieldRow>());
    if (!soldProblem.empty())
      dry_->ShowProblem(soldProblem);
    else if (boards)
      dry_->Show(*boards, link_.DecimalSeparator());
    else
      dry_->Clear();
    std::optional<CantCurvePoint> current;
    if (!yield.Failure)
      current =
          CantCurvePoint{yield.Cant ? yield.Cant->Width : Extended(0),
                         yield.Whole() ? std::optional(yield.WithCantBoardFeet) : std::nullopt};
    curve_->SetCurve(CantWidthCurve(plan), current);
    if (yield.Failure)
      value_->Clear();
    else
      value_->Show(plan, yield, prices.prices, prices.note, sold.SoldThickness(), prices.sizes);
  } catch (const std::exception& e) {
    // A refused length, or a fault of the model: the view shows it and waits for new inputs; a
    // length in metres as the box's mark words it.
    ClearYield();
    const bool metres = link_.ShownUnits() == Units::Millimetres && !lengthProblem.empty();
    ShowError(metres ? lengthProblem : e.what());
  }
}

void LogYieldView::ShowYield(const LogYield& yield, const std::vector<YieldRow>& soldRows) {
  const char separator = link_.DecimalSeparator();
  const std::optional<LogPlanFailure> failure = yield.FirstFailure();
  ShowError(yield.FirstError(), failure ? failure->cause.text : std::string());
  if (yield.Failure) {
    ClearYield();
    return;
  }
  std::vector<QStringList> tally;
  for (const YieldRow& row : TallyRows(yield, separator)) {
    tally.push_back({Q(row.Label), Q(row.Value)});
    if (row.Label == kBoardsLabel)
      for (const YieldRow& sold : soldRows)
        tally.push_back({Q(sold.Label), Q(sold.Value)});
  }
  SetTableRows(tally_, tally);
  std::vector<QStringList> scale;
  for (const ScaleRow& row : ScaleRows(yield, separator))
    scale.push_back({Q(row.Rule), Q(row.Scale), Q(row.Overrun)});
  SetTableRows(scale_, scale);
  tally_->setHorizontalHeaderLabels({tr("Log of %1 ft").arg(yield.LengthFeet), tr("Yield")});
  scale_->setHorizontalHeaderLabels(InchScaleHeads());
  bars_->SetYield(yield);
}

// The yield in cubic metres of a log of any length in metres, the curve on a 5 mm grid.
void LogYieldView::RefreshMetric(const LogPlan& plan) {
  const MetricYield yield = MetricYieldOf(plan);
  const std::optional<LogPlanFailure> failure = yield.FirstFailure();
  ShowError(failure ? failure->ErrorText() : std::string(),
            failure ? failure->cause.text : std::string());
  if (yield.Failure) {
    ClearYield();
    return;
  }
  ShowMetricYield(yield);
  bars_->SetMetricYield(yield);
  const std::optional<Extended> total =
      yield.Whole() ? std::optional(ToHeld(Units::Millimetres, Quantity::LumberVolume,
                                           yield.WithCantCubicMetres))
                    : std::nullopt;
  curve_->SetCurve(MetricCantWidthCurve(plan),
                   CantCurvePoint{yield.Cant ? yield.Cant->Width : Extended(0), total});
  value_->ShowMetricFor(plan, yield, link_.ProgramFolder(), link_.ConfigFolder());
}

// The tables in metric: the tally in cubic metres and the metric scales where the inch rules are.
void LogYieldView::ShowMetricYield(const MetricYield& yield) {
  const char separator = link_.DecimalSeparator();
  std::vector<QStringList> tally;
  for (const YieldRow& row : MetricTallyRows(yield, separator))
    tally.push_back({Q(row.Label), Q(row.Value)});
  SetTableRows(tally_, tally);
  std::vector<QStringList> scale;
  for (const ScaleRow& row : MetricScaleRows(yield, separator))
    scale.push_back({Q(row.Rule), Q(row.Scale), Q(row.Overrun)});
  SetTableRows(scale_, scale);
  tally_->setHorizontalHeaderLabels(
      {tr("Log of %1 m").arg(Q(FixedText(yield.LengthMetres, 2, separator))), tr("Yield")});
  scale_->setHorizontalHeaderLabels({tr("Scale"), tr("Volume"), tr("Recovery")});
}

void LogYieldView::ShowError(const std::string& text, const std::string& explanation) {
  error_->setText(Q(ErrorBoxText(text, explanation)));
  error_->setVisible(!text.empty());
}

void LogYieldView::ClearYield() {
  SetTableRows(tally_, {});
  SetTableRows(scale_, {});
  tally_->setHorizontalHeaderLabels({tr("Log"), tr("Yield")});
  bars_->Clear();
  curve_->Clear();
  value_->Clear();
  dry_->Clear();
}

void LogYieldView::ApplyPattern(const QString& boardThick, const QString& cantWidth) {
  SawInputs texts = link_.Inputs();
  // The link's texts are in inches; a pattern in millimetres shows in the boxes as written.
  const auto planned = [this](std::string SawInputs::*box, const QString& text) {
    return link_.ShownUnits() == Units::Millimetres
               ? InchTextOf(box, text.toStdString(), link_.DecimalSeparator())
               : text.toStdString();
  };
  texts.boardThick = planned(&SawInputs::boardThick, boardThick);
  texts.cantWidth = planned(&SawInputs::cantWidth, cantWidth);
  link_.SetInputs(texts);
  link_.Plan();  // the window plans it, and the view follows its plan
}

void LogYieldView::PickCantWidth(Extended cantWidth) {
  SawInputs texts = link_.Inputs();
  texts.cantWidth = link_.ShownUnits() == Units::Millimetres
                        ? InchTextOf(&SawInputs::cantWidth, MetricCantWidthText(cantWidth),
                                     link_.DecimalSeparator())
                        : CantWidthText(cantWidth, link_.DecimalSeparator());
  link_.SetInputs(texts);
  link_.Plan();  // the view follows the plan
}

}  // namespace brevlin
