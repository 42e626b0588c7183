#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "varnoth/digit_base.h"
#include "varnoth/tinteger.h"
#include "varnoth/varnoth_unit.h"

namespace brevlin {
namespace {

// The unit started as the program starts it, with a hook that records every warning.
class Varnoth : public ::testing::Test {
 protected:
  void SetUp() override {
    SetWarningHook([this](const std::string& text) { warnings.push_back(text); });
    VarnothInitialization();
  }
  void TearDown() override {
    VarnothFinalization();
    SetWarningHook(nullptr);
  }

  static void ExpectZeroPool(std::int32_t base) {
    ASSERT_EQ(ScratchPad.size(), 20u);
    for (const std::unique_ptr<TInteger>& entry : ScratchPad) {
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->Sign, 0);
      EXPECT_EQ(entry->Digits, TDigits{0});
      EXPECT_EQ(entry->Base, base);
    }
  }

  std::vector<std::string> warnings;
};

TEST_F(Varnoth, StartUpSetsBase100000AndTwentyZerosWithoutAWarning) {
  EXPECT_EQ(DigitBase, 100000);
  EXPECT_EQ(BaseDigits, 5);
  EXPECT_EQ(ScratchInUse, 0);
  ExpectZeroPool(100000);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(Varnoth, SetDigitBaseTakesThePowerOfTenAtOrNextToTheWantedBase) {
  const struct {
    std::int32_t wanted;
    std::int32_t base;
    std::int32_t digits;
  } cases[] = {
      {100000, 100000, 5},
      {1000000, 1000000, 6},
      {2000000, 1000000, 6},
      {50000, 100000, 5},
      {99999, 100000, 5},
      {123, 1000, 3},
      {101, 100, 2},
      {10, 10, 1},
      {5, 10, 1},
      {-3, 10, 1},
      {std::numeric_limits<std::int32_t>::max(), 1000000, 6},
      {std::numeric_limits<std::int32_t>::min(), 10, 1},
  };
  for (const auto& c : cases) {
    SetDigitBase(c.wanted);
    EXPECT_EQ(DigitBase, c.base) << "wanted " << c.wanted;
    EXPECT_EQ(BaseDigits, c.digits) << "wanted " << c.wanted;
    ExpectZeroPool(c.base);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(Varnoth, SetDigitBaseWithScratchInUseWarnsOnceAndRebuildsThePool) {
  ScratchInUse = 3;
  SetDigitBase(1000);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "Warning - Base value changed,\rall scratchpad variables have been released");
  EXPECT_EQ(ScratchInUse, 0);
  ExpectZeroPool(1000);
  SetDigitBase(100000);  // nothing in use any more
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(Varnoth, AssignInt64InBase100000) {
  const struct {
    std::int64_t V;
    std::int32_t sign;
    TDigits digits;
  } cases[] = {
      {0, 0, {0}},
      {99999, 1, {99999}},
      {100000, 1, {0, 1}},
      {-100001, -1, {1, 1}},
      {-1234567890123, -1, {90123, 45678, 123}},
      {std::numeric_limits<std::int64_t>::max(), 1, {75807, 68547, 37203, 9223}},
      {std::numeric_limits<std::int64_t>::min(), -1, {75808, 68547, 37203, 9223}},
  };
  for (const auto& c : cases) {
    const TInteger created(c.V);
    EXPECT_EQ(created.Sign, c.sign) << c.V;
    EXPECT_EQ(created.Digits, c.digits) << c.V;
    EXPECT_EQ(created.Base, 100000) << c.V;
    TInteger reused(-987654321987654321);
    reused.AssignInt64(c.V);
    EXPECT_EQ(reused.Sign, c.sign) << c.V;
    EXPECT_EQ(reused.Digits, c.digits) << c.V;
  }
}

TEST_F(Varnoth, AssignSmallKeepsTheIntegersOwnBaseUnlessTheValueDoesNotFit) {
  SetDigitBase(10);
  TInteger integer(7);
  SetDigitBase(100000);
  const struct {
    std::int64_t V;
    std::int32_t sign;
    TDigits digits;
    std::int32_t base;
  } cases[] = {
      {-7, -1, {7}, 10},
      {0, 0, {0}, 10},
      {9, 1, {9}, 10},
      {57, 1, {57}, 100000},  // not a digit of base 10: assigned in the current base
      {std::numeric_limits<std::int64_t>::min(), -1, {75808, 68547, 37203, 9223}, 100000},
  };
  for (const auto& c : cases) {
    integer.Base = 10;
    integer.AssignSmall(c.V);
    EXPECT_EQ(integer.Sign, c.sign) << c.V;
    EXPECT_EQ(integer.Digits, c.digits) << c.V;
    EXPECT_EQ(integer.Base, c.base) << c.V;
  }
}

TEST_F(Varnoth, NormalizeRemovesHighZeroDigits) {
  const struct {
    TDigits digits;
    std::int32_t sign;
    TDigits normalized;
    std::int32_t normalizedSign;
  } cases[] = {
      {{}, 1, {0}, 0},           {{5, 0, 0}, 1, {5}, 1}, {{0, 0, 0}, -1, {0}, 0},
      {{0, 3, 0}, 1, {0, 3}, 1}, {{7}, -1, {7}, -1},     {{0}, 1, {0}, 0},
  };
  for (const auto& c : cases) {
    TInteger integer(0);
    integer.Digits = c.digits;
    integer.Sign = c.sign;
    integer.Normalize();
    EXPECT_EQ(integer.Digits, c.normalized);
    EXPECT_EQ(integer.Sign, c.normalizedSign);
  }
}

TEST_F(Varnoth, ReleaseIntegerFreesAndLeavesNull) {
  auto integer = std::make_unique<TInteger>(123456789);
  ReleaseInteger(integer);
  EXPECT_EQ(integer, nullptr);
  ReleaseInteger(integer);  // already gone: nothing happens
  EXPECT_EQ(integer, nullptr);
}

TEST_F(Varnoth, FinalizationReleasesThePool) {
  VarnothFinalization();
  EXPECT_TRUE(ScratchPad.empty());
  VarnothInitialization();  // for TearDown
  ExpectZeroPool(100000);
}

}  // namespace
}  // namespace brevlin
