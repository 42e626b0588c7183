#pragma once

namespace brevlin {

// Start-up and shutdown of the big-integer unit, called in order by the program's entry.
// Initialisation sets the digit base to 100,000 with a pool of 20 zeros and seeds the C library's
// random number generator from the low 32 bits of the steady clock; finalisation releases the pool.
void VarnothInitialization();
void VarnothFinalization();

}  // namespace brevlin
