#include "fendrik/fraction_text.h"

#include <gtest/gtest.h>

namespace brevlin {
namespace {

struct FractionCase {
  long double value;
  std::int32_t denominator;
  const char* expected;
};

TEST(FractionText, ClosestFractionMode) {
  const FractionCase cases[] = {
      {0.0L, 16, "0"},
      {4.0L, 8, "4"},
      {0.25L, 16, "1/4"},
      {0.7L, 16, "7/10"},
      {2.75L, 16, "2  3/4"},
      {0.3L, 8, "2/7"},
      {0.6L, 4, "2/3"},
      {5.1L, 8, "5  1/8"},
      {0.95L, 16, "15/16"},
      {0.001L, 16, "1/16"},
      {0.000000009L, 16, "0"},
      {0.5L, 1, "1/2"},
      // n/n carries into the whole number.
      {0.99L, 16, "1"},
      {3.99L, 16, "4"},
      // Negative values: the magnitude's text with a sign, unless it is "0".
      {-2.75L, 16, "-2  3/4"},
      {-0.25L, 16, "-1/4"},
      {-0.000000009L, 16, "0"},
  };
  for (const FractionCase& c : cases)
    EXPECT_EQ(FractionText(Extended(c.value), c.denominator, false), c.expected)
        << c.value << " over " << c.denominator;
}

TEST(FractionText, StepModeWithOtherDenominators) {
  const FractionCase cases[] = {
      {0.5L, 1, "1"},  // a half step rounds up into the whole
      {0.49L, 1, "0"},
      {2.3L, 4, "2 1/4"},
      {2.375L, 4, "2 1/2"},
      {0.999L, 64, "1"},
      {0.25L, 2147483647, "536870912/2147483647"},
      {4294967296.5L, 16, "4294967296 1/2"},  // whole parts beyond 32 bits stay exact
      {-9223372036854775808.0L, 16, "-9223372036854775808"},
  };
  for (const FractionCase& c : cases)
    EXPECT_EQ(FractionText(Extended(c.value), c.denominator, true), c.expected)
        << c.value << " over " << c.denominator;
}

TEST(FractionText, Errors) {
  EXPECT_THROW(FractionText(Extended(1.5L), 0, true), DivisionByZero);
  EXPECT_THROW(FractionText(Extended(1e19L), 16, true), InvalidOperation);
  EXPECT_THROW(FractionText(Extended(-1e19L), 16, false), InvalidOperation);
  // The largest whole part with a half that rounds up has no next integer.
  EXPECT_THROW(FractionText(Extended(9223372036854775807.5L), 1, true), InvalidOperation);
}

TEST(Gcd, FollowsTheDividendsSign) {
  struct {
    std::int64_t a, b, expected;
  } cases[] = {
      {12, 18, 6}, {18, 12, 6},   {0, 16, 16},   {16, 0, 16},         {0, 0, 0},
      {7, 16, 1},  {-4, 100, -4}, {100, -4, -4}, {INT64_MIN, -1, -1}, {INT64_MIN, 0, INT64_MIN},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Gcd(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

}  // namespace
}  // namespace brevlin
