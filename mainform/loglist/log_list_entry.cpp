#include "mainform/loglist/log_list_entry.h"

#include <vector>

#include "mainform/loglist/log_list_columns.h"
#include "mainform/loglist/log_list_text.h"
#include "mainform/yield/log_yield.h"
#include "utils/errors.h"

namespace brevlin {

LogListEntry ReadLogCells(std::int64_t line, const LogCells& cells, const SawInputs& currentInputs,
                          char decimalSeparator) {
  LogRow row{line, std::string(TrimmedCell(cells.name)), currentInputs, 0};
  std::vector<std::string> problems;
  if (row.name.empty())
    problems.push_back("The name is missing");
  for (const LogListColumnName& column : kInputColumns) {
    const std::string_view text = TrimmedCell(cells.inputs.*column.box);
    if (!text.empty())
      row.inputs.*column.box = std::string(text);
    else if (column.box == &SawInputs::diameter)
      problems.push_back("The diameter is missing");
  }
  const std::string_view length = TrimmedCell(cells.length);
  if (length.empty()) {
    problems.push_back("The length is missing");
  } else {
    try {
      row.lengthFeet = ParseYieldLength(std::string(length), decimalSeparator);
    } catch (const InputRefused& e) {
      problems.push_back(std::string(e.what()) + ", not " + QuotedForMessage(length));
    }
  }
  if (!problems.empty())
    return LogRowError{line, JoinTexts(problems, "; "), cells};
  return row;
}

}  // namespace brevlin
