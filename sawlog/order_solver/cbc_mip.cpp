// CBC (Debian's coinor-cbc, Eclipse Public License 1.0, which may not be linked into a GPL
// program) run as a program of its own on the model's MPS file in a private folder: its time
// limit and gap given, its memory bounded in the child, ended on Cancel, its output kept out of
// ours, and its solution file read back. The caller checks the plan read as it checks any.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "sawlog/order_solver/mip_solver.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

// CBC is given its limit; the process is ended when it overruns it by this much.
constexpr double kOverrunSeconds = 5;
constexpr auto kPoll = std::chrono::milliseconds(10);

// A folder only this user can enter, removed with what is in it.
class PrivateFolder {
 public:
  PrivateFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/brevlin-cbc-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
      throw Error("No folder for the CBC solver's files could be made in " +
                  pattern.substr(0, pattern.rfind('/')));
    path_ = pattern;
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  ~PrivateFolder() {
    for (const char* name : {kModel, kStart, kSolution, kLog})
      unlink(File(name).c_str());
    rmdir(path_.c_str());
  }
  std::string File(const char* name) const { return path_ + "/" + name; }

  static constexpr const char* kModel = "model.mps";
  static constexpr const char* kStart = "start.txt";
  static constexpr const char* kSolution = "solution.txt";
  static constexpr const char* kLog = "log.txt";

 private:
  std::string path_;
};

std::string Number(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// The child's side of fork: only async-signal-safe calls until exec.
[[noreturn]] void RunChild(const char* program, char* const argv[], const char* log,
                           std::uint64_t memoryBytes) {
  if (memoryBytes != 0) {
    const rlimit limit{memoryBytes, memoryBytes};
    setrlimit(RLIMIT_AS, &limit);
  }
  const int in = open("/dev/null", O_RDONLY);
  const int out = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0)
    _exit(127);
  close_range(3, ~0U, 0);
  execv(program, argv);
  _exit(127);
}

enum class RunEnd { Exited, Ended };

// Runs the program to its end, or ends it on Cancel or past the deadline.
RunEnd RunProgram(const std::string& program, const std::vector<std::string>& args,
                  const std::string& log, const MipLimits& limits, int& exitStatus) {
  std::vector<char*> argv;
  std::vector<std::string> owned = args;
  owned.insert(owned.begin(), program);
  for (std::string& a : owned)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0)
    throw Error("The CBC solver could not be started");
  if (pid == 0)
    RunChild(program.c_str(), argv.data(), log.c_str(), limits.memoryBytes);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(limits.seconds + kOverrunSeconds));
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return RunEnd::Exited;
    }
    if (done < 0 && errno != EINTR)
      throw Error("The CBC solver's process was lost");
    if ((limits.cancelled && limits.cancelled()) || std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return RunEnd::Ended;
    }
    std::this_thread::sleep_for(kPoll);
  }
}

