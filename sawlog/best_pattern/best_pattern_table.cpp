#include "sawlog/best_pattern/best_pattern_table.h"

#include <algorithm>

#include "fendrik/quarter_text.h"
#include "mainform/model/format_measure.h"
#include "mainform/model/units.h"
#include "sawlog/yield/metric_yield_table.h"

namespace brevlin {

namespace {

constexpr const char* kNone = "-";

// The cubic metres of a pattern or a gain, to the litre.
std::string CubicMetresText(Extended m3, char separator) {
  return FixedText(m3, 3, separator);
}

std::string LumberText(const Pattern& p, char separator) {
  if (p.WithCantCubicMetres)
    return CubicMetresText(*p.WithCantCubicMetres, separator);
  return p.WithCantBoardFeet ? DecimalText(*p.WithCantBoardFeet, separator) : kNone;
}

PatternRow RowOf(const std::string& label, const Pattern& p, char separator, bool metric) {
  std::string cant = p.Point.CantWidthText;
  if (!(p.Point.CantWidth == p.PlannedCantWidth))
    cant += " (square " +
            (metric ? FixedText(ToShown(Units::Millimetres, Quantity::Section, p.PlannedCantWidth),
                                1, separator)
                    : DecimalText(p.PlannedCantWidth, separator)) +
            ")";
  std::string thick = p.Point.BoardThickText;
  if (p.Point.SoldThickness)
    thick +=
        " (for " +
        QuartersText(*p.Point.SoldThickness).value_or(PriceNumberText(*p.Point.SoldThickness)) +
        ")";
  return {label, thick, cant, LumberText(p, separator),
          p.Value ? MoneyText(*p.Value, separator) : kNone};
}

std::string Padded(std::string text, std::size_t width, bool right) {
  if (text.size() >= width)
    return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

}  // namespace

std::vector<PatternRow> PatternRows(const BestPatterns& best, char separator) {
  std::vector<PatternRow> rows;
  for (std::size_t i = 0; i < best.Best.size(); ++i)
    rows.push_back(RowOf(std::to_string(i + 1), best.Best[i], separator, best.Metric));
  rows.push_back(RowOf("Current", best.Current, separator, best.Metric));
  return rows;
}

std::string GainText(const BestPatterns& best, char separator) {
  if (!best.Gain)
    return kNone;
  const std::string sign = *best.Gain < Extended(0) ? "" : "+";
  if (best.ByValue)
    return sign + MoneyText(*best.Gain, separator);
  return best.Metric ? sign + CubicMetresText(*best.Gain, separator) + " m3"
                     : sign + DecimalText(*best.Gain, separator) + " bd ft";
}

std::string SearchFailureText(const BestPatterns& best) {
  if (!best.Best.empty() || !best.FirstFailure)
    return {};
  return "No pattern could be planned whole; the first, board thickness " +
         best.FailedPoint->BoardThickText + " with a cant width of " +
         best.FailedPoint->CantWidthText + ": " + best.FirstFailure->Text();
}

std::vector<std::string> BestPatternLines(const BestPatterns& best, char separator) {
  const std::string length = best.Metric ? FixedText(best.LengthMetres, 2, separator) + " m"
                                         : std::to_string(best.LengthFeet) + " ft";
  const char* lumber = best.Metric ? "cubic metres with the cant" : "board feet with the cant";
  std::vector<std::string> lines{"Best patterns, " + length + ", by " +
                                 (best.ByValue ? "value" : lumber) + ", of " +
                                 std::to_string(best.Searched) + " planned"};
  std::vector<PatternRow> rows{
      best.Metric ? PatternRow{"", "Board thick mm", "Cant width mm", "m3", "Value"}
                  : PatternRow{"", "Board thick", "Cant width", "Bd ft", "Value"}};
  for (const PatternRow& row : PatternRows(best, separator))
    rows.push_back(row);
  std::size_t w[5] = {};
  for (const PatternRow& r : rows) {
    w[0] = std::max(w[0], r.Label.size());
    w[1] = std::max(w[1], r.BoardThick.size());
    w[2] = std::max(w[2], r.CantWidth.size());
    w[3] = std::max(w[3], r.BoardFeet.size());
    w[4] = std::max(w[4], r.Value.size());
  }
  for (const PatternRow& r : rows) {
    std::string line = Padded(r.Label, w[0], false) + "  " + Padded(r.BoardThick, w[1], false) +
                       "  " + Padded(r.CantWidth, w[2], false) + "  " +
                       Padded(r.BoardFeet, w[3], true);
    if (best.ByValue)
      line += "  " + Padded(r.Value, w[4], true);
    while (!line.empty() && line.back() == ' ')
      line.pop_back();
    lines.push_back(line);
  }
  if (best.Best.empty())
    lines.push_back("No pattern could be planned whole");
  lines.push_back("Gain over the current pattern: " + GainText(best, separator));
  return lines;
}

}  // namespace brevlin
