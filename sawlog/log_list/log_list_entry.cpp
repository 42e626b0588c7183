#include "sawlog/log_list/log_list_entry.h"

#include <optional>
#include <string_view>
#include <vector>

#include "fendrik/quarter_text.h"
#include "mainform/model/metric_inputs.h"
#include "mainform/model/units.h"
#include "sawlog/log_list/log_cells_decimal.h"
#include "sawlog/log_list/log_cells_units.h"
#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/log_list/log_list_text.h"
#include "sawlog/sizes/dry_size.h"
#include "sawlog/yield/log_yield.h"
#include "utils/errors.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

// What is wrong with a cell of an input column, or nothing. A list's cell is checked where a
// box's text is not: a typing slip must not plan a different log than the one in the list.
std::optional<std::string> CellProblem(const LogListColumnName& column, std::string_view text,
                                       char decimalSeparator) {
  const std::optional<Extended> value = ParseFloat(text, decimalSeparator);
  const std::string cell = std::string("The ") + column.name + " cell ";
  if (!value)
    return cell + "is not a number: " + QuotedForMessage(text) +
           DecimalMarkHint(text, decimalSeparator);
  if (column.box == &SawInputs::diameter && *value <= Extended(0))
    return cell + "must be above 0, not " + QuotedForMessage(text);
  return std::nullopt;
}

// The units of the row, or its problem: a units cell that names none.
std::optional<std::string> UnitsProblem(std::string_view text, std::optional<Units> units) {
  if (units)
    return std::nullopt;
  return "The units cell must be in or mm, not " + QuotedForMessage(text);
}

// The box text a cell stands for: a board thickness in quarters ("5/4") as its inches, which the
// box reads; every other cell as it is. The cell itself stays as typed.
std::string BoxTextOf(const LogListColumnName& column, std::string_view text, char decimalSeparator,
                      bool metric) {
  // Quarters are inches: a row in millimetres holds none.
  if (column.box == &SawInputs::boardThick && !metric)
    if (const std::optional<Extended> quarters = QuartersInches(text))
      return ShortestNumberText(*quarters, decimalSeparator);
  return std::string(text);
}

// Reads the product, species and moisture cells into the row; their problems into `problems`.
void ReadSoldCells(const LogCells& cells, char decimalSeparator, LogRow& row,
                   std::vector<std::string>& problems, LogCellFaults& faults) {
  if (const std::string_view text = TrimmedCell(cells.sawFor); !text.empty()) {
    row.sawFor = ReadWrittenThickness(text);
    faults.sawFor = !row.sawFor;
    if (!row.sawFor)
      problems.push_back("The saw for cell is not a thickness (4/4 or 2): " +
                         QuotedForMessage(text));
  }
  row.species = std::string(TrimmedCell(cells.species));
  if (const std::string_view text = TrimmedCell(cells.moisture); !text.empty()) {
    row.moisture = ParseFloat(text, decimalSeparator);
    if (!row.moisture || *row.moisture < Extended(0) ||
        *row.moisture > Extended(kFibreSaturationPercent)) {
      faults.moisture = true;
      problems.push_back("The moisture cell must be a percent from 0 to 30, not " +
                         QuotedForMessage(text));
    }
  }
}

// Reads the length cell into the row: feet in inches; metres in millimetres, which a list in
// inches takes only where they come to whole feet. Throws InputRefused.
void ReadLength(const std::string& length, bool metric, Units listUnits, char decimalSeparator,
                LogRow& row) {
  if (!metric) {
    row.lengthFeet = ParseYieldLength(length, decimalSeparator);
    return;
  }
  if (listUnits == Units::Inches) {
    row.lengthFeet = MetresAsWholeFeet(length, decimalSeparator);
  } else {
    try {
      ParseMetresLogLength(length, decimalSeparator);
    } catch (const InputRefused&) {
      // The message without its text: the caller adds the text as the other cells' do.
      throw InputRefused("The log length must be a positive number of metres up to " +
                         ShortestNumberText(ToShown(Units::Millimetres, Quantity::LogLength,
                                                    Extended::FromInt(kMaxLogLengthFeet)),
                                            decimalSeparator));
    }
    row.lengthFeet = MetresWholeFeet(length, decimalSeparator).value_or(0);
  }
  row.lengthMetres = ParseFloat(length, decimalSeparator);
}

}  // namespace

