#pragma once
// Trial division by the prime table's small odd primes for candidates below 2^32, as the
// construction of the table runs it, and the kernels that do it a vector of lanes at a time.
//
// An odd p divides n exactly when n * inverse mod 2^32 <= (2^32 - 1) / p, inverse being the
// inverse of p modulo 2^32; and p lies above the integer square root of n exactly when p * p > n.
// So each step gives the decision of "n rem p = 0" and "p > Limit" without a division. The screen
// primes also decide through remainders carried from one candidate to the next.

#include <array>
#include <cstdint>

namespace brevlin {

enum class TrialVerdict { Composite, Prime, Undecided };

// Decides a candidate that the lanes leave undecided: trial division by the rest of the table.
using FinishTrial = bool (*)(const void* context, std::uint32_t candidate);

// Lane k holds the odd prime at table index k + 2. Lanes past `count`, up to `padded` (a multiple
// of 8, with at least one such lane past the screen), never divide and their square is 2^32 - 1,
// above every candidate, so whole blocks of 8 can be read and trial division always ends.
struct DivisorLanes {
  // The screen: lanes 0 to 31, the primes 3 to 137, run on eight candidates at a time.
  static constexpr std::int32_t kScreenSize = 32;
  static constexpr std::int32_t kBatchSize = 8;

  const std::uint32_t* inverse = nullptr;
  const std::uint32_t* maxQuotient = nullptr;
  const std::uint32_t* square = nullptr;
  std::int32_t count = 0;
  std::int32_t padded = 0;

  // The screen primes, and for each candidate batch b, candidate i and screen prime j, at
  // [(b * kBatchSize + i) * kScreenSize + j]: the offset of the candidate mod the prime, and the
  // remainder of the batch's base that makes the candidate a multiple of the prime.
  const std::uint16_t* screenPrimes = nullptr;
  const std::uint16_t* offsetRemainder = nullptr;
  const std::uint16_t* divisibleAt = nullptr;
};

// The remainders of the last prime found by the screen primes, for the next NextPrime from it.
struct ScreenRemainders {
  std::array<std::uint16_t, DivisorLanes::kScreenSize> of{};
  std::uint32_t number = 0;
  bool valid = false;
};

// Both kernels give the same answers; the vector one needs a processor with AVX2.
//
// NextPrime: the smallest prime above N, for N at or above the table's last prime, N at least the
//   square of the last screen prime and below 2^30 (see batched_walk.h).
// ScreenedOut: bit i set when candidate i of batch `batch` from `base` is divisible by one of the
//   screen's primes. Every candidate must lie below 2^32 and above the square of the last screen
//   prime, so no screen prime decides "prime" for it.
// Decide: trial division of n from lane kScreenSize on, in table order: the first lane that
//   divides n gives Composite, the first whose square exceeds n (before any divisor) Prime;
//   Undecided when the covered lanes run out first.
namespace portable_kernel {
std::uint32_t NextPrime(const DivisorLanes& lanes, ScreenRemainders& remainders, std::uint32_t N,
                        FinishTrial finish, const void* context);
std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base, std::int32_t batch);
TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n);
}  // namespace portable_kernel

namespace avx2_kernel {
bool Available();
std::uint32_t NextPrime(const DivisorLanes& lanes, ScreenRemainders& remainders, std::uint32_t N,
                        FinishTrial finish, const void* context);
std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base, std::int32_t batch);
TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n);
}  // namespace avx2_kernel

}  // namespace brevlin
