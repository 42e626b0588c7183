#include "sawlog/log_list/log_cells_units.h"

#include "mainform/model/log_shape.h"
#include "mainform/model/metric_inputs.h"
#include "mainform/model/saw_inputs.h"
#include "sawlog/log_list/log_list_text.h"
#include "sawlog/log_rules/log_measure.h"
#include "sawlog/yield/metric_yield_table.h"
#include "utils/errors.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

// A metric length comes from a decimal text, so its feet carry the binary error of that text:
// far below any centimetre, and far above the last bits of the conversion.
constexpr long double kWholeFootTolerance = 1e-9L;

std::string InchTextOrTyped(const std::string& millimetres, char decimalSeparator) {
  const std::optional<Extended> shown = ParseFloat(millimetres, decimalSeparator);
  if (!shown)
    return millimetres;
  return ShortestNumberText(ToHeld(Units::Millimetres, Quantity::Section, *shown),
                            decimalSeparator);
}

}  // namespace

std::optional<Units> RowUnits(std::string_view unitsCell, Units listUnits) {
  const std::string_view text = TrimmedCell(unitsCell);
  if (text.empty())
    return listUnits;
  return UnitsOfName(text);
}

LogCells CellsInInches(LogCells cells, char decimalSeparator) {
  for (const InputField& field : kInputFields)
    cells.inputs.*field.text =
        InchTextOrTyped(std::string(TrimmedCell(cells.inputs.*field.text)), decimalSeparator);
  cells.largeEnd = InchTextOrTyped(std::string(TrimmedCell(cells.largeEnd)), decimalSeparator);
  return cells;
}

int MetresAsWholeFeet(const std::string& metres, char decimalSeparator) {
  const std::string refusal = "The log length in metres must come to a whole number of feet from " +
                              std::to_string(kShortestLogFeet) + " to " +
                              std::to_string(kLongestLogFeet) + " (4.8768 m is 16 ft";
  const std::optional<Extended> shown = ParseFloat(metres, decimalSeparator);
  if (!shown)
    throw InputRefused(refusal + ")");
  const Extended feet = ToHeld(Units::Millimetres, Quantity::LogLength, *shown);
  if (feet < Extended(0) || feet > Extended::FromInt(kLongestLogFeet + 1))
    throw InputRefused(refusal + ")");
  const std::int64_t whole = RoundHalfEven64(feet);
  const Extended off = feet - Extended::FromInt(whole);
  if (off > Extended(kWholeFootTolerance) || off < Extended(-kWholeFootTolerance) ||
      whole < kShortestLogFeet || whole > kLongestLogFeet)
    throw InputRefused(refusal + "; this is " + FixedText(feet, 2, decimalSeparator) + " ft)");
  return static_cast<int>(whole);
}

std::optional<int> MetresWholeFeet(const std::string& metres, char decimalSeparator) {
  try {
    return MetresAsWholeFeet(metres, decimalSeparator);
  } catch (const InputRefused&) {
    return std::nullopt;
  }
}

std::string FeetTextOfMetres(Extended metres, char decimalSeparator) {
  return FeetLogInputsOf({ShortestNumberText(metres, decimalSeparator), ""}, decimalSeparator)
      .length;
}

std::string MetricLargeEndRefusal(std::string_view typed) {
  const long double most = kMaxLargeEndInches * kMillimetresPerInch;
  return "The large end must be a diameter from the small end's up to " +
         std::to_string(static_cast<long long>(most)) + " mm, not '" + std::string(typed) + "'";
}

}  // namespace brevlin
