// The real start-up of Brevlin, timed: from the start of a process to its main window first
// painted (offscreen on a desktop-sized screen unless QT_QPA_PLATFORM names a platform), and of
// that the time the maths units take to set up their tables. Beside it the same measure for a
// plain Qt window of the main window's size that shows a text box and a button, which is what any
// Qt program of that size pays, and for a plain Qt window that shows the main window's text
// (taken from the window once, before the timed runs) in the same fonts and kinds of widget and
// nothing else, which is the least a window showing that text pays. Runs each start-up in many
// child processes, taking turns after a first round that warms the caches, and prints the
// medians and their ratios:
//   startup-ms: X tables-ms: Y
//   bare-window-ms: Z
//   text-floor-ms: F floor-ratio: F/Z
//   startup-ratio: X/Z

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/startup/startup_children.h"

extern char** environ;

namespace {

using brevlin::bench::Now;

constexpr int kRuns = 31;
constexpr char kBrevlinFlag[] = "--child";
constexpr char kBareWindowFlag[] = "--bare-window";
constexpr char kDescribeFlag[] = "--describe";
constexpr char kTextFloorFlag[] = "--text-floor";

struct Output {
  std::int64_t started = 0;  // just before the child was spawned
  std::string line;
};

// Runs this program again with the given arguments and collects what it prints; nothing if it
// could not start or did not end well.
std::optional<Output> RunChild(std::vector<std::string> arguments) {
  int out[2];
  if (pipe(out) != 0)
    return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char self[] = "/proc/self/exe";
  std::vector<char*> argv{self};
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  Output output;
  output.started = Now();
  const int spawned = posix_spawn(&child, self, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    output.line.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return std::nullopt;
  return output;
}

double MillisecondsSince(std::int64_t started, long long shown) {
  return static_cast<double>(shown - started) / 1e6;
}

struct BrevlinRun {
  double startupMs = 0;
  double tablesMs = 0;
  int width = 0;
  int height = 0;
};

std::optional<BrevlinRun> TimeBrevlin() {
  const std::optional<Output> output = RunChild({kBrevlinFlag});
  long long shown = 0;
  long long tables = 0;
  BrevlinRun run;
  if (!output ||
      std::sscanf(output->line.c_str(), "%lld %lld %d %d", &shown, &tables, &run.width,
                  &run.height) != 4 ||
      run.width <= 0 || run.height <= 0)
    return std::nullopt;
  run.startupMs = MillisecondsSince(output->started, shown);
  run.tablesMs = static_cast<double>(tables) / 1e6;
  return run;
}

// Runs a child whose one line is the moment its window was first painted.
std::optional<double> TimeShown(std::vector<std::string> arguments) {
  const std::optional<Output> output = RunChild(std::move(arguments));
  long long shown = 0;
  if (!output || std::sscanf(output->line.c_str(), "%lld", &shown) != 1)
    return std::nullopt;
  return MillisecondsSince(output->started, shown);
}

// A file of the run's own in the temporary folder, holding the given bytes, removed when the run
// ends; no path if it could not be written whole.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& contents = {}) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brevlin-bench-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
      return;
    path_ = pattern;
    const bool written =
        write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
    if (close(fd) != 0 || !written) {
      std::remove(path_.c_str());
      path_.clear();
    }
  }
  ~TemporaryFile() {
    if (!path_.empty())
      std::remove(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The offscreen platform's own screen is 800 by 600, smaller than the window, which then shows
// scroll bars that no desktop shows; the runs are on a desktop's screen instead.
constexpr char kDesktopScreen[] =
    R"({"screens": [{"name": "Desktop", "width": 1920, "height": 1080, "logicalDpi": 96}]})";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], kBrevlinFlag) == 0)
    return brevlin::bench::RunBrevlinChild(argv[0]);
  if (argc == 4 && std::strcmp(argv[1], kBareWindowFlag) == 0)
    return brevlin::bench::RunBareWindowChild(argv[0], std::atoi(argv[2]), std::atoi(argv[3]));
  if (argc == 3 && std::strcmp(argv[1], kDescribeFlag) == 0)
    return brevlin::bench::RunDescribeChild(argv[0], argv[2]);
  if (argc == 5 && std::strcmp(argv[1], kTextFloorFlag) == 0)
    return brevlin::bench::RunTextFloorChild(argv[0], argv[2], std::atoi(argv[3]),
                                             std::atoi(argv[4]));
  const TemporaryFile screen(kDesktopScreen);
  if (!screen.Path().empty())
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.Path()).c_str(), 0);
  const TemporaryFile description;
  if (description.Path().empty() || !RunChild({kDescribeFlag, description.Path()})) {
    std::fprintf(stderr, "the main window's text could not be taken\n");
    return 1;
  }
  std::vector<double> startup;
  std::vector<double> tables;
  std::vector<double> bare;
  std::vector<double> floor;
  for (int run = -1; run < kRuns; ++run) {
    const std::optional<BrevlinRun> brevlin = TimeBrevlin();
    if (!brevlin) {
      std::fprintf(stderr, "the start-up did not show its window\n");
      return 1;
    }
    const std::string width = std::to_string(brevlin->width);
    const std::string height = std::to_string(brevlin->height);
    const std::optional<double> bareMs = TimeShown({kBareWindowFlag, width, height});
    const std::optional<double> floorMs =
        TimeShown({kTextFloorFlag, description.Path(), width, height});
    if (!bareMs || !floorMs) {
      std::fprintf(stderr, "the %s was not shown\n", bareMs ? "text floor" : "bare window");
      return 1;
    }
    if (run < 0)
      continue;  // the warm-up round
    startup.push_back(brevlin->startupMs);
    tables.push_back(brevlin->tablesMs);
    bare.push_back(*bareMs);
    floor.push_back(*floorMs);
  }
  std::printf("startup-ms: %.1f tables-ms: %.1f\n", Median(startup), Median(tables));
  std::printf("bare-window-ms: %.1f\n", Median(bare));
  std::printf("text-floor-ms: %.1f floor-ratio: %.2f\n", Median(floor),
              Median(floor) / Median(bare));
  std::printf("startup-ratio: %.2f\n", Median(startup) / Median(bare));
  return 0;
}
