#pragma once
// The programs the start-up benchmark times, each run in a child process of its own. Each prints
// one line to standard output once its window has first been painted, stamped with the monotonic
// clock that every process on the machine shares, and then ends its run.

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

// Brevlin's start-up once more, untimed: writes the text its main window shows (shown_text.h) to
// the file. Prints nothing; the status says whether the file was written.
int RunDescribeChild(char* program, const char* path);

// A plain Qt window of the given size that shows the text described in the file, in the same
// fonts, kinds of widget and places, and nothing else; the file is read after the toolkit has
// started, as a window builds its widgets. Prints "SHOWN".
int RunTextFloorChild(char* program, const char* path, int width, int height);

}  // namespace brevlin::bench
