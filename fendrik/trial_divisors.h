#pragma once

#include <cstdint>
#include <vector>

#include "fendrik/cache_line_allocator.h"
#include "fendrik/divisor_lanes.h"

namespace brevlin {

// The scratch of the prime table's construction: the divisor lanes of the table's odd primes
// below 65,536, from index 2 up to the first prime whose square exceeds maxCandidate, the screen's
// tables, and the kernel that runs them. Lives only while the table is built.
class TrialDivisors {
 public:
  TrialDivisors(const std::vector<std::int64_t>& PrimeList, std::int32_t PrimeCount,
                std::uint32_t maxCandidate, bool useVectorUnit);
  TrialDivisors(const TrialDivisors&) = delete;  // the lanes point into the vectors
  TrialDivisors& operator=(const TrialDivisors&) = delete;

  // Whether batches of candidates above N can be screened: the screen's primes are all there and
  // each of their squares is at most N.
  bool CanScreenAbove(std::int64_t N) const {
    constexpr std::int32_t last = DivisorLanes::kScreenSize - 1;
    return lanes_.count > last && static_cast<std::int64_t>(square_[last]) <= N;
  }

  // The smallest prime above N, for N at or above the table's last prime, with CanScreenAbove(N)
  // and below 2^30; finish decides the candidates the lanes leave undecided. Calls that go on from
  // the prime the last one returned reuse its remainders by the screen primes.
  std::uint32_t NextPrime(std::uint32_t N, FinishTrial finish, const void* context) {
    return vector_ ? avx2_kernel::NextPrime(lanes_, remainders_, N, finish, context)
                   : portable_kernel::NextPrime(lanes_, remainders_, N, finish, context);
  }

  const DivisorLanes& Lanes() const { return lanes_; }
  bool UsesVectorUnit() const { return vector_; }

  // The table index where trial division goes on after Undecided.
  std::int32_t NextTableIndex() const { return lanes_.count + 2; }

 private:
  void PlanScreen(const std::vector<std::int64_t>& PrimeList);

  CacheLineVector<std::uint32_t> inverse_;
  CacheLineVector<std::uint32_t> maxQuotient_;
  CacheLineVector<std::uint32_t> square_;
  CacheLineVector<std::uint16_t> screenPrimes_;
  CacheLineVector<std::uint16_t> offsetRemainder_;
  CacheLineVector<std::uint16_t> divisibleAt_;
  DivisorLanes lanes_;
  ScreenRemainders remainders_;
  bool vector_;
};

}  // namespace brevlin
