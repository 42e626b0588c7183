#include "sawlog/order/order_file.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "fendrik/quarter_text.h"
#include "mainform/model/units.h"
#include "sawlog/log_list/csv_record_reader.h"
#include "sawlog/log_list/csv_separator.h"
#include "sawlog/log_list/input_file.h"
#include "sawlog/log_list/log_cells_decimal.h"
#include "sawlog/log_list/log_cells_units.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_text.h"
#include "sawlog/log_rules/log_measure.h"
#include "sawlog/order/order_error.h"
#include "utils/input_bounds.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

// What no sane order asks for; a larger number is surely a slip.
constexpr long double kMostPieces = 1e6L;
constexpr long double kMostBoardFeet = 1e9L;
constexpr long double kMostPriority = 1e6L;

enum Column {
  kThickness,
  kLeastWidth,
  kLength,
  kPieces,
  kBoardFeet,
  kPerPiece,
  kPerBoardFoot,
  kPriority,
  kUnits
};
constexpr const char* kColumnNames[] = {
    "thickness",       "least_width",          "length",   "pieces", "board_feet",
    "price_per_piece", "price_per_board_foot", "priority", "units"};
constexpr std::size_t kColumnCount = std::size(kColumnNames);

struct Columns {
  std::optional<std::size_t> at[kColumnCount];
  std::size_t count = 0;
  std::vector<std::string> ignored;
};

std::string ColumnKey(std::string_view cell) {
  std::string key(TrimmedCell(cell));
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

Columns ReadColumns(const std::vector<std::string>& header) {
  Columns columns;
  columns.count = header.size();
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string key = ColumnKey(header[i]);
    const auto* name = std::find_if(std::begin(kColumnNames), std::end(kColumnNames),
                                    [&key](const char* n) { return key == n; });
    if (name == std::end(kColumnNames)) {
      columns.ignored.push_back(QuotedForMessage(TrimmedCell(header[i])) + " (column " +
                                std::to_string(i + 1) + ")");
      continue;
    }
    std::optional<std::size_t>& where = columns.at[name - std::begin(kColumnNames)];
    if (where)
      throw OrderError(std::string("The order's header row names the column \"") + *name +
                       "\" twice");
    where = i;
  }
  if (!columns.at[kThickness] || !columns.at[kLeastWidth] || !columns.at[kLength] ||
      !(columns.at[kPieces] || columns.at[kBoardFeet]))
    throw OrderError(
        "The order's header row must name the columns thickness, least_width, length and "
        "pieces or board_feet");
  return columns;
}

// The number a cell holds, read as the input boxes read numbers; nothing when it holds none.
std::optional<Extended> CellNumber(std::string_view cell, char separator) {
  // Two defaults tell a number from text that is none.
  const Extended a = ParseFloatDefault(cell, Extended(0), separator);
  const Extended b = ParseFloatDefault(cell, Extended(1), separator);
  if (!(a == b))
    return std::nullopt;
  return a;
}

// How a text's numbers are written: a file's with a point, or with the user's separator (and a
// comma where its cells are separated by semicolons or tabs); a table's only as typed.
struct NumberMarks {
  char separator;
  bool pointToo;
  bool commaToo;
};

class RowReader {
 public:
  RowReader(const Columns& columns, const std::vector<std::string>& cells, NumberMarks marks,
            Units units)
      : columns_(columns), cells_(cells), marks_(marks), units_(units) {}

  // The line's units: its units cell, or the order's where it has none (a problem for a cell
  // that names none, the line then read in the order's).
  void ReadUnits() {
    const std::string_view cell = Cell(kUnits);
    if (cell.empty())
      return;
    if (const std::optional<Units> known = UnitsOfName(cell))
      units_ = *known;
    else
      problems_.push_back("the units must be in or mm, not " + QuotedForMessage(cell));
  }
  bool Metric() const { return units_ == Units::Millimetres; }

  std::string_view Cell(Column column) const {
    const std::optional<std::size_t>& at = columns_.at[column];
    if (!at || *at >= cells_.size())
      return {};
    return TrimmedCell(cells_[*at]);
  }
  bool Has(Column column) const { return !Cell(column).empty(); }