// The value after "label" on a line of CBC's log, e.g. "Lower bound:    -1240.000".
std::optional<double> LogValue(const std::string& log, const std::string& label) {
  const std::size_t at = log.rfind("\n" + label);
  if (at == std::string::npos)
    return std::nullopt;
  std::istringstream line(log.substr(at + 1 + label.size(), 64));
  double value = 0;
  if (!(line >> value) || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// CBC's solution file: a status line ("Optimal - objective value -11.00000000", "Stopped on
// time - objective value ...") and a line for each column not 0: index, name, value, reduced
// cost. Names are the model's own (x1, x2, ...).
MipResult ReadSolution(const std::string& path, std::size_t columns) {
  MipResult result;
  std::ifstream in(path);
  std::string status;
  if (!std::getline(in, status)) {
    result.failure = "CBC wrote no solution";
    return result;
  }
  if (status.rfind("Optimal", 0) == 0)
    result.outcome = MipOutcome::Optimal;
  else if (status.rfind("Stopped", 0) == 0)
    result.outcome = MipOutcome::Stopped;
  else {
    result.failure = "CBC found no plan: " + status;
    return result;
  }
  if (status.find("no integer solution") != std::string::npos)
    return result;
  std::vector<double> values(columns, 0.0);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string index, name;
    double value = 0;
    // CBC marks a row or column off its bounds with "**" before the index.
    if (!(fields >> index >> name >> value) || index == "**" || name.size() < 2 || name[0] != 'x') {
      result.outcome = MipOutcome::Failed;
      result.failure = "CBC's solution line cannot be read: " + line;
      return result;
    }
    char* end = nullptr;
    const unsigned long long column = std::strtoull(name.c_str() + 1, &end, 10);
    if (*end != '\0' || column == 0 || column > columns || !std::isfinite(value)) {
      result.outcome = MipOutcome::Failed;
      result.failure = "CBC's solution names no column of the model: " + line;
      return result;
    }
    values[column - 1] = value;
  }
  result.values = std::move(values);
  return result;
}

// The start in CBC's solution format, the columns not 0 by name; CBC checks it before it
// takes it.
void WriteStart(const std::vector<double>& start, const std::string& path) {
  std::ofstream out(path);
  out << "Stopped on iterations - objective value 0\n";
  for (std::size_t j = 0; j < start.size(); ++j)
    if (start[j] != 0)
      out << j << ' ' << MipColumnName(j) << ' ' << Number(start[j]) << " 0\n";
  out.close();
  if (!out)
    throw WriteError(path);
}

class CbcSolver : public MipSolver {
 public:
  explicit CbcSolver(std::string program) : program_(std::move(program)) {}
  const char* Name() const override { return "cbc"; }

  // A run that cannot even start (no folder, a full disk, no process) is Failed like a crash:
  // the caller has GLPK solve instead.
  MipResult Solve(const MipModel& model, const std::vector<double>* start,
                  const MipLimits& limits) override {
    try {
      return Run(model, start, limits);
    } catch (const Error& e) {
      MipResult result;
      result.failure = e.what();
      return result;
    }
  }

 private:
  MipResult Run(const MipModel& model, const std::vector<double>* start, const MipLimits& limits) {
    const PrivateFolder folder;
    WriteMipModel(model, folder.File(PrivateFolder::kModel), MipFormat::Mps);
    const std::string solution = folder.File(PrivateFolder::kSolution);
    std::vector<std::string> args = {folder.File(PrivateFolder::kModel)};
    if (start) {
      WriteStart(*start, folder.File(PrivateFolder::kStart));
      args.insert(args.end(), {"-mips", folder.File(PrivateFolder::kStart)});
    }
    args.insert(args.end(),
                {"-timeMode", "elapsed", "-sec", Number(std::max(limits.seconds, 0.01)),
                 "-ratioGap", Number(limits.gap), "-solve", "-solution", solution, "-quit"});
    int exitStatus = 0;
    MipResult result;
    if (RunProgram(program_, args, folder.File(PrivateFolder::kLog), limits, exitStatus) ==
        RunEnd::Ended) {
      result.outcome = MipOutcome::Stopped;
      return result;
    }
    if (exitStatus != 0) {
      result.failure = "CBC ended with status " + std::to_string(exitStatus);
      return result;
    }
    result = ReadSolution(solution, model.columns.size());
    const std::string log = ReadAll(folder.File(PrivateFolder::kLog));
    const std::optional<double> best = LogValue(log, "Objective value:");
    const std::optional<double> bound = LogValue(log, "Lower bound:");
    if (result.values && best && bound)
      result.gap = std::max(0.0, *best - *bound) / std::max(std::fabs(*best), 1e-10);
    else if (result.outcome == MipOutcome::Optimal)
      result.gap = 0;
    return result;
  }

  std::string program_;
};

}  // namespace

std::unique_ptr<MipSolver> MakeCbcSolver(std::string program) {
  return std::make_unique<CbcSolver>(std::move(program));
}

std::optional<std::string> FindCbc() {
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::string path = std::string(folder) + "/cbc";
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    const bool ownedSafely = st.st_uid == 0 || st.st_uid == geteuid();
    if (ownedSafely && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && access(path.c_str(), X_OK) == 0)
      return path;
  }
  return std::nullopt;
}

}  // namespace brevlin
