/*
 * Searches for primes with AVX2 by working on remainders and products in vector lanes.
 * BatchedNextPrime is instantiated with Kernel: Start supplies a base's remainders by the 32
 * screen primes, ScreenedOut compares them with a precomputed table, Advance shifts them to a
 * later candidate, and Decide runs trial division from the lane after the screen. Remainders pass
 * from one call to the next only through ScreenRemainders. Where the compiler or target does not
 * fit, the same functions forward to the portable kernel.
 */
#include "fendrik/batched_walk.h"
#include "fendrik/divisor_lanes.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BREVLIN_HAVE_AVX2_KERNEL 1
// Enables AVX2 for single functions, so the rest of the program needs no such processor. Callers
// must see Available return true before they enter one of them.
#define BREVLIN_AVX2 __attribute__((target("avx2")))
#include <immintrin.h>
#endif

namespace brevlin::avx2_kernel {

#ifdef BREVLIN_HAVE_AVX2_KERNEL

namespace {

BREVLIN_AVX2 inline __m256i Load(const void* p) {
  // The unaligned form is needed because ScreenRemainders::of is only guaranteed the alignment of
  // a 16-bit integer.
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

BREVLIN_AVX2 inline __m256i Broadcast(std::uint32_t v) {
  return _mm256_set1_epi32(static_cast<std::int32_t>(v));
}

// All-ones in the lanes where a <= b, unsigned.
BREVLIN_AVX2 inline __m256i AtMost(__m256i a, __m256i b) {
  // AVX2 compares 32-bit lanes only as signed numbers, so values from 2^31 up would sort wrongly;
  // the unsigned maximum equals b exactly when a <= b.
  return _mm256_cmpeq_epi32(_mm256_max_epu32(a, b), b);
}

// Bit k is the sign bit of 32-bit lane k, which is enough because comparison results are all ones
// or all zeros.
BREVLIN_AVX2 inline std::uint32_t Mask(__m256i lanes) {
  return static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes)));
}

const std::uint16_t* Row(const std::uint16_t* table, std::int32_t batch, int i) {
  // A row holds one 16-bit entry for each screen prime, so batch 1, candidate 2 starts at (8 + 2)
  // * 32 = 320.
  return table + (batch * DivisorLanes::kBatchSize + i) * DivisorLanes::kScreenSize;
}

// The remainders of a base by the 32 screen primes, 16 bits a lane.
struct Remainders {
  __m256i low;
  __m256i high;
};

// Takes 32 scalar remainders, the slow way in; Advance derives later ones with additions alone.
BREVLIN_AVX2 Remainders RemaindersOf(const DivisorLanes& lanes, std::uint32_t n) {
  alignas(32) std::uint16_t of[DivisorLanes::kScreenSize];
  for (std::int32_t j = 0; j < DivisorLanes::kScreenSize; ++j) {
    of[j] = static_cast<std::uint16_t>(n % lanes.screenPrimes[j]);
  }
  return {Load(of), Load(of + 16)};
}

// Bit i is set when candidate i has a screen prime as divisor. The base's remainder is compared
// with the one that would make the candidate a multiple: for prime 7 and offset 2 that is 5, since
// 5 + 2 = 7.
BREVLIN_AVX2 std::uint32_t Screen(const DivisorLanes& lanes, const Remainders& r,
                                  std::int32_t batch) {
  std::uint32_t composites = 0;
#pragma GCC unroll 8
  for (int i = 0; i < DivisorLanes::kBatchSize; ++i) {
    const std::uint16_t* at = Row(lanes.divisibleAt, batch, i);
    const __m256i hits = _mm256_or_si256(_mm256_cmpeq_epi16(r.low, Load(at)),
                                         _mm256_cmpeq_epi16(r.high, Load(at + 16)));
    // testz gives 1 when no lane matched, hence the negation.
    composites |= static_cast<std::uint32_t>(!_mm256_testz_si256(hits, hits)) << i;
  }
  return composites;
}

// (remainder + step) mod prime for remainder and step below prime: the sum minus the prime wraps
// above the sum exactly when the sum is below the prime.
BREVLIN_AVX2 inline __m256i AddModulo(__m256i remainder, __m256i step, __m256i prime) {
  // With prime 7, 5 + 4 = 9 and 9 - 7 = 2, so the minimum is 2; for 1 + 4 = 5 the subtraction
  // wraps to 65534 and 5 stays. Sums stay below 2 * 137, far from overflowing 16 bits.
  const __m256i sum = _mm256_add_epi16(remainder, step);
  return _mm256_min_epu16(sum, _mm256_sub_epi16(sum, prime));
}

// The remainders of candidate i of the batch.
BREVLIN_AVX2 Remainders Advance(const DivisorLanes& lanes, const Remainders& r, std::int32_t batch,
                                int i) {
  const std::uint16_t* offset = Row(lanes.offsetRemainder, batch, i);
  return {AddModulo(r.low, Load(offset), Load(lanes.screenPrimes)),
          AddModulo(r.high, Load(offset + 16), Load(lanes.screenPrimes + 16))};
}

