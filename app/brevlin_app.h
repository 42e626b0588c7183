#pragma once

#include <functional>

namespace brevlin {

// Points in the start-up that a caller (a benchmark, a test) may be told of. Each hook is
// optional and runs on the GUI thread.
struct StartupHooks {
  // The maths units are about to build their tables.
  std::function<void()> beforeTables;
  // The maths units have built their tables; no window exists yet.
  std::function<void()> afterTables;
  // The main window is on the screen: shown, activated and painted once; called from the event
  // loop. Returning true ends the run at once, as closing the window would.
  std::function<bool()> afterShown;
};

// The whole program: start-up, the event loop, shutdown. Returns the exit status.
int RunBrevlin(int argc, char** argv, const StartupHooks& hooks = {});

}  // namespace brevlin