  // The cell's number within (low, high] (or [low, high] when lowIncluded); a problem otherwise.
  std::optional<Extended> Number(Column column, long double low, bool lowIncluded, long double high,
                                 const char* what) {
    const std::string_view cell = Cell(column);
    if (cell.empty()) {
      problems_.push_back(std::string("the ") + what + " is missing");
      return std::nullopt;
    }
    const std::string number = NumberText(cell);
    // A thickness in inches may be written in quarters, as lumber is sold ("5/4").
    std::optional<Extended> value = column == kThickness && !Metric()
                                        ? ParseThickness(number, marks_.separator)
                                        : CellNumber(number, marks_.separator);
    // A section in millimetres is checked against the bounds in millimetres, then held in inches.
    const bool section = Metric() && (column == kThickness || column == kLeastWidth);
    const long double scale = section ? kMillimetresPerInch : 1.0L;
    low *= scale;
    high *= scale;
    const std::string range = lowIncluded ? " from " + Text(low) + " to " + Text(high)
                                          : " above " + Text(low) + " and at most " + Text(high);
    if (!value || (lowIncluded ? value->value() < low : value->value() <= low) ||
        value->value() > high) {
      // A table's cell takes only the user's mark; say so where it holds the other.
      const std::string hint =
          !value && !marks_.pointToo ? DecimalMarkHint(cell, marks_.separator) : std::string();
      problems_.push_back(std::string("the ") + what + " must be a number" + range + ", not " +
                          QuotedForMessage(cell) + hint);
      return std::nullopt;
    }
    if (section)
      value = ToHeld(Units::Millimetres, Quantity::Section, *value);
    return value;
  }

  std::optional<int> WholeFeet(Column column, const char* what) {
    if (Metric() && Has(column)) {
      try {
        return MetresAsWholeFeet(NumberText(Cell(column)), marks_.separator);
      } catch (const InputRefused& e) {
        std::string text = e.what();
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        problems_.push_back(text + ", not " + QuotedForMessage(Cell(column)));
        return std::nullopt;
      }
    }
    const std::optional<Extended> feet =
        Number(column, kShortestLogFeet, true, kLongestLogFeet, what);
    if (!feet)
      return std::nullopt;
    const long double f = feet->value();
    if (f != static_cast<long double>(static_cast<int>(f))) {
      problems_.push_back(std::string("the ") + what + " must be a whole number of feet, not " +
                          QuotedForMessage(Cell(column)));
      return std::nullopt;
    }
    return static_cast<int>(f);
  }

  void Problem(std::string text) { problems_.push_back(std::move(text)); }
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  // A file's cell in the user's separator, which the number readers take.
  std::string NumberText(std::string_view cell) const {
    return marks_.pointToo ? CellInSeparator(std::string(cell), marks_.separator, marks_.commaToo)
                           : std::string(cell);
  }

  static std::string Text(long double v) {
    std::string s = std::to_string(static_cast<long long>(v));
    return v == static_cast<long double>(static_cast<long long>(v)) ? s : std::to_string(v);
  }

  const Columns& columns_;
  const std::vector<std::string>& cells_;
  NumberMarks marks_;
  Units units_;
  std::vector<std::string> problems_;
};

void ReadQuantity(RowReader& row, OrderLine& line) {
  if (row.Has(kPieces) == row.Has(kBoardFeet)) {
    row.Problem("give either pieces or board_feet");
    return;
  }
  if (row.Has(kPieces)) {
    line.unit = OrderUnit::Pieces;
    const std::optional<Extended> pieces = row.Number(kPieces, 1, true, kMostPieces, "pieces");
    if (pieces &&
        pieces->value() != static_cast<long double>(static_cast<long long>(pieces->value())))
      row.Problem("the pieces must be a whole number");
    else if (pieces)
      line.quantity = *pieces;
    return;
  }
  line.unit = OrderUnit::BoardFeet;
  if (const auto feet = row.Number(kBoardFeet, 0, false, kMostBoardFeet, "board_feet"))
    line.quantity = *feet;
}

void ReadPrice(RowReader& row, OrderLine& line) {
  if (row.Has(kPerPiece) && row.Has(kPerBoardFoot)) {
    row.Problem("give at most one of price_per_piece and price_per_board_foot");
    return;
  }
  if (row.Has(kPerPiece)) {
    if (const auto p = row.Number(kPerPiece, 0, true, kMostPrice, "price_per_piece"))
      line.price = OrderPrice{OrderPriceUnit::PerPiece, *p};
  } else if (row.Has(kPerBoardFoot)) {
    if (const auto p = row.Number(kPerBoardFoot, 0, true, kMostPrice, "price_per_board_foot"))
      line.price = OrderPrice{OrderPriceUnit::PerBoardFoot, *p};
  }
}

bool AllEmpty(const std::vector<std::string>& cells, std::size_t from = 0) {
  for (std::size_t i = from; i < cells.size(); ++i)
    if (!TrimmedCell(cells[i]).empty())
      return false;
  return true;
}

