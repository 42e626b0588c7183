#pragma once
// The order in which NextPrime tries the numbers above N once the table cannot answer: the odd
// number N + 1 or N + 2, the odd numbers after it up to and including the next multiple of 3,
// then the numbers one below and one above each following multiple of 6. The order depends only
// on N mod 6, so it is laid out here eight candidates at a time as offsets from a base.

#include <array>
#include <cstdint>

namespace brevlin {

struct CandidateBatch {
  // Ascending offsets of eight consecutive candidates from the batch's base.
  alignas(32) std::array<std::int32_t, 8> offsets{};
};

// The batches for one residue of N mod 6: the first from base N, then `following` from the last
// candidate of the batch before (every batch ends on the same residue mod 6, so one table serves).
struct CandidatePlan {
  CandidateBatch first;
  CandidateBatch following;
};

constexpr CandidatePlan PlanCandidates(std::int64_t residue) {
  const std::int64_t N = 6 + residue;  // any N with this residue gives the same offsets
  CandidatePlan plan{};
  std::size_t n = 0;
  std::int64_t c = (N % 2 != 0) ? N + 2 : N + 1;
  plan.first.offsets[n++] = static_cast<std::int32_t>(c - N);
  while (c % 3 != 0) {
    c += 2;
    plan.first.offsets[n++] = static_cast<std::int32_t>(c - N);
  }
  c -= 2;
  bool plusFour = true;  // one above a multiple of 6: the next candidate is one below the next
  while (n < plan.first.offsets.size()) {
    c += plusFour ? 4 : 2;
    plusFour = !plusFour;
    plan.first.offsets[n++] = static_cast<std::int32_t>(c - N);
  }
  std::int32_t offset = 0;
  for (std::int32_t& next : plan.following.offsets) {
    offset += plusFour ? 4 : 2;
    plusFour = !plusFour;
    next = offset;
  }
  return plan;
}

inline constexpr std::array<CandidatePlan, 6> kCandidatePlans = {
    PlanCandidates(0), PlanCandidates(1), PlanCandidates(2),
    PlanCandidates(3), PlanCandidates(4), PlanCandidates(5)};

}  // namespace brevlin
