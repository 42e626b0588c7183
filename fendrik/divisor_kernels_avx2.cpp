#include "fendrik/divisor_lanes.h"

#include "fendrik/batched_walk.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BREVLIN_HAVE_AVX2_KERNEL 1
#define BREVLIN_AVX2 __attribute__((target("avx2")))
#include <immintrin.h>
#endif

namespace brevlin::avx2_kernel {

#ifdef BREVLIN_HAVE_AVX2_KERNEL

namespace {

BREVLIN_AVX2 inline __m256i Load(const std::uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// All-ones in the lanes where a <= b, unsigned.
BREVLIN_AVX2 inline __m256i AtMost(__m256i a, __m256i b) {
  return _mm256_cmpeq_epi32(_mm256_max_epu32(a, b), b);
}

BREVLIN_AVX2 inline __m256i Broadcast(std::uint32_t v) {
  return _mm256_set1_epi32(static_cast<std::int32_t>(v));
}

BREVLIN_AVX2 inline std::uint32_t Mask(__m256i lanes) {
  return static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes)));
}

}  // namespace

bool Available() {
  return __builtin_cpu_supports("avx2");
}

// Lanes are the eight candidates; each screen prime is broadcast in turn.
BREVLIN_AVX2 std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                                       const std::int32_t* offsets) {
  const __m256i candidates = _mm256_add_epi32(
      Broadcast(base), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets)));
  __m256i even = _mm256_setzero_si256();
  __m256i odd = _mm256_setzero_si256();
  for (std::int32_t k = 0; k < DivisorLanes::kScreenSize; k += 2) {
    // Two independent chains keep the multiplier busy.
    even = _mm256_or_si256(even, AtMost(_mm256_mullo_epi32(candidates, Broadcast(lanes.inverse[k])),
                                        Broadcast(lanes.maxQuotient[k])));
    odd =
        _mm256_or_si256(odd, AtMost(_mm256_mullo_epi32(candidates, Broadcast(lanes.inverse[k + 1])),
                                    Broadcast(lanes.maxQuotient[k + 1])));
  }
  return Mask(_mm256_or_si256(even, odd));
}

// Lanes are eight consecutive primes of the table, block after block.
BREVLIN_AVX2 TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
  const __m256i candidate = Broadcast(n);
  // The last lane is padding whose square exceeds every candidate, so the loop ends inside.
  for (std::int32_t j = DivisorLanes::kScreenSize;; j += 8) {
    const __m256i divides =
        AtMost(_mm256_mullo_epi32(candidate, Load(lanes.inverse + j)), Load(lanes.maxQuotient + j));
    if (lanes.square[j + 7] > n) {
      // The block where the squares pass n: only the lanes up to the first such one count.
      const std::uint32_t exceeds = ~Mask(AtMost(Load(lanes.square + j), candidate)) & 0xFFu;
      const std::uint32_t first = exceeds & (0u - exceeds);
      if ((Mask(divides) & (first | (first - 1))) != 0)
        return TrialVerdict::Composite;
      return j + __builtin_ctz(exceeds) < lanes.count ? TrialVerdict::Prime
                                                      : TrialVerdict::Undecided;
    }
    if (!_mm256_testz_si256(divides, divides))
      return TrialVerdict::Composite;
  }
}

namespace {
struct Kernel {
  BREVLIN_AVX2 static std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                                                const std::int32_t* offsets) {
    return avx2_kernel::ScreenedOut(lanes, base, offsets);
  }
  BREVLIN_AVX2 static TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
    return avx2_kernel::Decide(lanes, n);
  }
};
}  // namespace

// Flattened, so that the walk and both kernels run as one function in the vector unit's mode.
BREVLIN_AVX2 __attribute__((flatten)) std::uint32_t NextPrime(const DivisorLanes& lanes,
                                                              std::uint32_t N, FinishTrial finish,
                                                              const void* context) {
  return BatchedNextPrime<Kernel>(lanes, N, finish, context);
}

#else

bool Available() {
  return false;
}

std::uint32_t NextPrime(const DivisorLanes& lanes, std::uint32_t N, FinishTrial finish,
                        const void* context) {
  return portable_kernel::NextPrime(lanes, N, finish, context);
}

std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                          const std::int32_t* offsets) {
  return portable_kernel::ScreenedOut(lanes, base, offsets);
}

TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
  return portable_kernel::Decide(lanes, n);
}

#endif

}  // namespace brevlin::avx2_kernel
