#include "fendrik/quarter_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace brevlin {
namespace {

TEST(QuarterText, QuartersReadAsInches) {
  const struct {
    const char* text;
    std::optional<long double> inches;
  } cases[] = {
      {"4/4", 1.0L},           {"5/4", 1.25L},          {"8/4", 2.0L},
      {"1/4", 0.25L},          {"64/4", 16.0L},         {" 6/4\t", 1.5L},
      {"04/4", 1.0L},          {"0/4", std::nullopt},   {"65/4", std::nullopt},
      {"100/4", std::nullopt}, {"4/3", std::nullopt},   {"1.5/4", std::nullopt},
      {"+4/4", std::nullopt},  {"-4/4", std::nullopt},  {"4 /4", std::nullopt},
      {"/4", std::nullopt},    {"4/4/4", std::nullopt}, {"4/44", std::nullopt},
      {"", std::nullopt},      {"1", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Extended> read = QuartersInches(c.text);
    ASSERT_EQ(read.has_value(), c.inches.has_value()) << c.text;
    if (read) {
      EXPECT_EQ(read->value(), *c.inches) << c.text;
    }
  }
}

TEST(QuarterText, WholeQuartersWrittenBackAsRead) {
  for (int n = 1; n <= kMostQuarters; ++n) {
    const std::string text = std::to_string(n) + "/4";
    const std::optional<Extended> inches = QuartersInches(text);
    ASSERT_TRUE(inches) << text;
    EXPECT_EQ(QuartersText(*inches), text);
  }
  EXPECT_EQ(QuartersText(Extended(1.125L)), std::nullopt);
  EXPECT_EQ(QuartersText(Extended(0)), std::nullopt);
  EXPECT_EQ(QuartersText(Extended(16.25L)), std::nullopt);
  EXPECT_EQ(QuartersText(Extended(-1)), std::nullopt);
}

TEST(QuarterText, ThicknessCellIsNumberOrQuarters) {
  EXPECT_EQ(ParseThickness("1.125", '.')->value(), 1.125L);
  EXPECT_EQ(ParseThickness("1,125", ',')->value(), 1.125L);
  EXPECT_EQ(ParseThickness("5/4", ',')->value(), 1.25L);
  EXPECT_EQ(ParseThickness("1,125", '.'), std::nullopt);
  EXPECT_EQ(ParseThickness("five quarters", '.'), std::nullopt);
}

}  // namespace
}  // namespace brevlin
