#include "sawlog/prices/price_rows.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <new>

#include "fendrik/quarter_text.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/sizes/table_rows.h"
#include "utils/csv_field.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

enum Column { kItem, kThickness, kMinWidth, kPrice, kRule, kPer, kName, kUnits, kColumnCount };
constexpr const char* kColumnNames[kColumnCount] = {"item", "thickness", "min_width", "price",
                                                    "rule", "per",       "name",      "units"};

[[noreturn]] void Fail(std::int64_t line, const std::string& text) {
  throw PriceListError("Line " + std::to_string(line) + ": " + text);
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The lines that hold something; the first that cannot be read stops the list.
std::vector<TableRow> LinesOf(std::string_view text) {
  const std::vector<TableRow> lines = ReadTableRows(text);
  for (const TableRow& line : lines)
    if (line.holdsNul)
      Fail(line.line, "the row holds a NUL byte: a price list is a text file (CSV in UTF-8)");
    else if (!line.problem.empty())
      Fail(line.line, line.problem);
  return lines;
}

// Where each column is among the header's cells (or -1 when left out).
struct Header {
  int at[kColumnCount] = {-1, -1, -1, -1, -1, -1, -1, -1};
  std::size_t count = 0;
};

Header HeaderOf(const TableRow& line) {
  Header header;
  header.count = line.cells.size();
  for (std::size_t i = 0; i < line.cells.size(); ++i) {
    const std::string name = Lowered(line.cells[i]);
    const auto known = std::find(std::begin(kColumnNames), std::end(kColumnNames), name);
    if (known == std::end(kColumnNames))
      Fail(line.line, "the header names a column \"" + line.cells[i] + "\"; the columns are " +
                          kPriceHeaderWithCants + " and, where rows are in millimetres, units");
    int& at = header.at[known - std::begin(kColumnNames)];
    if (at >= 0)
      Fail(line.line, "the header names the column \"" + name + "\" twice");
    at = static_cast<int>(i);
  }
  for (Column required : {kItem, kPrice})
    if (header.at[required] < 0)
      Fail(line.line, std::string("the header has no column \"") + kColumnNames[required] +
                          "\"; a price list's first row is its header: " + kPriceHeader);
  return header;
}

class RowReader {
 public:
  RowReader(const Header& header, const TableRow& line) : header_(header), line_(line) {
    if (line.cells.size() > header.count)
      Fail(line.line, "the row has " + std::to_string(line.cells.size()) +
                          " cells, the header names " + std::to_string(header.count));
  }

  std::string Cell(Column column) const {
    const int at = header_.at[column];
    return at >= 0 && static_cast<std::size_t>(at) < line_.cells.size() ? line_.cells[at]
                                                                        : std::string();
  }

  // The cell's number, from 0 to `most`.
  Extended Number(Column column, const char* what, long double most) const {
    const std::string text = Cell(column);
    if (text.empty())
      Fail(line_.line, std::string("the row has no ") + what);
    const std::optional<Extended> value = ParseFloat(text, '.');
    if (!value)
      Fail(line_.line, std::string("the ") + what + " \"" + text +
                           "\" is not a number (write it with a decimal point, as 0.95)");
    if (*value < Extended(0))
      Fail(line_.line, std::string("the ") + what + " must be 0 or more, not " + text);
    if (*value > Extended(most))
      Fail(line_.line, std::string("the ") + what + " must be at most " + MostText(most) +
                           ", not " + text + " (a number that large is surely a slip)");
    return *value;
  }

  // A board's thickness: a number or, in inches, quarters ("5/4"), above 0; in `units`.
  Extended Thickness(Units units) const {
    const std::string text = Cell(kThickness);
    if (units == Units::Inches)
      if (const std::optional<Extended> quarters = QuartersInches(text))
        return *quarters;
    if (!text.empty() && !ParseFloat(text, '.'))
      Fail(line_.line, "the thickness \"" + text +
                           "\" is not a number (write it with a decimal point, as 1.25, or in "
                           "quarters, as 5/4)");
    const Extended value = Number(kThickness, "thickness", MostSection(units));
    if (!(value > Extended(0)))
      Fail(line_.line, "the thickness must be above 0");
    return value;
  }

  void Empty(Column column, const char* item) const {
    if (!Cell(column).empty())
      Fail(line_.line, std::string("a ") + item + " row takes no " + kColumnNames[column]);
  }

  std::int64_t LineNumber() const { return line_.line; }

  // The row's units: its units cell, or inches where it has none.
  Units RowUnits() const {
    const std::string text = Cell(kUnits);
    if (text.empty())
      return Units::Inches;
    const std::optional<Units> units = UnitsOfName(text);
    if (!units)
      Fail(line_.line, "the units \"" + text + "\" are neither in nor mm");
    return *units;
  }

  // The most a thickness or width class may be, in the row's units.
  static long double MostSection(Units units) {
    return units == Units::Millimetres ? kMostPriceInches * kMillimetresPerInch : kMostPriceInches;
  }

 private:
  const Header& header_;
  const TableRow& line_;
};

// A cant row: the rest of the cants by the board foot without a size, else a priced size.
void CantRow(PriceRow& row, const RowReader& in) {
  const bool thickness = !in.Cell(kThickness).empty();
  const bool width = !in.Cell(kMinWidth).empty();
  if (!thickness && !width) {
    for (Column c : {kPer, kName})
      if (!in.Cell(c).empty())
        Fail(row.Line, std::string("a cant row without a size takes no ") + kColumnNames[c] +
                           ": it prices a board foot of every cant of no priced size");
    return;
  }
  if (thickness != width)
    Fail(row.Line,
         "a cant's size takes both its thickness and its min_width (7 and 9 for a tie 7x9)");
  row.CantSized = true;
  row.Thickness = in.Number(kThickness, "thickness", RowReader::MostSection(row.Unit));
  row.MinWidth = in.Number(kMinWidth, "min_width", RowReader::MostSection(row.Unit));
  if (!(row.Thickness > Extended(0)) || !(row.MinWidth > Extended(0)))
    Fail(row.Line, "a cant's thickness and min_width must be above 0");
  const std::string per = Lowered(in.Cell(kPer));
  if (per == "piece")
    row.Per = CantUnit::Piece;
  else if (per.empty() || per == "board-foot")
    row.Per = CantUnit::BoardFoot;
  else
    Fail(row.Line, "the cant's per \"" + in.Cell(kPer) + "\" is none of piece, board-foot");
  row.Name = std::string(CsvCellText(in.Cell(kName)));
  if (row.Name.size() > kMostCantNameLength)
    Fail(row.Line,
         "the cant's name is longer than " + std::to_string(kMostCantNameLength) + " characters");
}

PriceRow RowOf(const RowReader& in) {
  PriceRow row;
  row.Line = in.LineNumber();
  const std::string item = Lowered(in.Cell(kItem));
  row.Unit = in.RowUnits();
  if (item == "board") {
    row.Kind = PriceRow::Item::Board;
    row.Thickness = in.Thickness(row.Unit);
    row.ThicknessInQuarters =
        row.Unit == Units::Inches && QuartersInches(in.Cell(kThickness)).has_value();
    row.MinWidth = in.Cell(kMinWidth).empty()
                       ? Extended(0)
                       : in.Number(kMinWidth, "min_width", RowReader::MostSection(row.Unit));
    for (Column c : {kRule, kPer, kName})
      in.Empty(c, "board");
  } else if (item == "cant") {
    row.Kind = PriceRow::Item::Cant;
    in.Empty(kRule, "cant");
    CantRow(row, in);
  } else if (item == "log") {
    row.Kind = PriceRow::Item::Log;
    for (Column c : {kThickness, kMinWidth, kPer, kName})
      in.Empty(c, "log");
    const std::string rule = in.Cell(kRule);
    const std::optional<LogRule> known = LogRuleOfKey(rule);
    if (!known)
      Fail(row.Line, "the log row's rule \"" + rule + "\" is none of " + LogRuleKeys());
    row.Rule = *known;
  } else {
    Fail(row.Line, "the item \"" + in.Cell(kItem) + "\" is none of board, cant, log");
  }
  row.Price = in.Number(kPrice, "price", kMostPrice);
  return HeldPriceRow(row);
}

}  // namespace

