#include "tools/brevlin-plan/log_summary_csv.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "mainform/log_rules/overrun.h"
#include "mainform/model/format_measure.h"
#include "mainform/model/saw_model.h"
#include "utils/csv_field.h"

namespace brevlin::plan {

namespace {

constexpr std::size_t kColumns = 13;
using Row = std::array<std::string, kColumns>;

std::string Join(const Row& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0)
      line += ',';
    line += CsvField(cells[i]);
  }
  return line + '\n';
}

// The shortest text that reads back as the same double, whatever the locale.
std::string Number(Extended value) {
  std::array<char, 64> text{};
  const auto [end, ec] =
      std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value.value()));
  return ec == std::errc() ? std::string(text.data(), end) : std::string();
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

}  // namespace

std::string SummaryHeader() {
  return "name,line,diameter,length,boards,tally_bf,with_cant_bf,doyle,scribner_decimal_c,"
         "international_quarter_inch,international_eighth_inch,"
         "overrun_international_quarter_inch_percent,error\n";
}

std::string SummaryRow(const LogResult& log, char decimalSeparator) {
  Row row;
  row[0] = log.Name;
  row[1] = std::to_string(log.Line);
  if (log.LengthFeet > 0) {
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
  return Join(row);
}

std::string SummaryTotalRow(const LogListTotals& totals) {
  Row row;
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
  return Join(row);
}

}  // namespace brevlin::plan
