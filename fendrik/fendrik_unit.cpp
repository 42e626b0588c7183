/*
 * Owns the single prime table; initialising again replaces it, and finalising invalidates pointers
 * obtained from PrimeTable.
 */
#include "fendrik/fendrik_unit.h"

#include <memory>

namespace brevlin {

namespace {
std::unique_ptr<TPrimes> ThePrimeTable;
}  // namespace

void FendrikInitialization() {
  ThePrimeTable = std::make_unique<TPrimes>();
}

void FendrikFinalization() {
  ThePrimeTable.reset();
}

const TPrimes* PrimeTable() {
  return ThePrimeTable.get();
}

}  // namespace brevlin
