#include "utils/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace brevlin {

namespace {

template <typename T>
std::string ShortestOf(T value) {
  std::array<char, 64> text{};
  const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() ? std::string(text.data(), end) : std::string();
}

bool ReadsBackAs(const std::string& text, long double value) {
  long double read = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
  return ec == std::errc() && end == text.data() + text.size() && read == value;
}

}  // namespace

std::string DoubleText(Extended value) {
  return ShortestOf(static_cast<double>(value.value()));
}

std::string ShortestNumberText(Extended value, char decimalSeparator) {
  std::string text = DoubleText(value);
  if (!ReadsBackAs(text, value.value()))
    text = ShortestOf(value.value());
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

}  // namespace brevlin
