#pragma once
// The big-integer unit's digit base and its pool of scratch integers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "varnoth/tinteger.h"

namespace brevlin {

inline constexpr std::int64_t ScratchInitValue = 0;
inline constexpr std::size_t ScratchPadSize = 20;

inline constexpr char kBaseChangedWarning[] =
    "Warning - Base value changed,\rall scratchpad variables have been released";

// Set by SetDigitBase. Before the unit's start-up the base is 10, one decimal digit.
extern std::int32_t DigitBase;   // the base new and newly assigned integers take
extern std::int32_t BaseDigits;  // decimal digits per digit: DigitBase is 10 to this power
extern std::vector<std::unique_ptr<TInteger>> ScratchPad;
extern std::int32_t ScratchInUse;  // how many pool entries are in use

// Shows a warning to the user and returns when it has been read: the window installs one that
// opens a plain message box. Without one, the warning goes nowhere.
using WarningHook = std::function<void(const std::string& text)>;
void SetWarningHook(WarningHook hook);

// Sets the base to the power of ten at or next to `wanted` (clamped to 10 .. 1,000,000):
// 100000 gives 100000 and 5 digits, 50000 and 99999 give 100000, 123 gives 1000, 101 gives 100.
// Then rebuilds ScratchPad as 20 new zeros in that base, first warning through the hook when
// ScratchInUse is above 0; ScratchInUse becomes 0.
void SetDigitBase(std::int32_t wanted);

}  // namespace brevlin
