#pragma once

#include "fendrik/tprimes.h"

namespace brevlin {

// Start-up and shutdown of the maths unit that owns the prime table, called in order by the
// program's entry: initialisation builds PrimeTable (from the elements sieved when the program
// was built), finalisation destroys it.
void FendrikInitialization();
void FendrikFinalization();

// The unit's prime table, from FendrikInitialization to FendrikFinalization; null outside.
const TPrimes* PrimeTable();

}  // namespace brevlin
