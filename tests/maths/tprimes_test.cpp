#include "fendrik/tprimes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "fendrik/prime_list_data.h"
#include "tests/maths/simple_primes.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

using test::SimpleIsPrime;
using test::SimpleNextPrime;

const TPrimes& Table() {
  static const TPrimes table;
  return table;
}

TEST(PrimeTable, HoldsEveryPrimeUpToTheFirstAboveAMillion) {
  const TPrimes& t = Table();
  EXPECT_EQ(t.PrimeCount, 78499);
  EXPECT_EQ(t.PrimeList.size(), 78500u);
  EXPECT_EQ(t.PrimeList.data(), PrimeListData().data());  // no copy of the elements
  EXPECT_EQ(t.WorkList, std::vector<std::int64_t>(201, 0));
  const struct {
    std::int32_t index;
    std::int64_t element;
  } cases[] = {{0, -1}, {1, 2}, {5133, 49999}, {5134, 50021}, {78498, 999983}, {78499, 1000003}};
  for (const auto& c : cases)
    EXPECT_EQ(t.PrimeList[c.index], c.element) << "element " << c.index;
}

TEST(PrimeTable, EqualsASieveOfEratosthenes) {
  const std::vector<std::int64_t> sieved = test::SievedPrimes(1000003);
  const std::vector<std::int64_t> table(Table().PrimeList.begin() + 1, Table().PrimeList.end());
  EXPECT_EQ(table, sieved);
}

TEST(PrimeTable, NextPrime) {
  const struct {
    std::int64_t N;
    std::int64_t next;
  } cases[] = {
      {-5, 2},
      {0, 2},
      {1, 2},
      {2, 3},
      {4, 5},
      {49999, 50021},
      {999983, 1000003},
      {1000003, 1000033},  // the last prime: computed, not looked up
      {1000004, 1000033},
      {std::numeric_limits<std::int64_t>::min(), 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Table().NextPrime(c.N), c.next) << "N = " << c.N;
}

TEST(PrimeTable, IsPrime) {
  const struct {
    std::int64_t N;
    bool prime;
  } cases[] = {
      {-1, false},
      {0, false},
      {1, false},
      {4, false},
      {2, true},
      {3, true},
      {1000003, true},
      {1000006000011, false},  // divisible by 3
      {1000006000093, true},   // root 1000003, the last prime itself
      {10000000000037, true},  // root 3162277, above the table: the wheel decides
      {1000070001221, false},  // 1000033 * 1000037, through the wheel
      {std::numeric_limits<std::int64_t>::min(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Table().IsPrime(c.N), c.prime) << "N = " << c.N;
}

TEST(PrimeTable, FindPrime) {
  const struct {
    std::int64_t N;
    bool found;
    std::int32_t index;
  } cases[] = {
      {2, true, 1},   {49999, true, 5133},    {50000, false, 5134},    {1, false, 1},
      {-1, false, 1}, {1000003, true, 78499}, {1000004, false, 78500},
  };
  for (const auto& c : cases) {
    std::int32_t index = -7;
    EXPECT_EQ(Table().FindPrime(c.N, index), c.found) << "N = " << c.N;
    EXPECT_EQ(index, c.index) << "N = " << c.N;
  }
}

// Thousands of numbers around the ends of the sieve and of the table, and around the squares
// where the table's own trial division gives way to the wheel.
TEST(PrimeTable, AgreesWithASimplePrimeTestAroundItsBoundaries) {
  const struct {
    std::int64_t from;
    std::int64_t to;
    bool checkNext;
  } windows[] = {
      {-20, 3000, true},
      {48000, 52000, true},
      {997000, 1003000, true},
      {1000006000009 - 150, 1000006000009 + 150, false},  // 1000003 squared
      {1000008000016 - 150, 1000008000016 + 150, false},  // 1000004 squared
  };
  for (const auto& w : windows) {
    for (std::int64_t n = w.from; n <= w.to; ++n) {
      ASSERT_EQ(Table().IsPrime(n), SimpleIsPrime(n)) << "IsPrime " << n;
      if (w.checkNext) {
        ASSERT_EQ(Table().NextPrime(n), SimpleNextPrime(n)) << "NextPrime " << n;
      }
    }
  }
}

TEST(PrimeTable, NextPrimeBeyond64BitsIsAnIntegerOverflow) {
  for (const std::int64_t N : {std::int64_t{9223372036854775783}, INT64_MAX}) {
    EXPECT_THROW(Table().NextPrime(N), IntegerOverflow) << "N = " << N;
  }
}

}  // namespace
}  // namespace brevlin