std::vector<PriceRow> ReadPriceRows(std::string_view text) {
  const std::vector<TableRow> lines = LinesOf(text);
  if (lines.empty())
    throw PriceListError(std::string("The price list is empty: its first row is the header ") +
                         kPriceHeader);
  const Header header = HeaderOf(lines.front());
  std::vector<PriceRow> rows;
  for (std::size_t i = 1; i < lines.size(); ++i)
    rows.push_back(RowOf(RowReader(header, lines[i])));
  return rows;
}

PriceList PriceListOfRows(const std::vector<PriceRow>& rows) {
  std::vector<BoardPrice> boards;
  // The line of each thickness's first row and of each thickness and width class.
  std::map<long double, std::pair<std::int64_t, Units>> thicknessLine;
  std::map<std::pair<long double, long double>, std::int64_t> classLine;
  std::vector<CantPrice> cants;
  std::map<std::pair<long double, long double>, std::int64_t> sizeLine;
  const PriceRow* cant = nullptr;
  const PriceRow* log = nullptr;
  for (const PriceRow& row : rows) {
    switch (row.Kind) {
      case PriceRow::Item::Board: {
        const auto key = std::make_pair(row.Thickness.value(), row.MinWidth.value());
        const auto [at, added] = classLine.emplace(key, row.Line);
        if (!added)
          Fail(row.Line, BoardsOfThickness(row.Thickness, row.Unit) +
                             " of this width class are "
                             "priced at line " +
                             std::to_string(at->second) + " already");
        if (thicknessLine.emplace(row.Thickness.value(), std::pair{row.Line, row.Unit}).second &&
            thicknessLine.size() > kMostPricedThicknesses)
          Fail(row.Line, TooManyThicknesses(row.Thickness));
        boards.push_back({row.Thickness, row.MinWidth, row.Price, row.ThicknessInQuarters});
        break;
      }
      case PriceRow::Item::Cant:
        if (row.CantSized) {
          const long double a = row.Thickness.value(), b = row.MinWidth.value();
          const std::pair<long double, long double> size{std::min(a, b), std::max(a, b)};
          const auto [at, added] = sizeLine.emplace(size, row.Line);
          if (!added)
            Fail(row.Line, "cants of this size are priced at line " + std::to_string(at->second) +
                               " already");
          cants.push_back({row.Thickness, row.MinWidth, row.Price, row.Per, row.Name});
          break;
        }
        if (cant)
          Fail(row.Line, "the cant is priced at line " + std::to_string(cant->Line) + " already");
        cant = &row;
        break;
      case PriceRow::Item::Log:
        if (log)
          Fail(row.Line, "the log cost is given at line " + std::to_string(log->Line) + " already");
        log = &row;
        break;
    }
  }
  for (const auto& [thickness, first] : thicknessLine)
    if (!classLine.count({thickness, 0.0L}))
      Fail(first.first, BoardsOfThickness(Extended(thickness), first.second) +
                            " have no price for every width: add a row for them with an "
                            "empty min_width");
  if (boards.empty())
    throw PriceListError("The price list prices no boards: add a row such as board,1,,0.95");
  if (!cant && cants.empty())
    throw PriceListError(
        "The price list has no price for the cant: add a row such as cant,,,0.60 (0 when the "
        "cant is not sold)");
  if (!log)
    throw PriceListError(
        "The price list has no log cost: add a row such as log,,,350,doyle (0 for logs of "
        "your own)");
  PriceList list(std::move(boards), cant ? cant->Price : Extended(0), {log->Rule, log->Price},
                 std::move(cants));
  // A list written in millimetres is written back so.
  const bool metric = std::all_of(rows.begin(), rows.end(), [](const PriceRow& row) {
    return row.Kind == PriceRow::Item::Log || row.Unit == Units::Millimetres;
  });
  if (metric)
    list.SetTextUnits(Units::Millimetres);
  return list;
}

}  // namespace brevlin
