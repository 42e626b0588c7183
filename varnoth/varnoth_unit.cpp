#include "varnoth/varnoth_unit.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "varnoth/digit_base.h"

namespace brevlin {

void VarnothInitialization() {
  SetDigitBase(100000);
  // The steady clock is the system's high-resolution counter.
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::srand(static_cast<unsigned>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu));
}

void VarnothFinalization() {
  for (std::unique_ptr<TInteger>& entry : ScratchPad)
    ReleaseInteger(entry);
  ScratchPad.clear();
  ScratchPad.shrink_to_fit();
}

}  // namespace brevlin
