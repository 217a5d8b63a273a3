// The absolute rankings over the whole real archive: the 900 wheel-and-number
// entries, the 40,050 wheel-and-pair entries with the first N places of the exchange
// sort, and the 4,005 pairs of one wheel or of all wheels.
#include <benchmark/benchmark.h>

#include "real_archive.h"
#include "statistics/absolute_rankings.h"
#include "statistics/wheel_pairs.h"

namespace {

qv::Span wholeArchive() { return {1, qvbench::realArchive().count()}; }

// Argument: 0 current delay, 1 longest delay, 2 outings, 3 expected wait.
qv::RankingChoice choiceOf(int64_t key) {
  return {key < 2 ? qv::RankingMode::Delays : qv::RankingMode::Outings, key % 2 == 1, false};
}

}  // namespace

static void BM_NumberRanking(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::rankNumbers(qvbench::realArchive(), wholeArchive(), choiceOf(state.range(0)), 900));
}
BENCHMARK(BM_NumberRanking)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Arguments: the key, then N (the places ranked).
static void BM_PairRanking(benchmark::State& state) {
  const auto places = static_cast<size_t>(state.range(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::rankPairs(qvbench::realArchive(), wholeArchive(), choiceOf(state.range(0)), places));
}
BENCHMARK(BM_PairRanking)
    ->ArgsProduct({{0, 1, 2, 3}, {10, 500}})
    ->Args({0, 40050})
    ->Args({3, 40050})
    ->Unit(benchmark::kMillisecond);

// Arguments: 0 the most delayed / 1 the most frequent pairs, then the wheel (0: all).
static void BM_WheelPairs(benchmark::State& state) {
  const auto mode = state.range(0) == 0 ? qv::RankingMode::Delays : qv::RankingMode::Outings;
  const int wheel = static_cast<int>(state.range(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::computeWheelPairs(qvbench::realArchive(), mode, wheel, wholeArchive(), 100));
}
BENCHMARK(BM_WheelPairs)->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMillisecond);
