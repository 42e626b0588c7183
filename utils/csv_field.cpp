#include "utils/csv_field.h"

#include "utils/parse_float.h"

namespace brevlin {

namespace {

constexpr char kGuard = '\'';

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// Whether a spreadsheet may read the text, behind any apostrophes, as a formula.
bool LooksLikeFormula(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kGuard);
  if (start == std::string_view::npos)
    return false;
  text.remove_prefix(start);
  if (text.front() == '\t' || text.front() == '\r')
    return true;
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first]))
    ++first;
  return first < text.size() &&
         std::string_view("=+-@").find(text[first]) != std::string_view::npos;
}

bool IsNumber(std::string_view text) {
  return !text.empty() && !IsBlank(text.front()) &&
         (ParseFloat(text, '.').has_value() || ParseFloat(text, ',').has_value());
}

bool NeedsGuard(std::string_view text) {
  return LooksLikeFormula(text) && (text.front() == kGuard || !IsNumber(text));
}

bool NeedsQuotes(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return text.find_first_of(",\"\r\n") != std::string_view::npos ||
         (!text.empty() && (blank(text.front()) || blank(text.back())));
}

}  // namespace

std::string CsvField(std::string_view text) {
  const bool guard = NeedsGuard(text);
  if (!guard && !NeedsQuotes(text))
    return std::string(text);
  std::string field = "\"";
  if (guard)
    field += kGuard;
  for (const char c : text) {
    if (c == '"')
      field += '"';
    field += c;
  }
  return field + '"';
}

std::string_view CsvCellText(std::string_view field) {
  if (field.size() > 1 && field.front() == kGuard && LooksLikeFormula(field))
    field.remove_prefix(1);
  return field;
}

std::string CsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0)
      line += ',';
    line += CsvField(cells[i]);
  }
  return line + '\n';
}

}  // namespace brevlin