// Lanes are eight consecutive primes of the table, block after block.
BREVLIN_AVX2 TrialVerdict TrialDivision(const DivisorLanes& lanes, std::uint32_t n) {
  const __m256i candidate = Broadcast(n);
  // The last lane is padding whose square exceeds every candidate, so the loop ends inside.
  for (std::int32_t j = DivisorLanes::kScreenSize;; j += DivisorLanes::kBatchSize) {
    // The low 32 bits of the product are the value modulo 2^32 that the divisibility test needs.
    const __m256i divides =
        AtMost(_mm256_mullo_epi32(candidate, Load(lanes.inverse + j)), Load(lanes.maxQuotient + j));
    // Squares ascend and padding holds the largest value, so the block's last lane shows whether
    // any square in it passes n.
    if (lanes.square[j + 7] > n) {
      // The block where the squares pass n: only the lanes up to the first such one count.
      const std::uint32_t exceeds = ~Mask(AtMost(Load(lanes.square + j), candidate)) & 0xFFu;
      // Isolates the lowest set bit. If exceeds is 11100000 in binary, first is 00100000 and first
      // | (first - 1) is 00111111, so lanes 0 to 5 count. Divisors in later lanes are ignored,
      // which keeps the verdict equal to the portable loop's.
      const std::uint32_t first = exceeds & (0u - exceeds);
      if ((Mask(divides) & (first | (first - 1))) != 0)
        return TrialVerdict::Composite;
      // A first exceeding lane at or past count is padding: the primes ran out before a square
      // passed n, so nothing is proved.
      return j + __builtin_ctz(exceeds) < lanes.count ? TrialVerdict::Prime
                                                      : TrialVerdict::Undecided;
    }
    // Every square here is at most n, so a hit in any of the eight lanes counts.
    if (!_mm256_testz_si256(divides, divides))
      return TrialVerdict::Composite;
  }
}

// The static interface through which BatchedNextPrime reaches this kernel.
struct Kernel {
  using Remainders = avx2_kernel::Remainders;
  BREVLIN_AVX2 static Remainders Start(const DivisorLanes& lanes, const ScreenRemainders& kept,
                                       std::uint32_t N) {
    // Kept remainders serve only the number they were stored for; any other N is reduced afresh.
    if (kept.valid && kept.number == N)
      return {Load(kept.of.data()), Load(kept.of.data() + 16)};
    return RemaindersOf(lanes, N);
  }
  BREVLIN_AVX2 static Remainders Advance(const DivisorLanes& lanes, const Remainders& r,
                                         std::int32_t batch, int i) {
    return avx2_kernel::Advance(lanes, r, batch, i);
  }
  BREVLIN_AVX2 static void Keep(ScreenRemainders& kept, const Remainders& r, std::uint32_t of) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(kept.of.data()), r.low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(kept.of.data() + 16), r.high);
    // The number must be stored with its remainders, because Start relies on it to detect a
    // mismatch.
    kept.number = of;
    kept.valid = true;
  }
  // The base itself goes unused, since r already carries all the screen needs of it.
  BREVLIN_AVX2 static std::uint32_t ScreenedOut(const DivisorLanes& lanes, const Remainders& r,
                                                std::uint32_t, std::int32_t batch) {
    return Screen(lanes, r, batch);
  }
  BREVLIN_AVX2 static TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
    return TrialDivision(lanes, n);
  }
};

}  // namespace

bool Available() {
  return __builtin_cpu_supports("avx2");
}

// Flattened, so that the walk and the kernel run as one function in the vector unit's mode.
BREVLIN_AVX2 __attribute__((flatten)) std::uint32_t NextPrime(const DivisorLanes& lanes,
                                                              ScreenRemainders& remainders,
                                                              std::uint32_t N, FinishTrial finish,
                                                              const void* context) {
  return BatchedNextPrime<Kernel>(lanes, remainders, N, finish, context);
}

// Computes the remainders anew, so it neither reads nor changes any kept state.
BREVLIN_AVX2 std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                                       std::int32_t batch) {
  return Screen(lanes, RemaindersOf(lanes, base), batch);
}

BREVLIN_AVX2 TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
  return TrialDivision(lanes, n);
}

#else

// With no vector kernel compiled in, the functions below still exist and give the portable
// answers.
bool Available() {
  return false;
}

std::uint32_t NextPrime(const DivisorLanes& lanes, ScreenRemainders& remainders, std::uint32_t N,
                        FinishTrial finish, const void* context) {
  return portable_kernel::NextPrime(lanes, remainders, N, finish, context);
}

std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base, std::int32_t batch) {
  return portable_kernel::ScreenedOut(lanes, base, batch);
}

TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
  return portable_kernel::Decide(lanes, n);
}

#endif

}  // namespace brevlin::avx2_kernel
