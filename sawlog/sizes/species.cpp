/*
 * Builds the table of wood species and their shrinkage: figures compiled in here, overlaid with
 * the rows of a user's file. Loading reads the file's text, starts from the built-in table and has
 * ReadTable hand over one row at a time, which is checked whole before it goes in. Problems are
 * gathered across the rows and thrown as one SpeciesError, so a table with some rows left out is
 * not returned. Lookup compares lowered text, which works because stored keys are lower case: the
 * built-in ones are written so, and a user's are lowered before they are stored.
 */
#include "sawlog/sizes/species.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "sawlog/sizes/table_reading.h"
#include "sawlog/sizes/table_rows.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

// Wood Handbook (FPL-GTR-190, 2010), table 4-3, green to ovendry, percent; each figure's source
// is listed in docs/species.md.
struct BuiltInSpecies {
  const char* key;
  const char* name;
  long double radial;
  long double tangential;
};
constexpr BuiltInSpecies kBuiltIn[] = {
    {"white-oak", "White oak", 5.6L, 10.5L},
    {"red-oak", "Northern red oak", 4.0L, 8.6L},
    {"sugar-maple", "Sugar maple", 4.8L, 9.9L},
    {"black-cherry", "Black cherry", 3.7L, 7.1L},
    {"black-walnut", "Black walnut", 5.5L, 7.8L},
    {"yellow-poplar", "Yellow-poplar", 4.6L, 8.2L},
    {"white-ash", "White ash", 4.9L, 7.8L},
    {"beech", "American beech", 5.5L, 11.9L},
    {"basswood", "American basswood", 6.6L, 9.3L},
    {"red-alder", "Red alder", 4.4L, 7.3L},
    {"sweetgum", "Sweetgum", 5.3L, 10.2L},
    {"douglas-fir", "Douglas-fir (coast)", 4.8L, 7.6L},
    {"eastern-white-pine", "Eastern white pine", 2.1L, 6.1L},
    {"loblolly-pine", "Loblolly pine", 4.8L, 7.4L},
    {"longleaf-pine", "Longleaf pine", 5.1L, 7.5L},
    {"western-redcedar", "Western redcedar", 2.4L, 5.0L},
    {"eastern-redcedar", "Eastern redcedar", 3.1L, 4.7L},
    {"balsam-fir", "Balsam fir", 2.9L, 6.9L},
    {"grand-fir", "Grand fir", 3.4L, 7.5L},
    {"white-fir", "White fir", 3.3L, 7.0L},
    {"engelmann-spruce", "Engelmann spruce", 3.8L, 7.1L},
};

// No wood shrinks half its size across the grain: a figure above this is a slip.
const Extended kMostShrinkagePercent(50);

// The enumerators index kSpeciesColumns and, through TableCells, the cells of a row, so the two
// lists must keep the same order.
enum Column { kKey, kName, kRadial, kTangential };
const std::vector<std::string> kSpeciesColumns = {"key", "name", "radial", "tangential"};
constexpr char kSpeciesHeader[] = "key,name,radial,tangential";

// The lambda takes unsigned char because std::tolower is undefined for a negative char, which a
// byte of UTF-8 text can be.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Expects text already lowered, as an upper-case letter fails here. The empty check is needed
// because all_of is true of an empty range.
bool IsKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) {
    return std::islower(c) || std::isdigit(c) || c == '-';
  });
}

// Adds one problem exactly when it returns nothing, so a caller that finds its problem list empty
// may dereference the result.
std::optional<Extended> Shrinkage(std::string_view cell, const char* what,
                                  std::vector<std::string>& problems) {
  const std::string quoted = "\"" + std::string(cell) + "\"";
  if (cell.empty()) {
    problems.push_back(std::string("the row has no ") + what + " shrinkage");
    return std::nullopt;
  }
  const std::optional<Extended> value = ParseFloat(cell, '.');
  // A figure of exactly 50 passes and 0 does not. The test for no value has to come first, since
  // the other two dereference it.
  if (!value || !(*value > Extended(0)) || *value > kMostShrinkagePercent) {
    problems.push_back(std::string("the ") + what +
                       " shrinkage must be a percent above 0 and at most 50, written with a "
                       "decimal point, not " +
                       quoted);
    return std::nullopt;
  }
  return value;
}

}  // namespace

