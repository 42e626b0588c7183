#pragma once
// The two programs the start-up benchmark times, each run in a child process of its own. Each
// prints one line to standard output once its window has first been painted, stamped with the
// monotonic clock that every process on the machine shares, and then ends its run.

#include <cstdint>

namespace brevlin::bench {

// Nanoseconds of the monotonic clock.
std::int64_t Now();

// Brevlin's whole start-up. Prints "SHOWN TABLES WIDTH HEIGHT": the time its main window is on
// the screen, the nanoseconds the maths units took to build their tables, and the main window's
// size in pixels.
int RunBrevlinChild(char* program);

// A plain Qt window of the given size that shows a text box and a button, each with its text;
// no tables built. Prints "SHOWN".
int RunBareWindowChild(char* program, int width, int height);

}  // namespace brevlin::bench
