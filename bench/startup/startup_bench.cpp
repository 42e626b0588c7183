// The real start-up of Brevlin, timed: from the start of a process to its main window shown
// (offscreen unless QT_QPA_PLATFORM names another platform), and of that the time the maths
// units take to build their tables. Runs the start-up in a few child processes and prints the
// medians as one line:
//   startup-ms: X tables-ms: Y

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/brevlin_app.h"

extern char** environ;

namespace {

constexpr int kRuns = 7;
constexpr char kChildFlag[] = "--child";

// Nanoseconds of the monotonic clock, which every process on the machine shares.
std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// In the child: the program itself, reporting when its window is shown and how long the tables
// took, then ending the run.
int RunChild(char* program) {
  std::int64_t tablesStart = 0;
  std::int64_t tablesEnd = 0;
  brevlin::StartupHooks hooks;
  hooks.beforeTables = [&] { tablesStart = Now(); };
  hooks.afterTables = [&] { tablesEnd = Now(); };
  hooks.afterShown = [&] {
    std::printf("%lld %lld\n", static_cast<long long>(Now()),
                static_cast<long long>(tablesEnd - tablesStart));
    std::fflush(stdout);
    return true;
  };
  char* arguments[] = {program, nullptr};
  return brevlin::RunBrevlin(1, arguments, hooks);
}

struct Run {
  double startupMs = 0;
  double tablesMs = 0;
};

// One start-up in a new process, timed from just before it is spawned.
std::optional<Run> TimeOneStartUp() {
  int out[2];
  if (pipe(out) != 0)
    return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char self[] = "/proc/self/exe";
  char flag[sizeof kChildFlag];
  std::memcpy(flag, kChildFlag, sizeof kChildFlag);
  char* arguments[] = {self, flag, nullptr};
  pid_t child = 0;
  const std::int64_t started = Now();
  const int spawned = posix_spawn(&child, self, &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string line;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    line.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  long long shown = 0;
  long long tables = 0;
  if (std::sscanf(line.c_str(), "%lld %lld", &shown, &tables) != 2)
    return std::nullopt;
  return Run{static_cast<double>(shown - started) / 1e6, static_cast<double>(tables) / 1e6};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
    return RunChild(argv[0]);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<double> startup;
  std::vector<double> tables;
  for (int run = 0; run < kRuns; ++run) {
    const std::optional<Run> timed = TimeOneStartUp();
    if (!timed) {
      std::fprintf(stderr, "the start-up did not show its window\n");
      return 1;
    }
    startup.push_back(timed->startupMs);
    tables.push_back(timed->tablesMs);
  }
  std::printf("startup-ms: %.1f tables-ms: %.1f\n", Median(startup), Median(tables));
  return 0;
}
