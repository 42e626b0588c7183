#pragma once
// The columns a log list's header row names.

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <array>

#include "mainform/model/log_shape.h"
#include "mainform/model/saw_model.h"

namespace brevlin {

// The column names of a header row: its name in the files the program writes, or the title of
// its column in the window's table, matched whatever their letter case, blanks and underscores
// ("Cant width", "CANT_WIDTH" and "cantwidth" all name cant_width).
struct LogListColumnName {
  const char* name;
  std::string SawInputs::*box;  // the input box the column stands for; none for name and length
  const char* title;
};

inline constexpr const char* kNameColumn = "name";
inline constexpr const char* kLengthColumn = "length";
inline constexpr const char* kNameTitle = "Name";
inline constexpr const char* kLengthTitle = "Length ft";
inline constexpr const char* kLargeEndColumn = kLogInputFields[1].column;
inline constexpr const char* kLargeEndTitle = "Large end";
// The optional column of the units a row's measures are in: a row in the other units than the
// list is read in is converted, never misread.
inline constexpr const char* kUnitsColumn = "units";
inline constexpr const char* kUnitsTitle = "Units";
// The optional columns of lumber as it is sold and dried: the sold thickness sawn for, the
// species and the moisture content it dries to.
inline constexpr const char* kSawForColumn = "saw_for";
inline constexpr const char* kSawForTitle = "Saw for";
inline constexpr const char* kSpeciesColumn = "species";
inline constexpr const char* kSpeciesTitle = "Species";
inline constexpr const char* kMoistureColumn = "moisture";
inline constexpr const char* kMoistureTitle = "Moisture %";
// The inputs' columns, in kInputFields' order, titled by the inputs' plain names.
constexpr std::array<LogListColumnName, std::size(kInputFields)> InputColumns() {
  std::array<LogListColumnName, std::size(kInputFields)> columns{};
  for (std::size_t i = 0; i < kInputFields.size(); ++i)
    columns[i] = {kInputFields[i].column, kInputFields[i].text, kInputFields[i].name};
  return columns;
}
inline constexpr std::array<LogListColumnName, std::size(kInputFields)> kInputColumns =
    InputColumns();

// The separators a header row may be split by besides the comma, and their names in messages.
struct LogListSeparator {
  char separator;
  const char* name;
};
inline constexpr LogListSeparator kOtherSeparators[] = {{';', "semicolons (;)"}, {'\t', "tabs"}};

// Where each known column is in a row (a cell index), or nothing for an optional column left out.
struct LogListColumns {
  std::size_t name = 0;
  std::size_t length = 0;
  std::optional<std::size_t> largeEnd;
  std::optional<std::size_t> inputs[std::size(kInputColumns)];  // in kInputColumns' order
  std::size_t count = 0;                                        // the cells of the header row
  std::vector<std::string> ignored;  // the header's unknown columns, as "\"name\" (column 4)"
  std::optional<std::size_t> units;  // the units column, if there is one
  std::optional<std::size_t> sawFor, species, moisture;

  // True when the list names a product or a species for its rows.
  bool Sold() const { return sawFor || species; }
};

// Reads the header row's cells. Throws LogListError when name, diameter or length is missing or
// a known column is named twice.
LogListColumns ReadLogListColumns(const std::vector<std::string>& header);

// True when the header row's cells name name, diameter and length.
bool NamesRequiredColumns(const std::vector<std::string>& header);

}  // namespace brevlin