LogInputs PlannedLogInputs(const LogRow& row, Units listUnits, char decimalSeparator) {
  if (listUnits == Units::Millimetres && row.lengthMetres)
    return {FeetTextOfMetres(*row.lengthMetres, decimalSeparator), row.largeEnd};
  return {std::to_string(row.lengthFeet), row.largeEnd};
}

LengthRule PlannedLengthRule(Units listUnits) {
  return listUnits == Units::Millimetres ? LengthRule::FromMetres : LengthRule::WholeFeet;
}

LogListEntry ReadLogCells(std::int64_t line, const LogCells& typed, const SawInputs& currentInputs,
                          char decimalSeparator, Units listUnits) {
  const std::optional<Units> units = RowUnits(typed.units, listUnits);
  const bool metric = units == Units::Millimetres;
  // A row in millimetres is read as the same log in inches; an error keeps the cells as typed.
  const LogCells cells = metric ? CellsInInches(typed, decimalSeparator) : typed;
  LogRow row{line, std::string(TrimmedCell(cells.name)), currentInputs, 0, {}};
  std::vector<std::string> problems;
  LogCellFaults faults;
  if (row.name.empty()) {
    problems.push_back("The name is missing");
    faults.name = true;
  }
  if (std::optional<std::string> problem = UnitsProblem(TrimmedCell(typed.units), units))
    problems.push_back(std::move(*problem));
  for (const LogListColumnName& column : kInputColumns) {
    const std::string_view text = TrimmedCell(cells.inputs.*column.box);
    std::optional<std::string> problem;
    if (!text.empty()) {
      row.inputs.*column.box = BoxTextOf(column, text, decimalSeparator, metric);
      problem = CellProblem(column, row.inputs.*column.box, decimalSeparator);
    } else if (column.box == &SawInputs::diameter) {
      problem = "The diameter is missing";
    }
    if (problem) {
      problems.push_back(std::move(*problem));
      faults.inputs.push_back(column.box);
    }
  }
  ReadSoldCells(cells, decimalSeparator, row, problems, faults);
  const std::string_view length = TrimmedCell(cells.length);
  if (length.empty()) {
    problems.push_back("The length is missing");
    faults.length = true;
  } else {
    try {
      ReadLength(std::string(length), metric, listUnits, decimalSeparator, row);
    } catch (const InputRefused& e) {
      problems.push_back(std::string(e.what()) + ", not " + QuotedForMessage(length));
      faults.length = true;
    }
  }
  const std::string_view largeEnd = TrimmedCell(cells.largeEnd);
  // Read against the diameter and the length, so checked only where both read.
  if (!largeEnd.empty() && !faults.length && !faults.Input(&SawInputs::diameter)) {
    row.largeEnd = std::string(largeEnd);
    try {
      const Extended diameter = *ParseFloat(row.inputs.diameter, decimalSeparator);
      LogShape::Read(diameter, PlannedLogInputs(row, listUnits, decimalSeparator), decimalSeparator,
                     PlannedLengthRule(listUnits));
    } catch (const InputRefused& e) {
      // A row in millimetres is told of in millimetres, its cell as typed.
      problems.push_back(metric ? MetricLargeEndRefusal(TrimmedCell(typed.largeEnd)) : e.what());
      faults.largeEnd = true;
    }
  }
  if (!problems.empty())
    return LogRowError{line, JoinTexts(problems, "; "), typed, std::move(faults)};
  return row;
}

}  // namespace brevlin