// The row as a line, or its problems.
std::optional<OrderLine> ReadRow(const Columns& columns, const CsvRecord& record, NumberMarks marks,
                                 Units units, std::vector<std::string>& problems) {
  RowReader row(columns, record.cells, marks, units);
  OrderLine line;
  line.line = record.line;
  if (!record.problem.empty()) {
    row.Problem(record.problem);
  } else if (record.cells.size() > columns.count && !AllEmpty(record.cells, columns.count)) {
    row.Problem("the row has " + std::to_string(record.cells.size()) +
                " cells but the header names " + std::to_string(columns.count) + " columns");
  } else {
    row.ReadUnits();
    if (const auto t = row.Number(kThickness, 0, false, kMostBoardInches, "thickness")) {
      line.thickness = *t;
      line.inQuarters = !row.Metric() && QuartersInches(row.Cell(kThickness)).has_value();
    }
    if (const auto w = row.Number(kLeastWidth, 0, true, kMostBoardInches, "least_width"))
      line.leastWidth = *w;
    if (const auto feet = row.WholeFeet(kLength, "length"))
      line.lengthFeet = *feet;
    ReadQuantity(row, line);
    ReadPrice(row, line);
    if (row.Has(kPriority))
      if (const auto p = row.Number(kPriority, 0, false, kMostPriority, "priority"))
        line.priority = *p;
  }
  if (row.Problems().empty())
    return line;
  problems.push_back("Line " + std::to_string(record.line) + ": " +
                     JoinTexts(row.Problems(), "; "));
  return std::nullopt;
}

CsvRecord ReadHeaderRecord(CsvRecordReader& records) {
  std::optional<CsvRecord> header = records.Next();
  if (!header)
    throw OrderError(
        "The order is empty: it needs a header row naming the columns thickness, least_width, "
        "length and pieces or board_feet");
  if (!header->problem.empty())
    throw OrderError("The order's header row (line " + std::to_string(header->line) +
                     ") cannot be read: " + header->problem);
  return std::move(*header);
}

// The columns of the header row, whose cells may be separated by semicolons or tabs as a log
// list's may.
Columns ReadHeader(CsvRecordReader& records) {
  const CsvHeader header = SettleCsvSeparator(
      records, ReadHeaderRecord(records), [&records] { return ReadHeaderRecord(records); },
      NamesOrderColumns);
  if (header.seemingly == nullptr)
    return ReadColumns(header.record.cells);
  try {
    return ReadColumns(header.record.cells);
  } catch (const OrderError& e) {
    throw OrderError(std::string(e.what()) + "; its cells seem separated by " +
                     header.seemingly->name +
                     ": an order separates them by commas, or names its separator in a first "
                     "line such as \"sep=;\"");
  }
}

Order ReadRecords(CsvRecordReader& records, char separator, bool pointToo, Units units) {
  const Columns columns = ReadHeader(records);
  Order order;
  if (!columns.ignored.empty())
    order.warnings.push_back("Columns ignored: " + JoinTexts(columns.ignored, ", "));
  std::vector<std::string> problems;
  while (std::optional<CsvRecord> record = records.Next()) {
    if (record->problem.empty() && AllEmpty(record->cells))
      continue;
    const NumberMarks marks{separator, pointToo, records.Separator() != ','};
    if (std::optional<OrderLine> line = ReadRow(columns, *record, marks, units, problems))
      order.lines.push_back(std::move(*line));
  }
  if (!problems.empty())
    throw OrderError(JoinTexts(problems, "\n"));
  if (order.lines.empty())
    throw OrderError("The order has no lines: it has only its header row");
  return order;
}

}  // namespace

bool NamesOrderColumns(const std::vector<std::string>& header) {
  try {
    ReadColumns(header);
    return true;
  } catch (const OrderError&) {
    return false;
  }
}

Order ReadOrder(std::istream& in, char decimalSeparator, Units units) {
  CsvRecordReader records(in, "order");
  try {
    return ReadRecords(records, decimalSeparator, true, units);
  } catch (const LogListError& e) {
    throw OrderError(e.what());
  }
}

Order ReadTypedOrder(std::istream& in, char decimalSeparator) {
  CsvRecordReader records(in, "order");
  try {
    return ReadRecords(records, decimalSeparator, false, Units::Inches);
  } catch (const LogListError& e) {
    throw OrderError(e.what());
  }
}

Order ReadOrderFile(const std::string& path, char decimalSeparator, InputPipes pipes, Units units) {
  std::optional<InputFile> file;
  try {
    file.emplace(path, "order", pipes);
  } catch (const LogListError& e) {
    throw OrderError(e.what());
  }
  try {
    return ReadOrder(*file, decimalSeparator, units);
  } catch (const OrderError& e) {
    throw OrderError(EachLineHeaded(path, e.what()));
  }
}

}  // namespace brevlin
