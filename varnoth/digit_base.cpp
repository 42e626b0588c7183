#include "varnoth/digit_base.h"

#include <utility>

namespace brevlin {

std::int32_t DigitBase = 10;
std::int32_t BaseDigits = 1;
std::vector<std::unique_ptr<TInteger>> ScratchPad;
std::int32_t ScratchInUse = 0;

namespace {
WarningHook TheWarningHook;
}  // namespace

void SetWarningHook(WarningHook hook) {
  TheWarningHook = std::move(hook);
}

void SetDigitBase(std::int32_t wanted) {
  DigitBase = 10;
  BaseDigits = 1;
  if (wanted > 1000000) {
    wanted = 1000000;
  } else if (wanted < 10) {
    wanted = 10;
  }
  while (wanted > 10) {
    ++BaseDigits;
    wanted /= 10;
    DigitBase *= 10;
  }
  if (ScratchInUse > 0 && TheWarningHook)
    TheWarningHook(kBaseChangedWarning);
  for (std::unique_ptr<TInteger>& entry : ScratchPad)
    ReleaseInteger(entry);
  ScratchPad.resize(ScratchPadSize);
  for (std::unique_ptr<TInteger>& entry : ScratchPad) {
    entry = std::make_unique<TInteger>(ScratchInitValue);
  }
  ScratchInUse = 0;
}

}  // namespace brevlin
