#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/maths/plain_sieve.h"
#include "fendrik/tprimes.h"

namespace brevlin {
namespace {

void BM_PrimeTableConstruction(benchmark::State& state) {
  for (auto _ : state) {
    const TPrimes table;
    benchmark::DoNotOptimize(table.PrimeList.data());
  }
}
BENCHMARK(BM_PrimeTableConstruction)->Unit(benchmark::kMillisecond)->Repetitions(7);

void BM_PlainSieve(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<std::int64_t> primes = PlainSieve();
    benchmark::DoNotOptimize(primes.data());
  }
}
BENCHMARK(BM_PlainSieve)->Unit(benchmark::kMillisecond)->Repetitions(7);

// For comparison: the construction without the vector unit, and with the plain arithmetic.
void BM_PrimeTableConstructionWith(benchmark::State& state) {
  const auto arithmetic = static_cast<TrialArithmetic>(state.range(0));
  for (auto _ : state) {
    const TPrimes table(arithmetic);
    benchmark::DoNotOptimize(table.PrimeList.data());
  }
}
BENCHMARK(BM_PrimeTableConstructionWith)
    ->Arg(static_cast<int>(TrialArithmetic::Portable))
    ->Arg(static_cast<int>(TrialArithmetic::Plain))
    ->ArgName("arithmetic")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevlin
