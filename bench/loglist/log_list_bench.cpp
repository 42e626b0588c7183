// A log list of 100,000 logs planned as `brevlin-plan --logs` plans it, into a null output:
// "loglist-100k-s: X" and "loglist-per-log-us: Y"; then the peak memory of brevlin-plan itself
// for lists of 10,000 and 100,000 logs, each run in a child process of its own so that neither
// sees the other's pages: "loglist-peak-mib-10k: A loglist-peak-mib-100k: B". Between them, the
// 10,000 logs with --best over five thicknesses on every core: "best-list-10k-s: X".

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/brevlin-plan/log_list_run.h"
#include "tools/brevlin-plan/plan_options.h"
#include "utils/parallel_map.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Diameters 6 to 40 inches (some with a half), lengths 8 to 16 feet, every fifth log flat-sawn,
// the others with the default cant or one of 8 inches.
std::string WriteList(std::int64_t logs) {
  const fs::path path = fs::temp_directory_path() / ("brevlin-bench-" + std::to_string(getpid()) +
                                                     "-" + std::to_string(logs) + ".csv");
  std::ofstream out(path, std::ios::binary);
  out << "name,diameter,length,cant_width\n";
  std::uint64_t state = 12345;
  for (std::int64_t i = 0; i < logs; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const std::uint64_t r = state >> 33;
    const int diameter = 6 + static_cast<int>(r % 35);
    const char* half = (r >> 8) % 3 == 0 ? ".5" : "";
    const int length = 8 + static_cast<int>((r >> 12) % 9);
    const char* cant = i % 5 == 0 ? "0" : ((r >> 16) % 2 == 0 ? "" : "8");
    out << "Log " << i + 1 << ',' << (diameter == 40 ? 40 : diameter)
        << (diameter == 40 ? "" : half) << ',' << length << ',' << cant << '\n';
  }
  return path.string();
}

// Keeps each benchmark's real time per run, for the lines after the report.
class TimeReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.iterations > 0)
        seconds_[run.run_name.function_name] =
            run.real_accumulated_time / static_cast<double>(run.iterations);
  }
  std::optional<double> Seconds(const std::string& name) const {
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

void BM_LogList100k(benchmark::State& state, const std::string& list) {
  brevlin::plan::PlanOptions options;
  options.logs = list;
  options.summary = "/dev/null";
  const brevlin::CaseInputs current;
  for (auto _ : state)
    benchmark::DoNotOptimize(brevlin::plan::RunLogList(options, current, std::nullopt, '.'));
  state.SetItemsProcessed(state.iterations() * 100000);
}

// Five thicknesses, two of them with a premium for wide boards.
constexpr char kFiveThicknesses[] =
    "item,thickness,min_width,price,rule\n"
    "board,0.75,,0.70,\nboard,1,,0.95,\nboard,1,8,1.20,\nboard,1.25,,1.05,\n"
    "board,1.5,,1.00,\nboard,2,,0.85,\nboard,2,10,1.00,\ncant,,,0.60,\nlog,,,350,doyle\n";

// The 10,000 logs with --best, searched on every core.
void BM_BestList10k(benchmark::State& state, const std::string& list) {
  brevlin::plan::PlanOptions options;
  options.logs = list;
  options.summary = "/dev/null";
  options.best = true;
  const brevlin::CaseInputs current;
  const std::optional<brevlin::PriceList> prices = brevlin::PriceList::Parse(kFiveThicknesses);
  for (auto _ : state)
    benchmark::DoNotOptimize(brevlin::plan::RunLogList(options, current, prices, '.'));
  state.SetItemsProcessed(state.iterations() * 10000);
}

// The peak resident memory of `brevlin-plan --logs list --summary /dev/null`, in MiB.
std::optional<double> PeakMib(const std::string& list) {
  std::vector<std::string> args = {BREVLIN_PLAN_PATH, "--logs", list, "--summary", "/dev/null"};
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    return std::nullopt;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  const std::string big = WriteList(100000);
  const std::string small = WriteList(10000);
  benchmark::RegisterBenchmark("BM_LogList100k", BM_LogList100k, big)
      ->Iterations(1)
      ->Repetitions(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_BestList10k", BM_BestList10k, small)
      ->Iterations(1)
      ->Repetitions(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  TimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const std::optional<double> smallPeak = PeakMib(small);
  const std::optional<double> bigPeak = PeakMib(big);
  fs::remove(big);
  fs::remove(small);
  std::fflush(stdout);
  if (const std::optional<double> seconds = reporter.Seconds("BM_LogList100k")) {
    std::printf("loglist-100k-s: %.2f\n", *seconds);
    std::printf("loglist-per-log-us: %.1f\n", *seconds / 100000 * 1e6);
  }
  if (const std::optional<double> seconds = reporter.Seconds("BM_BestList10k"))
    std::printf("best-list-10k-s: %.2f (%u threads)\n", *seconds, brevlin::WorkerCount());
  if (!smallPeak || !bigPeak) {
    std::fprintf(stderr, "brevlin-plan --logs did not run to its end\n");
    return 1;
  }
  std::printf("loglist-peak-mib-10k: %.1f loglist-peak-mib-100k: %.1f\n", *smallPeak, *bigPeak);
  return 0;
}
