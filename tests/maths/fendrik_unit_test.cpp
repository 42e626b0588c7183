#include "fendrik/fendrik_unit.h"

#include <gtest/gtest.h>

namespace brevlin {
namespace {

TEST(FendrikUnit, PrimeTableLivesFromInitializationToFinalization) {
  EXPECT_EQ(PrimeTable(), nullptr);
  FendrikInitialization();
  ASSERT_NE(PrimeTable(), nullptr);
  EXPECT_EQ(PrimeTable()->PrimeCount, 78499);
  EXPECT_EQ(PrimeTable()->NextPrime(1000003), 1000033);
  FendrikFinalization();
  EXPECT_EQ(PrimeTable(), nullptr);
}

}  // namespace
}  // namespace brevlin
