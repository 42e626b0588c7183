#include "sawlog/log_list/log_list_columns.h"

#include <algorithm>
#include <cctype>

#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_text.h"

namespace brevlin {

namespace {

constexpr std::size_t kDiameter = 0;  // its place in kInputColumns

// The name without letter case, blanks and underscores.
std::string ColumnKey(std::string_view cell) {
  std::string key;
  for (const unsigned char c : cell)
    if (c > ' ' && c != '_')
      key += static_cast<char>(std::tolower(c));
  return key;
}

bool Names(const std::string& key, const char* name, const char* title) {
  return key == ColumnKey(name) || key == ColumnKey(title);
}

// Where a header cell's key is among the input columns, or their end.
const LogListColumnName* InputColumnOf(const std::string& key) {
  return std::find_if(std::begin(kInputColumns), std::end(kInputColumns),
                      [&key](const LogListColumnName& c) { return Names(key, c.name, c.title); });
}

// Sets where to the column's index; a second column of the same name is refused.
void Place(std::optional<std::size_t>& where, std::size_t index, const char* name) {
  if (where)
    throw LogListError(std::string("The log list's header row names the column \"") + name +
                       "\" twice");
  where = index;
}

}  // namespace

LogListColumns ReadLogListColumns(const std::vector<std::string>& header) {
  LogListColumns columns;
  columns.count = header.size();
  std::optional<std::size_t> name, length;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string key = ColumnKey(header[i]);
    const LogListColumnName* input = InputColumnOf(key);
    if (Names(key, kNameColumn, kNameTitle))
      Place(name, i, kNameColumn);
    else if (Names(key, kLengthColumn, kLengthTitle))
      Place(length, i, kLengthColumn);
    else if (Names(key, kLargeEndColumn, kLargeEndTitle))
      Place(columns.largeEnd, i, kLargeEndColumn);
    else if (Names(key, kUnitsColumn, kUnitsTitle))
      Place(columns.units, i, kUnitsColumn);
    else if (Names(key, kSawForColumn, kSawForTitle))
      Place(columns.sawFor, i, kSawForColumn);
    else if (Names(key, kSpeciesColumn, kSpeciesTitle))
      Place(columns.species, i, kSpeciesColumn);
    else if (Names(key, kMoistureColumn, kMoistureTitle))
      Place(columns.moisture, i, kMoistureColumn);
    else if (input != std::end(kInputColumns))
      Place(columns.inputs[input - std::begin(kInputColumns)], i, input->name);
    else
      columns.ignored.push_back(QuotedForMessage(TrimmedCell(header[i])) + " (column " +
                                std::to_string(i + 1) + ")");
  }

  std::vector<std::string> missing;
  if (!name)
    missing.push_back(kNameColumn);
  if (!columns.inputs[kDiameter])
    missing.push_back(kInputColumns[kDiameter].name);
  if (!length)
    missing.push_back(kLengthColumn);
  if (!missing.empty())
    throw LogListError(
        "The log list's header row must name the columns name, diameter and "
        "length; it lacks " +
        JoinTexts(missing, ", "));
  columns.name = *name;
  columns.length = *length;
  return columns;
}

bool NamesRequiredColumns(const std::vector<std::string>& header) {
  bool name = false, diameter = false, length = false;
  for (const std::string& cell : header) {
    const std::string key = ColumnKey(cell);
    name = name || Names(key, kNameColumn, kNameTitle);
    length = length || Names(key, kLengthColumn, kLengthTitle);
    diameter = diameter || InputColumnOf(key) == std::begin(kInputColumns) + kDiameter;
  }
  return name && diameter && length;
}

}  // namespace brevlin
