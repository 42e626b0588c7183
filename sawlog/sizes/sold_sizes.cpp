#include "sawlog/sizes/sold_sizes.h"

#include <utility>

#include "fendrik/quarter_text.h"
#include "sawlog/sizes/table_reading.h"
#include "sawlog/sizes/table_rows.h"
#include "utils/number_text.h"
#include "utils/output_file.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

// The thickest lumber a table may sell, 64/4, and a bound on what it is sawn at that no slip of
// a digit passes.
const Extended kMostInches(16);
const Extended kMostSawnInches(64);

const std::vector<std::string> kSizesColumns = {"sold", "sawn"};
constexpr char kSizesHeader[] = "sold,sawn";

bool InRange(const WrittenThickness& t, Extended most) {
  return t.inches > Extended(0) && t.inches <= most;
}

std::optional<std::string> ThicknessProblem(std::string_view cell, const char* what,
                                            Extended most) {
  const std::string quoted = "\"" + std::string(cell) + "\"";
  if (cell.empty())
    return std::string("the row has no ") + what + " thickness";
  const std::optional<WrittenThickness> t = ReadWrittenThickness(cell);
  if (!t)
    return std::string("the ") + what + " thickness " + quoted +
           " is not a number (write inches with a decimal point, as 1.125, or quarters, as 5/4)";
  if (!InRange(*t, most))
    return std::string("the ") + what + " thickness must be above 0 and at most " +
           ShortestNumberText(most) + " inches, not " + quoted;
  return std::nullopt;
}

}  // namespace

std::string WrittenThickness::Text() const {
  if (inQuarters)
    if (const std::optional<std::string> quarters = QuartersText(inches))
      return *quarters;
  return ShortestNumberText(inches);
}

std::optional<WrittenThickness> ReadWrittenThickness(std::string_view text) {
  if (const std::optional<Extended> quarters = QuartersInches(text))
    return WrittenThickness{*quarters, true};
  if (const std::optional<Extended> inches = ParseFloat(text, '.'))
    return WrittenThickness{*inches, false};
  return std::nullopt;
}

SizesTable::SizesTable(std::vector<SoldSize> sizes) : sizes_(std::move(sizes)) {
  for (std::size_t i = 0; i < sizes_.size(); ++i) {
    const SoldSize& size = sizes_[i];
    if (!InRange(size.sold, kMostInches) || !InRange(size.sawn, kMostSawnInches))
      throw SizesError(
          "A thickness of the sizes table must be above 0 and at most 16 inches "
          "sold and 64 sawn, not " +
          size.sold.Text() + " sawn " + size.sawn.Text());
    for (std::size_t j = 0; j < i; ++j)
      if (sizes_[j].sold == size.sold)
        throw SizesError(size.sold.Text() + " is in the sizes table twice");
  }
}

SizesTable SizesTable::Defaults() {
  const auto quarters = [](int n, long double sawn) {
    return SoldSize{{Extended::FromInt(n) / Extended(4), true}, {Extended(sawn), false}};
  };
  return SizesTable({quarters(4, 1.125L), quarters(5, 1.375L), quarters(6, 1.625L),
                     quarters(8, 2.125L), quarters(10, 2.625L), quarters(12, 3.125L),
                     quarters(16, 4.125L), SoldSize{{Extended(2), false}, {Extended(2), false}}});
}

SizesTable SizesTable::Parse(std::string_view text) {
  std::vector<SoldSize> sizes;
  std::vector<std::int64_t> lines;
  const auto readRow = [&](const TableCells& cells) {
    const std::string_view sold = cells[0];
    const std::string_view sawn = cells[1];
    std::vector<std::string> rowProblems;
    for (auto problem : {ThicknessProblem(sold, "sold", kMostInches),
                         ThicknessProblem(sawn, "sawn", kMostSawnInches)})
      if (problem)
        rowProblems.push_back(*problem);
    if (!rowProblems.empty())
      return rowProblems;
    const SoldSize size{*ReadWrittenThickness(sold), *ReadWrittenThickness(sawn)};
    for (std::size_t i = 0; i < sizes.size(); ++i)
      if (sizes[i].sold == size.sold)
        rowProblems.push_back(size.sold.Text() + " is given at line " + std::to_string(lines[i]) +
                              " already");
    if (rowProblems.empty()) {
      sizes.push_back(size);
      lines.push_back(cells.Line());
    }
    return rowProblems;
  };
  if (const std::optional<std::string> problems =
          ReadTable(text, {"sizes", kSizesHeader, kSizesColumns, {0, 1}}, readRow))
    throw SizesError(*problems);
  return SizesTable(std::move(sizes));
}

std::string SizesTable::Text() const {
  std::string text = std::string(kSizesHeader) + "\n";
  for (const SoldSize& size : sizes_)
    text += TableLine({size.sold.Text(), size.sawn.Text()}) + "\n";
  return text;
}

const SoldSize* SizesTable::Find(const WrittenThickness& sold) const {
  const SoldSize* sameInches = nullptr;
  int sameInchesCount = 0;
  for (const SoldSize& size : sizes_) {
    if (size.sold == sold)
      return &size;
    if (size.sold.inches == sold.inches) {
      sameInches = &size;
      ++sameInchesCount;
    }
  }
  return sameInchesCount == 1 ? sameInches : nullptr;
}

std::string SizesFileBeside(const std::string& pricePath) {
  return FileBeside(pricePath, kSizesFileName);
}

SizesTable LoadSizesTable(const std::string& path) {
  const std::optional<std::string> text = ReadTableFile(path, kMaxTableFileBytes);
  if (!text)
    return SizesTable::Defaults();
  try {
    return SizesTable::Parse(*text);
  } catch (const SizesError& e) {
    throw SizesError("The sizes table " + path + ":\n" + e.what());
  }
}

void SaveSizesTable(const std::string& path, const SizesTable& sizes) {
  WriteOutputFile(path, sizes.Text());
}

}  // namespace brevlin
