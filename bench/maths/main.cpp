// The maths and model benchmarks. The last lines compare the prime table's construction with a
// plain sieve run in the same process, "primes-ratio: X.XX" (construction / sieve), and give the
// time of the cant-width yield curve of a 48-inch log, "yield-curve-ms: X.X", and of the best
// pattern search of a 48-inch log over five thicknesses on one core, "best-pattern-ms: X.X";
// then the whole plan of a tapered 24-inch log, "taper-plan-us: X.X taper-plan-ratio: R" (against
// the same log as a cylinder), and the best pattern of the 48-inch log tapered,
// "best-pattern-taper-ms: X.X".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/maths/plain_sieve.h"
#include "bench/maths/ratio_reporter.h"
#include "fendrik/tprimes.h"

namespace {

bool SieveYieldsTheTablesPrimes() {
  const brevlin::TPrimes table;
  const std::vector<std::int64_t> primes(table.PrimeList.begin() + 1, table.PrimeList.end());
  return primes == brevlin::PlainSieve();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  if (!SieveYieldsTheTablesPrimes()) {
    std::fprintf(stderr, "the sieve and the prime table disagree\n");
    return 1;
  }
  brevlin::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto construction = reporter.BestSeconds("BM_PrimeTableConstruction");
  const auto sieve = reporter.BestSeconds("BM_PlainSieve");
  if (construction && sieve) {
    std::fflush(stdout);
    std::printf("primes-ratio: %.2f\n", *construction / *sieve);
  }
  if (const auto curve = reporter.BestSeconds("BM_CantWidthCurve48InchLog"))
    std::printf("yield-curve-ms: %.1f\n", *curve * 1e3);
  if (const auto best = reporter.BestSeconds("BM_BestPattern48InchLog"))
    std::printf("best-pattern-ms: %.1f\n", *best * 1e3);
  // The tapered log's plan against the cylinder's: the taper may cost at most twice.
  const auto taper = reporter.BestSeconds("BM_TaperPlan24InchLog");
  const auto cylinder = reporter.BestSeconds("BM_CylinderPlan24InchLog");
  if (taper && cylinder)
    std::printf("taper-plan-us: %.1f taper-plan-ratio: %.2f\n", *taper * 1e6, *taper / *cylinder);
  if (const auto best = reporter.BestSeconds("BM_BestPatternTaper48InchLog"))
    std::printf("best-pattern-taper-ms: %.1f\n", *best * 1e3);
  return 0;
}
