#include "fendrik/quarter_text.h"

#include "utils/parse_float.h"

namespace brevlin {

namespace {

constexpr std::string_view kQuarterSuffix = "/4";

std::string_view TrimmedText(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
    text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
    text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<Extended> QuartersInches(std::string_view text) {
  text = TrimmedText(text);
  if (!text.ends_with(kQuarterSuffix))
    return std::nullopt;
  const std::string_view digits = text.substr(0, text.size() - kQuarterSuffix.size());
  // Two digits at most keeps the count far from any overflow before the range check.
  if (digits.empty() || digits.size() > 2)
    return std::nullopt;
  std::int32_t quarters = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9')
      return std::nullopt;
    quarters = quarters * 10 + (c - '0');
  }
  if (quarters < 1 || quarters > kMostQuarters)
    return std::nullopt;
  return Extended::FromInt(quarters) / Extended(4);
}

std::optional<std::string> QuartersText(Extended inches) {
  const Extended quarters = inches * Extended(4);
  if (quarters < Extended(1) || quarters > Extended::FromInt(kMostQuarters))
    return std::nullopt;
  const std::int64_t whole = Trunc64(quarters);
  if (!(Extended::FromInt(whole) == quarters))
    return std::nullopt;
  return std::to_string(whole) + std::string(kQuarterSuffix);
}

std::optional<Extended> ParseThickness(std::string_view text, char decimalSeparator) {
  if (const std::optional<Extended> number = ParseFloat(text, decimalSeparator))
    return number;
  return QuartersInches(text);
}

}  // namespace brevlin
