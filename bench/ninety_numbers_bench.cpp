// Delays and outings of the 90 numbers over the whole real archive, and the
// ranking exchange sort at the sizes the program's tables reach.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "real_archive.h"
#include "statistics/ninety_numbers.h"
#include "statistics/ranking.h"

// Argument: the wheel, 0 for all wheels.
static void BM_Delays(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::computeDelays(archive, wheel, {1, archive.count()}));
}
BENCHMARK(BM_Delays)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void BM_Outings(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::computeOutings(archive, wheel, {1, archive.count()}));
}
BENCHMARK(BM_Outings)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The ranking of n entries by keys like the delays of pairs (0..400, many ties), carrying an identifier.
static void BM_Ordinascambi(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  std::mt19937 random(1);
  std::uniform_int_distribution<int> delay(0, 400);
  std::vector<int> keys(n), ids(n);
  for (size_t p = 0; p < n; ++p) keys[p] = delay(random);
  for (auto _ : state) {
    std::vector<int> k = keys;
    qv::ordinascambi(qv::Sense::Descending, k, ids);
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(BM_Ordinascambi)->Arg(90)->Arg(900)->Arg(40050)->Unit(benchmark::kMicrosecond);