SpeciesTable SpeciesTable::BuiltIn() {
  SpeciesTable table;
  for (const BuiltInSpecies& s : kBuiltIn)
    table.species_.push_back({s.key, s.name, Extended(s.radial), Extended(s.tangential)});
  return table;
}

SpeciesTable SpeciesTable::WithRows(std::string_view text) {
  SpeciesTable table = BuiltIn();
  // The key and line of each row accepted so far, for naming the earlier line of a repeated key. A
  // row refused for a problem is not entered, so a later row with its key is not called a repeat.
  std::vector<std::pair<std::string, std::int64_t>> keyLines;
  const auto readRow = [&](const TableCells& cells) {
    std::vector<std::string> rowProblems;
    const std::string key = Lowered(cells[kKey]);
    if (!IsKey(key))
      rowProblems.push_back("the key \"" + std::string(cells[kKey]) +
                            "\" must be letters, digits and hyphens, as red-oak");
    for (const auto& [seen, line] : keyLines)
      if (seen == key)
        rowProblems.push_back(key + " is given at line " + std::to_string(line) + " already");
    const std::optional<Extended> radial = Shrinkage(cells[kRadial], "radial", rowProblems);
    const std::optional<Extended> tangential =
        Shrinkage(cells[kTangential], "tangential", rowProblems);
    // Nothing below may run with a problem pending: radial and tangential are dereferenced there
    // without a check.
    if (!rowProblems.empty())
      return rowProblems;
    keyLines.emplace_back(key, cells.Line());
    table.Put({key, std::string(cells[kName]), *radial, *tangential});
    return rowProblems;
  };
  // The name column is not among the required ones. Without it a row's name cell reads as empty,
  // and Put then names the species by its key.
  if (const std::optional<std::string> problems = ReadTable(
          text, {"species", kSpeciesHeader, kSpeciesColumns, {kKey, kRadial, kTangential}},
          readRow))
    throw SpeciesError(*problems);
  return table;
}

// A replaced species keeps its place, and a new one goes to the end, so user species follow in
// file order. The whole entry is replaced: a red-oak row with a blank name stays second in the
// list but is then named "red-oak", not "Northern red oak".
void SpeciesTable::Put(Species species) {
  if (species.name.empty())
    species.name = species.key;
  const auto built = std::find_if(species_.begin(), species_.end(),
                                  [&](const Species& s) { return s.key == species.key; });
  if (built != species_.end())
    *built = std::move(species);
  else
    species_.push_back(std::move(species));
}

// The pointer returned is into species_, so it must not outlive the table.
const Species* SpeciesTable::Find(std::string_view key) const {
  const std::string lowered = Lowered(key);
  for (const Species& s : species_)
    if (s.key == lowered)
      return &s;
  return nullptr;
}

std::string SpeciesTable::KeysText() const {
  std::string text;
  for (const Species& s : species_)
    text += (text.empty() ? "" : ", ") + s.key;
  return text;
}

std::string SpeciesFileBeside(const std::string& pricePath) {
  return FileBeside(pricePath, kSpeciesFileName);
}

SpeciesTable LoadSpeciesTable(const std::string& path) {
  const std::optional<std::string> text = ReadTableFile(path, kMaxTableFileBytes);
  if (!text)
    return SpeciesTable::BuiltIn();
  try {
    return SpeciesTable::WithRows(*text);
  } catch (const SpeciesError& e) {
    // WithRows sees only the text, so the path is put ahead of its line problems here. A ReadError
    // is raised before the try and passes through as it is.
    throw SpeciesError("The species table " + path + ":\n" + e.what());
  }
}

}  // namespace brevlin
