/*
 * Builds the arrays that the divisor kernels read through DivisorLanes. The constructor picks the
 * odd primes that get a lane, fills in their inverses, quotient limits and squares, and pads to
 * whole blocks; PlanScreen then tabulates remainders for each candidate batch. The lanes only
 * point into this object's vectors.
 */
#include "fendrik/trial_divisors.h"

#include <algorithm>
#include <cstdint>

#include "fendrik/candidate_order.h"

namespace brevlin {

namespace {

// Newton's iteration doubles the correct low bits each step; an odd p is its own inverse
// modulo 8, so four steps reach 48 > 32 bits.
std::uint32_t InverseModulo2To32(std::uint32_t p) {
  std::uint32_t x = p;
  for (int step = 0; step < 4; ++step)
    x *= 2u - p * x;
  // For p = 3 the first step gives 3 * (2 - 9) = -21, and 3 * -21 = -63 is 1 modulo 64: six
  // correct bits.
  return x;
}

constexpr std::int64_t kLaneLimit = 65536;  // squares must fit 32 bits

}  // namespace

TrialDivisors::TrialDivisors(const std::vector<std::int64_t>& PrimeList, std::int32_t PrimeCount,
                             std::uint32_t maxCandidate, bool useVectorUnit)
    : vector_(useVectorUnit) {
  std::int32_t count = 0;
  while (count + 2 <= PrimeCount) {
    // Skips element 0, which is -1, and element 1, the prime 2, whose inverse modulo 2^32 does not
    // exist.
    const std::int64_t p = PrimeList[count + 2];
    if (p >= kLaneLimit)
      break;
    // Counted before the square test, so the first prime whose square passes maxCandidate keeps
    // its lane and can prove a candidate prime. For maxCandidate 100 the lanes are 3, 5, 7 and 11.
    ++count;
    if (p * p > static_cast<std::int64_t>(maxCandidate))
      break;
  }
  // At least one lane of padding after the screen, in whole blocks.
  const std::int32_t used = std::max(count, DivisorLanes::kScreenSize) + 1;
  // Rounds up to a multiple of 8: 32 lanes need 33 and get 40.
  const std::int32_t padded =
      (used + DivisorLanes::kBatchSize - 1) / DivisorLanes::kBatchSize * DivisorLanes::kBatchSize;
  // In padding lanes n * 1 <= 0 fails for every nonzero n, so they never report a divisor.
  inverse_.assign(padded, 1u);
  maxQuotient_.assign(padded, 0u);
  square_.assign(padded, UINT32_MAX);
  for (std::int32_t k = 0; k < count; ++k) {
    const auto p = static_cast<std::uint32_t>(PrimeList[k + 2]);
    inverse_[k] = InverseModulo2To32(p);
    maxQuotient_[k] = UINT32_MAX / p;
    square_[k] = p * p;
  }
  // These pointers hold only while the vectors are not resized.
  lanes_.inverse = inverse_.data();
  lanes_.maxQuotient = maxQuotient_.data();
  lanes_.square = square_.data();
  lanes_.count = count;
  lanes_.padded = padded;
  // With fewer primes than the screen needs, no screen tables are built.
  if (count >= DivisorLanes::kScreenSize)
    PlanScreen(PrimeList);
}

void TrialDivisors::PlanScreen(const std::vector<std::int64_t>& PrimeList) {
  constexpr std::int32_t screen = DivisorLanes::kScreenSize;
  screenPrimes_.resize(screen);
  for (std::int32_t j = 0; j < screen; ++j) {
    screenPrimes_[j] = static_cast<std::uint16_t>(PrimeList[j + 2]);
  }
  offsetRemainder_.resize(kCandidateBatchCount * DivisorLanes::kBatchSize * screen);
  divisibleAt_.resize(offsetRemainder_.size());
  std::size_t at = 0;
  // Batch, then candidate, then prime: the kernels' row indexing depends on this nesting.
  for (const CandidateBatch& batch : kCandidateBatches) {
    for (const std::int32_t offset : batch.offsets) {
      for (const std::uint16_t p : screenPrimes_) {
        const auto remainder = static_cast<std::uint16_t>(offset % p);
        offsetRemainder_[at] = remainder;
        // The outer remainder turns p into 0 when p divides the offset. For p = 7 and offset 9,
        // the remainder is 2 and the entry 5: base 12 gives 21.
        divisibleAt_[at] = static_cast<std::uint16_t>((p - remainder) % p);
        ++at;
      }
    }
  }
  lanes_.screenPrimes = screenPrimes_.data();
  lanes_.offsetRemainder = offsetRemainder_.data();
  lanes_.divisibleAt = divisibleAt_.data();
}

}  // namespace brevlin
