#pragma once

namespace brevlin {

// Start-up and shutdown of the maths unit that owns the prime table, called in order by the
// program's entry.
void FendrikInitialization();
void FendrikFinalization();

}  // namespace brevlin
