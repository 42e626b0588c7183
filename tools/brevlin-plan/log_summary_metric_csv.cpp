#include "tools/brevlin-plan/log_summary_metric_csv.h"

#include <optional>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/yield/metric_yield_table.h"
#include "utils/csv_field.h"
#include "utils/errors.h"
#include "utils/number_text.h"

namespace brevlin::plan {

namespace {

using Row = std::vector<std::string>;

// The metric scales in MetricYield::Scales' order, as column names.
const std::vector<std::string> kScaleColumns = {"jas",      "revised_jas", "hoppus",  "hoppus_feet",
                                                "brereton", "huber",       "smalian", "frustum"};
constexpr std::size_t kValueColumns = 4;
constexpr std::size_t kBestColumns = 5;

std::string Number(Extended value) {
  return DoubleText(value);
}

// To the tenth of a litre, finer than the tenth of a board foot the inch summary gives; a
// volume whose tenths of litres leave 64 bits as the shortest double, so that its row is written.
std::string CubicMetres(Extended value) {
  try {
    return FixedText(value, 4, '.');
  } catch (const Error&) {
    return DoubleText(value);
  }
}

std::string Optional(const std::optional<Extended>& value, std::string (*text)(Extended)) {
  return value ? text(*value) : std::string();
}

std::string Percent(Extended value) {
  return DecimalText(value, '.');
}

std::string Money(Extended value) {
  return MoneyText(value, '.');
}

std::string Millimetres(Extended inches) {
  return Number(ToShown(Units::Millimetres, Quantity::Section, inches));
}

// The scale cells and the recovery against the frustum's, from rows in Scales' order.
Row ScaleCells(const std::vector<MetricScaleRow>& scales) {
  Row cells(kScaleColumns.size() + 1);
  for (std::size_t i = 0; i < scales.size() && i < kScaleColumns.size(); ++i) {
    cells[i] = Optional(scales[i].Volume, CubicMetres);
    if (scales[i].Key == std::string("frustum"))
      cells.back() = Optional(scales[i].RecoveryPercent, Percent);
  }
  return cells;
}

// The row's cells: its own, the extra columns the run has, and the error last.
std::string Assemble(Row row, const Row& scales, const SummaryColumns& columns,
                     const std::string& largeEnd, const Row& value, const Row& best,
                     const std::string& error) {
  row.insert(row.end(), scales.begin(), scales.end());
  if (columns.taper)
    row.push_back(largeEnd);
  if (columns.value)
    row.insert(row.end(), value.begin(), value.end());
  if (columns.best)
    row.insert(row.end(), best.begin(), best.end());
  row.push_back(error);
  return CsvLine(row);
}

std::string LargeEndOf(const LogResult& log) {
  if (!log.Plan)
    return {};
  try {
    const std::optional<Extended> largeEnd = log.Plan->Shape().LargeEnd();
    return largeEnd ? Millimetres(*largeEnd) : std::string();
  } catch (const Error&) {
    return {};  // the row's error says why
  }
}

}  // namespace

std::string MetricSummaryHeader(const SummaryColumns& columns) {
  Row scales = kScaleColumns;
  scales.push_back("recovery_frustum_percent");
  return Assemble({"name", "line", "units", "diameter", "length", "boards", "cubic_metres",
                   "with_cant_cubic_metres"},
                  scales, columns, "large_end",
                  {"value", "log_cost", "margin", "value_recovery_percent"},
                  {"best_board_thick", "best_cant_width", "best_with_cant_cubic_metres",
                   "best_value", "best_gain"},
                  "error");
}

std::string MetricSummaryRow(const LogResult& log, const SummaryColumns& columns,
                             const PlanExtras& extras) {
  Row row(8);
  row[0] = log.Name;
  row[1] = std::to_string(log.Line);
  row[2] = UnitsName(Units::Millimetres);
  if (log.IsLog()) {
    if (log.Plan)
      row[3] = Millimetres(log.Plan->Values().Diameter);
    if (log.Metric)
      row[4] = Number(log.Metric->LengthMetres);
  }
  Row scales(kScaleColumns.size() + 1);
  if (log.Planned() && log.Metric) {
    const MetricYield& y = *log.Metric;
    row[5] = std::to_string(y.Boards);
    row[6] = CubicMetres(y.CubicMetres);
    row[7] = CubicMetres(y.WithCantCubicMetres);
    scales = ScaleCells(y.Scales);
  }
  Row value(kValueColumns), best(kBestColumns);
  if (extras.value) {
    const PlanValue& v = *extras.value;
    value = {Optional(v.Total, Money), Optional(v.LogCost, Money), Optional(v.Margin, Money),
             Optional(v.RecoveryPercent, Percent)};
  }
  if (extras.best && !extras.best->Best.empty()) {
    const Pattern& p = extras.best->Best.front();
    best = {Millimetres(p.Point.BoardThick), Millimetres(p.PlannedCantWidth),
            Optional(p.WithCantCubicMetres, CubicMetres), Optional(p.Value, Money),
            extras.best->Gain ? (extras.best->ByValue ? Money(*extras.best->Gain)
                                                      : CubicMetres(*extras.best->Gain))
                              : std::string()};
  }
  return Assemble(row, scales, columns, LargeEndOf(log), value, best,
                  log.Cause.empty() ? log.Error : log.Error + ". " + log.Cause);
}

std::string MetricSummaryTotalRow(const LogListTotals& totals, const SummaryColumns& columns,
                                  const ValueTotals& values) {
  const Row row{"TOTAL",
                "",
                UnitsName(Units::Millimetres),
                "",
                "",
                std::to_string(totals.Boards),
                CubicMetres(totals.CubicMetres),
                CubicMetres(totals.WithCantCubicMetres)};
  const Row value{Money(values.Value), Money(values.LogCost), Money(values.Margin), ""};
  const Row best{"", "", CubicMetres(values.BestBoardFeet),
                 columns.value ? Money(values.BestValue) : "",
                 columns.value ? Money(values.Gain) : CubicMetres(values.Gain)};
  return Assemble(
      row, ScaleCells(totals.MetricScales), columns, "", value, best,
      std::to_string(totals.Planned) + " planned, " + std::to_string(totals.Failed) + " failed");
}

}  // namespace brevlin::plan
