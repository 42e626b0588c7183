#pragma once
// The order in which NextPrime tries the numbers above N once the table cannot answer: the odd
// number N + 1 or N + 2, the odd numbers after it up to and including the next multiple of 3,
// then the numbers one below and one above each following multiple of 6. The order depends only
// on N mod 6, so it is laid out here eight candidates at a time as offsets from a base.

#include <array>
#include <cstdint>

namespace brevlin {

struct CandidateBatch {
  // Ascending offsets of eight consecutive candidates from the batch's base; the next batch's
  // base is this batch's last candidate.
  std::array<std::int32_t, 8> offsets{};
  std::int32_t next = 0;  // index of the next batch in kCandidateBatches
};

// Batches 0 to 5: the first batch from base N, by N mod 6. Batch 6 follows a last candidate one
// above a multiple of 6, batch 7 one below; each ends where it began, so it follows itself.
inline constexpr std::int32_t kCandidateBatchCount = 8;

constexpr std::array<CandidateBatch, kCandidateBatchCount> PlanCandidateBatches() {
  std::array<CandidateBatch, kCandidateBatchCount> batches{};
  for (std::int64_t residue = 0; residue < 6; ++residue) {
    const std::int64_t N = 6 + residue;  // any N with this residue gives the same offsets
    CandidateBatch& batch = batches[residue];
    std::size_t n = 0;
    std::int64_t c = (N % 2 != 0) ? N + 2 : N + 1;
    batch.offsets[n++] = static_cast<std::int32_t>(c - N);
    while (c % 3 != 0) {
      c += 2;
      batch.offsets[n++] = static_cast<std::int32_t>(c - N);
    }
    c -= 2;  // one above a multiple of 6: the next candidate is one below the next multiple
    bool plusFour = true;
    while (n < batch.offsets.size()) {
      c += plusFour ? 4 : 2;
      plusFour = !plusFour;
      batch.offsets[n++] = static_cast<std::int32_t>(c - N);
    }
    batch.next = plusFour ? 6 : 7;
  }
  for (const std::int32_t following : {6, 7}) {
    CandidateBatch& batch = batches[following];
    bool plusFour = following == 6;
    std::int32_t offset = 0;
    for (std::int32_t& next : batch.offsets) {
      offset += plusFour ? 4 : 2;
      plusFour = !plusFour;
      next = offset;
    }
    batch.next = following;
  }
  return batches;
}

inline constexpr std::array<CandidateBatch, kCandidateBatchCount> kCandidateBatches =
    PlanCandidateBatches();

}  // namespace brevlin
