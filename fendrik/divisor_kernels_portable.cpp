/*
 * Answers the same questions as the vector kernel with plain 32-bit arithmetic. Its Kernel plugs
 * into BatchedNextPrime, which gets composites from ScreenCandidates and verdicts from
 * TrialDivision. No remainders are carried, so the base number itself is what identifies a batch's
 * candidates.
 */
#include "fendrik/batched_walk.h"
#include "fendrik/candidate_order.h"
#include "fendrik/divisor_lanes.h"

namespace brevlin::portable_kernel {

namespace {

bool Divides(const DivisorLanes& lanes, std::int32_t k, std::uint32_t n) {
  // The product wraps modulo 2^32 on purpose. For p = 3 the inverse is 2863311531 and the limit
  // 1431655765: n = 9 gives 3, a multiple, while n = 10 gives 2863311534, above the limit.
  return n * lanes.inverse[k] <= lanes.maxQuotient[k];
}

std::uint32_t ScreenCandidates(const DivisorLanes& lanes, std::uint32_t base, std::int32_t batch) {
  std::uint32_t composites = 0;
  for (std::int32_t i = 0; i < DivisorLanes::kBatchSize; ++i) {
    const std::uint32_t candidate =
        base + static_cast<std::uint32_t>(kCandidateBatches[batch].offsets[i]);
    for (std::int32_t k = 0; k < DivisorLanes::kScreenSize; ++k) {
      if (Divides(lanes, k, candidate)) {
        composites |= 1u << i;
        // One divisor settles the candidate, so the remaining primes are skipped.
        break;
      }
    }
  }
  return composites;
}

TrialVerdict TrialDivision(const DivisorLanes& lanes, std::uint32_t n) {
  for (std::int32_t k = DivisorLanes::kScreenSize; k < lanes.count; ++k) {
    // Divisibility comes before the square test, the order the vector kernel reproduces with its
    // lane mask.
    if (Divides(lanes, k, n))
      return TrialVerdict::Composite;
    if (lanes.square[k] > n)
      return TrialVerdict::Prime;
  }
  // Also reached at once when count does not go past the screen, as the loop then has no lane to
  // try.
  return TrialVerdict::Undecided;
}

// Screens the candidates themselves, without remainders.
struct Kernel {
  // Empty, so the remainder steps below do nothing, and the caller's ScreenRemainders stays as it
  // was.
  struct Remainders {};
  static Remainders Start(const DivisorLanes&, ScreenRemainders&, std::uint32_t) { return {}; }
  static Remainders Advance(const DivisorLanes&, Remainders, std::int32_t, int) { return {}; }
  static void Keep(ScreenRemainders&, Remainders, std::uint32_t) {}
  static std::uint32_t ScreenedOut(const DivisorLanes& lanes, Remainders, std::uint32_t base,
                                   std::int32_t batch) {
    return ScreenCandidates(lanes, base, batch);
  }
  static TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
    return TrialDivision(lanes, n);
  }
};

}  // namespace

std::uint32_t NextPrime(const DivisorLanes& lanes, ScreenRemainders& remainders, std::uint32_t N,
                        FinishTrial finish, const void* context) {
  return BatchedNextPrime<Kernel>(lanes, remainders, N, finish, context);
}

std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base, std::int32_t batch) {
  return ScreenCandidates(lanes, base, batch);
}

TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
  return TrialDivision(lanes, n);
}

}  // namespace brevlin::portable_kernel
