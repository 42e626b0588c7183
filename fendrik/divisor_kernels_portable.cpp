#include "fendrik/divisor_lanes.h"

#include "fendrik/batched_walk.h"

namespace brevlin::portable_kernel {

namespace {

bool Divides(const DivisorLanes& lanes, std::int32_t k, std::uint32_t n) {
  return n * lanes.inverse[k] <= lanes.maxQuotient[k];
}

}  // namespace

std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                          const std::int32_t* offsets) {
  std::uint32_t composites = 0;
  for (std::int32_t i = 0; i < DivisorLanes::kBatchSize; ++i) {
    const std::uint32_t candidate = base + static_cast<std::uint32_t>(offsets[i]);
    for (std::int32_t k = 0; k < DivisorLanes::kScreenSize; ++k) {
      if (Divides(lanes, k, candidate)) {
        composites |= 1u << i;
        break;
      }
    }
  }
  return composites;
}

TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
  for (std::int32_t k = DivisorLanes::kScreenSize; k < lanes.count; ++k) {
    if (Divides(lanes, k, n))
      return TrialVerdict::Composite;
    if (lanes.square[k] > n)
      return TrialVerdict::Prime;
  }
  return TrialVerdict::Undecided;
}

namespace {
struct Kernel {
  static std::uint32_t ScreenedOut(const DivisorLanes& lanes, std::uint32_t base,
                                   const std::int32_t* offsets) {
    return portable_kernel::ScreenedOut(lanes, base, offsets);
  }
  static TrialVerdict Decide(const DivisorLanes& lanes, std::uint32_t n) {
    return portable_kernel::Decide(lanes, n);
  }
};
}  // namespace

std::uint32_t NextPrime(const DivisorLanes& lanes, std::uint32_t N, FinishTrial finish,
                        const void* context) {
  return BatchedNextPrime<Kernel>(lanes, N, finish, context);
}

}  // namespace brevlin::portable_kernel
