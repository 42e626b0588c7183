#include "tools/brevlin-plan/log_summary_csv.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "mainform/model/format_measure.h"
#include "mainform/model/saw_model.h"
#include "sawlog/log_rules/overrun.h"
#include "utils/csv_field.h"
#include "utils/errors.h"
#include "utils/number_text.h"

namespace brevlin::plan {

namespace {

constexpr std::size_t kColumns = 13;  // the plan's, the error last
constexpr std::size_t kValueColumns = 3;
constexpr std::size_t kBestColumns = 5;
constexpr std::size_t kSoldColumns = 4;
constexpr std::size_t kTaperColumns = 4;
using Row = std::vector<std::string>;

Row EmptyRow() {
  return Row(kColumns);
}

// The row with the extra columns put in before its error cell.
Row WithExtras(Row row, const SummaryColumns& columns, const std::vector<std::string>& value,
               const std::vector<std::string>& best,
               const std::vector<std::string>& taper = std::vector<std::string>(kTaperColumns),
               const std::vector<std::string>& sold = {}) {
  const std::string error = row.back();
  row.pop_back();
  if (columns.taper)
    row.insert(row.end(), taper.begin(), taper.end());
  if (columns.value)
    row.insert(row.end(), value.begin(), value.end());
  if (columns.best)
    row.insert(row.end(), best.begin(), best.end());
  if (columns.sold) {
    row.insert(row.end(), sold.begin(), sold.end());
    row.resize(row.size() + kSoldColumns - sold.size());
  }
  row.push_back(error);
  return row;
}

std::string Money(const std::optional<Extended>& money) {
  return money ? MoneyText(*money, '.') : std::string();
}

std::string Number(Extended value) {
  return DoubleText(value);
}

std::string Feet(Extended value) {
  return DecimalText(value, '.');
}

std::string Scale(std::optional<int> value) {
  return value ? std::to_string(*value) : std::string();
}

void FillScales(Row& row, std::int64_t doyle, std::int64_t scribner, std::int64_t quarter,
                std::int64_t eighth) {
  row[7] = std::to_string(doyle);
  row[8] = std::to_string(scribner);
  row[9] = std::to_string(quarter);
  row[10] = std::to_string(eighth);
}

// The log's product, sold board feet (for a log planned whole), species and moisture.
std::vector<std::string> SoldCells(const LogResult& log, const PlanExtras& extras) {
  std::vector<std::string> cells(kSoldColumns);
  if (!extras.sold)
    return cells;
  const SoldBoards& sold = *extras.sold;
  if (sold.product)
    cells[0] = sold.product->sold.Text();
  if (log.Planned() && sold.soldBoardFeet)
    cells[1] = Feet(*sold.soldBoardFeet);
  if (sold.drying) {
    cells[2] = sold.drying->Of().key;
    cells[3] = DoubleText(sold.drying->MoisturePercent());
  }
  return cells;
}

// A tapered log's large end as planned and its volumes; empty cells for a cylinder or a log
// whose shape was refused.
std::vector<std::string> TaperCells(const LogResult& log) {
  std::vector<std::string> cells(kTaperColumns);
  if (!log.Plan)
    return cells;
  std::optional<Extended> largeEnd;
  try {
    largeEnd = log.Plan->Shape().LargeEnd();
  } catch (const Error&) {
    return cells;  // the row's error says why
  }
  if (!largeEnd)
    return cells;
  cells[0] = Number(*largeEnd);
  if (log.Yield && log.Yield->Volume) {
    const LogVolume& volume = *log.Yield->Volume;
    cells[1] = Number(volume.CubicFeet);
    cells[2] = Number(volume.CylinderCubicFeet);
    if (volume.RecoveryFactor)
      cells[3] = Feet(*volume.RecoveryFactor);
  }
  return cells;
}

}  // namespace

std::string SummaryHeader() {
  return "name,line,diameter,length,boards,tally_bf,with_cant_bf,doyle,scribner_decimal_c,"
         "international_quarter_inch,international_eighth_inch,"
         "overrun_international_quarter_inch_percent,error\n";
}

void ValueTotals::Add(const PlanExtras& log) {
  if (log.value && log.value->Total)
    Value = Value + *log.value->Total;
  if (log.value && log.value->LogCost && log.value->Margin) {
    LogCost = LogCost + *log.value->LogCost;
    Margin = Margin + *log.value->Margin;
  }
  if (log.best && !log.best->Best.empty()) {
    const Pattern& best = log.best->Best.front();
    // A search in millimetres ranks by cubic metres, which it adds up in their place.
    const std::optional<Extended>& measure =
        best.WithCantBoardFeet ? best.WithCantBoardFeet : best.WithCantCubicMetres;
    BestBoardFeet = BestBoardFeet + measure.value_or(Extended(0));
    if (best.Value)
      BestValue = BestValue + *best.Value;
    if (log.best->Gain)
      Gain = Gain + *log.best->Gain;
  }
  if (log.sold && log.sold->soldBoardFeet)
    SoldBoardFeet = SoldBoardFeet + *log.sold->soldBoardFeet;
}

std::string SummaryHeader(const SummaryColumns& columns) {
  const Row row{"name",
                "line",
                "diameter",
                "length",
                "boards",
                "tally_bf",
                "with_cant_bf",
                "doyle",
                "scribner_decimal_c",
                "international_quarter_inch",
                "international_eighth_inch",
                "overrun_international_quarter_inch_percent",
                "error"};
  return CsvLine(WithExtras(
      row, columns, {"value", "log_cost", "margin"},
      {"best_board_thick", "best_cant_width", "best_with_cant_bf", "best_value", "best_gain"},
      {"large_end", "cubic_feet", "cylinder_cubic_feet", "recovery_factor"},
      {"saw_for", "sold_bf", "species", "moisture"}));
}

std::string SummaryRow(const LogResult& log, char decimalSeparator, const SummaryColumns& columns,
                       const PlanExtras& extras) {
  Row row = EmptyRow();
  row[0] = log.Name;
  row[1] = std::to_string(log.Line);
  if (log.IsLog()) {
    row[2] = log.Plan ? Number(log.Plan->Values().Diameter)
                      : Number(ParseInputs(log.Inputs, decimalSeparator).Diameter);
    row[3] = std::to_string(log.LengthFeet);
  }
  if (log.Planned() && log.Yield) {
    const LogYield& y = *log.Yield;
    row[4] = std::to_string(y.Boards);
    row[5] = Feet(y.BoardFeet);
    row[6] = Feet(y.WithCantBoardFeet);
    row[7] = Scale(y.Scale.Doyle);
    row[8] = Scale(y.Scale.ScribnerDecimalC);
    row[9] = Scale(y.Scale.InternationalQuarterInch);
    row[10] = Scale(y.Scale.InternationalEighthInch);
    if (y.Overrun.InternationalQuarterInch)
      row[11] = Feet(*y.Overrun.InternationalQuarterInch);
  }
  row[12] = log.Cause.empty() ? log.Error : log.Error + ". " + log.Cause;
  std::vector<std::string> value(kValueColumns), best(kBestColumns);
  if (extras.value)
    value = {Money(extras.value->Total), Money(extras.value->LogCost), Money(extras.value->Margin)};
  if (extras.best && !extras.best->Best.empty()) {
    const Pattern& p = extras.best->Best.front();
    // The widths planned, with a point: a script reads them as numbers.
    best = {Number(p.Point.BoardThick), Number(p.PlannedCantWidth), Feet(*p.WithCantBoardFeet),
            Money(p.Value),
            extras.best->Gain
                ? (extras.best->ByValue ? Money(extras.best->Gain) : Feet(*extras.best->Gain))
                : std::string()};
  }
  return CsvLine(WithExtras(row, columns, value, best, TaperCells(log), SoldCells(log, extras)));
}

std::string SummaryTotalRow(const LogListTotals& totals, const SummaryColumns& columns,
                            const ValueTotals& values) {
  Row row = EmptyRow();
  row[0] = "TOTAL";
  row[4] = std::to_string(totals.Boards);
  row[5] = Feet(totals.TallyBoardFeet);
  row[6] = Feet(totals.WithCantBoardFeet);
  FillScales(row, totals.Doyle, totals.ScribnerDecimalC, totals.InternationalQuarterInch,
             totals.InternationalEighthInch);
  if (const std::optional<Extended> percent =
          OverrunPercent(totals.WithCantBoardFeet, totals.InternationalQuarterInch))
    row[11] = Feet(*percent);
  row[12] =
      std::to_string(totals.Planned) + " planned, " + std::to_string(totals.Failed) + " failed";
  return CsvLine(
      WithExtras(row, columns, {Money(values.Value), Money(values.LogCost), Money(values.Margin)},
                 {"", "", Feet(values.BestBoardFeet), columns.value ? Money(values.BestValue) : "",
                  columns.value ? Money(values.Gain) : Feet(values.Gain)},
                 std::vector<std::string>(kTaperColumns), {"", Feet(values.SoldBoardFeet)}));
}

}  // namespace brevlin::plan
