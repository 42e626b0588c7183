#include "utils/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace brevlin {
namespace {

constexpr long double kMax = std::numeric_limits<long double>::max();

struct ErrorCase {
  const char* name;
  std::function<void()> step;
  const char* message;
};

TEST(Extended, EachConditionRaisesItsOwnError) {
  const ErrorCase cases[] = {
      {"1/0", [] { (void)(Extended(1) / Extended(0)); }, "Floating point division by zero"},
      {"-1/0", [] { (void)(Extended(-1) / Extended(0)); }, "Floating point division by zero"},
      {"0/0", [] { (void)(Extended(0) / Extended(0)); }, "Invalid floating point operation"},
      {"sqrt(-1)", [] { (void)Sqrt(Extended(-1)); }, "Invalid floating point operation"},
      {"max*2", [] { (void)(Extended(kMax) * Extended(2)); }, "Floating point overflow"},
      {"max+max", [] { (void)(Extended(kMax) + Extended(kMax)); }, "Floating point overflow"},
      {"-max-max", [] { (void)(Extended(-kMax) - Extended(kMax)); }, "Floating point overflow"},
      {"max/0.5", [] { (void)(Extended(kMax) / Extended(0.5L)); }, "Floating point overflow"},
      {"trunc 2^63", [] { (void)Trunc64(Extended(9223372036854775808.0L)); },
       "Invalid floating point operation"},
      {"trunc -2^63-1", [] { (void)Trunc64(Extended(-9223372036854775810.0L)); },
       "Invalid floating point operation"},
      {"trunc32 1e30", [] { (void)Trunc32(Extended(1e30L)); }, "Invalid floating point operation"},
  };
  for (const ErrorCase& c : cases) {
    try {
      c.step();
      ADD_FAILURE() << c.name << " raised nothing";
    } catch (const FloatError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
  }
}

TEST(Extended, QuietConditionsPass) {
  const long double tiny = std::numeric_limits<long double>::denorm_min();
  EXPECT_EQ((Extended(tiny) / Extended(4)).value(), 0.0L);  // underflow is silent
  EXPECT_EQ(Sqrt(Extended(-0.0L)).value(), 0.0L);
  EXPECT_EQ((Extended(1) / Extended(3)).value(), 1.0L / 3.0L);  // rounded once, to extended
}

TEST(Extended, ArcTanIsFiniteForEveryValue) {
  const long double most = std::numeric_limits<long double>::max();
  EXPECT_EQ(ArcTan(Extended(0)).value(), 0.0L);
  EXPECT_NEAR((ArcTan(Extended(1)) * Extended(4)).value(), 3.14159265358979323846L, 1e-18L);
  EXPECT_NEAR(ArcTan(Extended(most)).value(), 1.57079632679489661923L, 1e-18L);
  EXPECT_NEAR(ArcTan(Extended(-most)).value(), -1.57079632679489661923L, 1e-18L);
}

TEST(Extended, TruncationIsTowardZeroAndKeepsLow32Bits) {
  EXPECT_EQ(Trunc64(Extended(-2.9L)), -2);
  EXPECT_EQ(Trunc64(Extended(2.9L)), 2);
  EXPECT_EQ(Trunc64(Extended(-9223372036854775808.0L)), INT64_MIN);
  EXPECT_EQ(Trunc64(Extended(9223372036854775807.5L)), INT64_MAX);
  EXPECT_EQ(Trunc32(Extended(4294967296.0L + 7)), 7);
  EXPECT_EQ(Trunc32(Extended(2147483648.0L)), INT32_MIN);
  EXPECT_EQ(Trunc32(Extended(-1.5L)), -1);
}

TEST(Extended, RoundsHalvesToEven) {
  EXPECT_EQ(RoundHalfEven64(Extended(2.5L)), 2);
  EXPECT_EQ(RoundHalfEven64(Extended(3.5L)), 4);
  EXPECT_EQ(RoundHalfEven64(Extended(-2.5L)), -2);
  EXPECT_EQ(RoundHalfEven64(Extended(0.4999L)), 0);
}

}  // namespace
}  // namespace brevlin
