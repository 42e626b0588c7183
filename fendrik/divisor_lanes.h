#pragma once
// Trial division by the prime table's small odd primes for candidates below 2^32, as the
// construction of the table runs it, and the kernels that do it a vector of lanes at a time.
//
// An odd p divides n exactly when n * inverse mod 2^32 <= (2^32 - 1) / p, inverse being the
// inverse of p modulo 2^32; and p lies above the integer square root of n exactly when p * p > n.
// So each step gives the decision of "n rem p = 0" and "p > Limit" without a division.

#include <cstdint>

namespace brevlin {

enum class TrialVerdict { Composite, Prime, Undecided };

// Decides a candidate that the lanes leave undecided: trial division by the rest of the table.
using FinishTrial = bool (*)(const void* context, std::uint32_t candidate);

// Lane k holds the odd prime at table index k + 2. Lanes past `count`, up to `padded` (a multiple
// of 8, with at least one such lane past the screen), never divide and their square is 2^32 - 1,
// above every candidate, so whole blocks of 8 can be read and trial division always ends.
struct DivisorLanes {
  static constexpr std::int32_t kScreenSize = 16;  // lanes 0 to 15: the primes 3 to 59
  static constexpr std::int32_t kBatchSize = 8;

  const std::uint32_t* inverse = nullptr;
  const std::uint32_t* maxQuotient = nullptr;
  const std::uint32_t* square = nullptr;
  std::int32_t count = 0;
  std::int32_t padded = 0;
};

// Both kernels give the same answers; the vector one needs a processor with AVX2.
//
// NextPrime: the smallest prime above N, for N at or above the table's last prime and the
//   square of the last screen prime and below 2^30 (see batched_walk.h).
// ScreenedOut: bit i set when base + offsets[i] is divisible by one of the screen's primes. Every
//   candidate must lie below 2^32 and above the square of the last screen prime, so no screen
//   prime decides "prime" for it.
// Decide: trial division of n from lane kScreenSize on, in table order: the first lane that
//   divides n gives Composite, the first whose square exceeds n (before any divisor) Prime;
//   Undecided when the covered lanes run out first.
namespace portable_kernel {
std::uint32_t NextPrime(const DivisorLanes& lanes, std::uint32_t N, FinishTrial finish,
                        const void* context);
std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                          const std::int32_t* offsets);
TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n);
}  // namespace portable_kernel

namespace avx2_kernel {
bool Available();
std::uint32_t NextPrime(const DivisorLanes& lanes, std::uint32_t N, FinishTrial finish,
                        const void* context);
std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                          const std::int32_t* offsets);
TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n);
}  // namespace avx2_kernel

}  // namespace brevlin
