#pragma once

#include <cstdint>
#include <vector>

#include "fendrik/divisor_lanes.h"

namespace brevlin {

// The scratch of the prime table's construction: the divisor lanes of the table's odd primes
// below 65,536, from index 2 up to the first prime whose square exceeds maxCandidate, and the
// kernel that runs them. Lives only while the table is built.
class TrialDivisors {
 public:
  TrialDivisors(const std::vector<std::int64_t>& PrimeList, std::int32_t PrimeCount,
                std::uint32_t maxCandidate, bool useVectorUnit);
  TrialDivisors(const TrialDivisors&) = delete;  // the lanes point into the vectors
  TrialDivisors& operator=(const TrialDivisors&) = delete;

  // Whether batches of candidates above N can be screened: the screen's 16 primes are all there
  // and each of their squares is at most N.
  bool CanScreenAbove(std::int64_t N) const;

  // The smallest prime above N, for N at or above the table's last prime, with CanScreenAbove(N)
  // and below 2^30; finish decides the candidates the lanes leave undecided.
  std::uint32_t NextPrime(std::uint32_t N, FinishTrial finish, const void* context) const {
    return vector_ ? avx2_kernel::NextPrime(lanes_, N, finish, context)
                   : portable_kernel::NextPrime(lanes_, N, finish, context);
  }

  // The table index where trial division goes on after Undecided.
  std::int32_t NextTableIndex() const { return lanes_.count + 2; }

 private:
  std::vector<std::uint32_t> inverse_;
  std::vector<std::uint32_t> maxQuotient_;
  std::vector<std::uint32_t> square_;
  DivisorLanes lanes_;
  bool vector_;
};

}  // namespace brevlin
