#include "fendrik/divisor_lanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fendrik/candidate_order.h"
#include "fendrik/tprimes.h"
#include "fendrik/trial_divisors.h"
#include "tests/maths/simple_primes.h"

namespace brevlin {
namespace {

const TPrimes& Table() {
  static const TPrimes table(TrialArithmetic::Plain);
  return table;
}

// IsPrime's trial division after the screen (table index 34 on), with remainders: the first divisor
// gives Composite, the first prime above the root Prime, running out of covered primes Undecided.
TrialVerdict ReferenceVerdict(std::uint32_t n, std::int32_t covered) {
  for (std::int32_t index = 2 + DivisorLanes::kScreenSize; index < covered + 2; ++index) {
    const std::int64_t p = Table().PrimeList[index];
    if (n % p == 0)
      return TrialVerdict::Composite;
    if (p * p > n)
      return TrialVerdict::Prime;
  }
  return TrialVerdict::Undecided;
}

struct Kernel {
  std::string name;
  bool vector;
};

std::vector<Kernel> Kernels() {
  std::vector<Kernel> kernels{{"portable", false}};
  if (avx2_kernel::Available())
    kernels.push_back({"avx2", true});
  return kernels;
}

TrialVerdict Decide(const Kernel& kernel, const DivisorLanes& lanes, std::uint32_t n) {
  return kernel.vector ? avx2_kernel::Decide(lanes, n) : portable_kernel::Decide(lanes, n);
}

std::uint32_t ScreenedOut(const Kernel& kernel, const DivisorLanes& lanes, std::uint32_t base,
                          std::int32_t batch) {
  return kernel.vector ? avx2_kernel::ScreenedOut(lanes, base, batch)
                       : portable_kernel::ScreenedOut(lanes, base, batch);
}

// Lanes covering primes up to the first whose square exceeds maxCandidate.
TrialDivisors Divisors(std::uint32_t maxCandidate, bool vector) {
  return TrialDivisors(Table().PrimeList, 5133, maxCandidate, vector);
}

TEST(DivisorLanes, DecideMatchesTrialDivisionByRemainders) {
  // Lanes that end at 1009 (the square of 1013 passes a million), and lanes that run out early.
  const struct {
    std::uint32_t maxCandidate;
    std::uint32_t from;
    std::uint32_t to;
  } cases[] = {
      {1000000, 18769, 60000},
      {1000000, 990001, 1000100},
      {20000, 18769, 40000},  // past 149 squared the lanes leave numbers undecided
  };
  for (const Kernel& kernel : Kernels()) {
    for (const auto& c : cases) {
      const TrialDivisors divisors = Divisors(c.maxCandidate, kernel.vector);
      ASSERT_EQ(divisors.UsesVectorUnit(), kernel.vector);
      for (std::uint32_t n = c.from | 1; n <= c.to; n += 2) {
        ASSERT_EQ(Decide(kernel, divisors.Lanes(), n), ReferenceVerdict(n, divisors.Lanes().count))
            << kernel.name << " n = " << n;
      }
    }
  }
}

TEST(DivisorLanes, ScreenMarksTheCandidatesDivisibleBy3To137) {
  for (const Kernel& kernel : Kernels()) {
    const TrialDivisors divisors = Divisors(1000000, kernel.vector);
    for (std::uint32_t base = 18769; base < 60000; base += 7) {
      for (std::int32_t b = 0; b < kCandidateBatchCount; ++b) {
        std::uint32_t expected = 0;
        for (int i = 0; i < 8; ++i) {
          const std::uint32_t c =
              base + static_cast<std::uint32_t>(kCandidateBatches[b].offsets[i]);
          for (std::int32_t index = 2; index <= 33; ++index) {
            if (c % Table().PrimeList[index] == 0)
              expected |= 1u << i;
          }
        }
        ASSERT_EQ(ScreenedOut(kernel, divisors.Lanes(), base, b), expected)
            << kernel.name << " base " << base << " batch " << b;
      }
    }
  }
}

// Each call from the prime the last one returned goes on with that prime's remainders by the
// screen primes; other calls work them out afresh. The walk hands what the lanes leave undecided
// to the table's own trial division.
TEST(DivisorLanes, NextPrimeInChainsAndJumps) {
  std::int32_t finished = 0;
  const FinishTrial finish = [](const void* context, std::uint32_t candidate) {
    ++*static_cast<std::int32_t*>(const_cast<void*>(context));
    return testing::SimpleIsPrime(candidate);
  };
  for (const Kernel& kernel : Kernels()) {
    for (const std::uint32_t maxCandidate : {2000000u, 20000u}) {
      TrialDivisors divisors = Divisors(maxCandidate, kernel.vector);
      finished = 0;
      std::uint32_t p = 49999;
      for (int step = 0; step < 3000; ++step) {
        const std::uint32_t next = divisors.NextPrime(p, finish, &finished);
        ASSERT_EQ(next, testing::SimpleNextPrime(p)) << kernel.name << " after " << p;
        p = next;
      }
      for (std::uint32_t N = 18769; N < 30000; N += 3) {
        ASSERT_EQ(divisors.NextPrime(N, finish, &finished), testing::SimpleNextPrime(N))
            << kernel.name << " N = " << N;
      }
      EXPECT_EQ(finished > 0, maxCandidate == 20000u) << kernel.name;
    }
  }
}

}  // namespace
}  // namespace brevlin
