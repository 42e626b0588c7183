#pragma once

#include <bit>
#include <cstdint>

#include "fendrik/candidate_order.h"
#include "fendrik/divisor_lanes.h"

namespace brevlin {

// NextPrime of N at or above the table's last prime, the candidates tried in NextPrime's order
// eight at a time: Kernel::ScreenedOut runs the screen on a whole batch, Kernel::Decide the rest
// of the trial division on each survivor in turn, and finish(context, c) what the lanes leave
// undecided. The candidates are odd, so the table's first prime, 2, decides nothing for them. The
// screen's verdicts on candidates after the answer are dropped; every candidate up to it gets the
// decisions IsPrime would make. Kernel::Remainders are the remainders of the
// batch's base by the screen primes, if the kernel screens with them.
template <class Kernel>
std::uint32_t BatchedNextPrime(const DivisorLanes& lanes, ScreenRemainders& kept, std::uint32_t N,
                               FinishTrial finish, const void* context) {
  typename Kernel::Remainders remainders = Kernel::Start(lanes, kept, N);
  std::int32_t b = static_cast<std::int32_t>(N % 6);
  std::uint32_t base = N;
  for (;;) {
    const CandidateBatch& batch = kCandidateBatches[b];
    std::uint32_t survivors = ~Kernel::ScreenedOut(lanes, remainders, base, b) & 0xFFu;
    while (survivors != 0) {
      const int i = std::countr_zero(survivors);
      survivors &= survivors - 1;
      const std::uint32_t c = base + static_cast<std::uint32_t>(batch.offsets[i]);
      TrialVerdict verdict = Kernel::Decide(lanes, c);
      if (verdict == TrialVerdict::Undecided && finish(context, c))
        verdict = TrialVerdict::Prime;
      if (verdict == TrialVerdict::Prime) {
        Kernel::Keep(kept, Kernel::Advance(lanes, remainders, b, i), c);
        return c;
      }
    }
    remainders = Kernel::Advance(lanes, remainders, b, DivisorLanes::kBatchSize - 1);
    base += static_cast<std::uint32_t>(batch.offsets[DivisorLanes::kBatchSize - 1]);
    b = batch.next;
  }
}

}  // namespace brevlin
