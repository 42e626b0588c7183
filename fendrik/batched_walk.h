#pragma once

#include <bit>
#include <cstdint>

#include "fendrik/candidate_order.h"
#include "fendrik/divisor_lanes.h"

namespace brevlin {

// NextPrime of N at or above the table's last prime, the candidates tried in NextPrime's order
// eight at a time: Kernel::ScreenedOut runs the screen on a whole batch, Kernel::Decide the rest
// of the trial division on each survivor in turn, and finish(context, c) what the lanes leave
// undecided. The screen's verdicts on candidates after the answer are dropped; every candidate up
// to it gets the decisions IsPrime would make.
template <class Kernel>
std::uint32_t BatchedNextPrime(const DivisorLanes& lanes, std::uint32_t N, FinishTrial finish,
                               const void* context) {
  const CandidatePlan& plan = kCandidatePlans[N % 6];
  const CandidateBatch* batch = &plan.first;
  std::uint32_t base = N;
  for (;;) {
    const std::int32_t* offsets = batch->offsets.data();
    std::uint32_t survivors = ~Kernel::ScreenedOut(lanes, base, offsets) & 0xFFu;
    while (survivors != 0) {
      const std::uint32_t c =
          base + static_cast<std::uint32_t>(offsets[std::countr_zero(survivors)]);
      survivors &= survivors - 1;
      const TrialVerdict verdict = Kernel::Decide(lanes, c);
      if (verdict == TrialVerdict::Prime)
        return c;
      if (verdict == TrialVerdict::Undecided && finish(context, c))
        return c;
    }
    base += static_cast<std::uint32_t>(offsets[DivisorLanes::kBatchSize - 1]);
    batch = &plan.following;
  }
}

}  // namespace brevlin
