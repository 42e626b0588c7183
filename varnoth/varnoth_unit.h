#pragma once

namespace brevlin {

// Start-up and shutdown of the big-integer unit, called in order by the program's entry.
void VarnothInitialization();
void VarnothFinalization();

}  // namespace brevlin
