// The fixed-position extract and the national wheel's computations over the whole
// real archive, each with the ranking of what the window shows.
#include <benchmark/benchmark.h>

#include "methods/fixed_extract.h"
#include "real_archive.h"
#include "statistics/national_analysis.h"
#include "statistics/ninety_numbers.h"

// Figures for number 47 over every draw, from 1 to the archive's count.
static void BM_NumberPositionFigures(benchmark::State& state) {
  const qv::Archive& a = qvbench::realArchive();
  for (auto _ : state) benchmark::DoNotOptimize(qv::numberPositionFigures(a, 47, 0, 1, a.count()));
}
BENCHMARK(BM_NumberPositionFigures)->Unit(benchmark::kMicrosecond);

static void BM_PositionTable(benchmark::State& state) {
  const qv::Archive& a = qvbench::realArchive();
  for (auto _ : state) {
    // The table is built and then sorted in place inside the loop, so each iteration times both
    // steps, and only the sorted table is kept from being optimised away.
    qv::PositionTable t = qv::positionTable(a, 0, 3, 1, a.count());
    qv::sortPositionTable(t, qv::PositionSort::Probability);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_PositionTable)->Unit(benchmark::kMicrosecond);

// Argument: the listed count.
static void BM_BestCases(benchmark::State& state) {
  const qv::Archive& a = qvbench::realArchive();
  const int count = static_cast<int>(state.range(0));
  // The count is the benchmark argument, so the two runs compare listing 10 and 100 cases from the
  // same archive.
  for (auto _ : state) benchmark::DoNotOptimize(qv::bestCases(a, 1, a.count(), qv::CaseRanking::Probable, count));
}
BENCHMARK(BM_BestCases)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

static void BM_NationalDelaysAndOutings(benchmark::State& state) {
  const qv::Archive& a = qvbench::realArchiveWithNational();
  // The national figures stop kNationalOffset draws before the archive's last draw, and the pairs
  // and decades below use the same bound.
  const qv::Span span{1, a.count() - qv::kNationalOffset};
  for (auto _ : state) {
    // Both results go through DoNotOptimize, so neither computation is dropped and the timing is
    // their sum.
    benchmark::DoNotOptimize(qv::computeNationalDelays(a, span));
    benchmark::DoNotOptimize(qv::computeNationalOutings(a, span));
  }
}
BENCHMARK(BM_NationalDelaysAndOutings)->Unit(benchmark::kMicrosecond);

// Argument: the listed count (the exports take 5 whatever it is).
static void BM_NationalPairs(benchmark::State& state) {
  const qv::Archive& a = qvbench::realArchiveWithNational();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        qv::nationalPairs(a, 1, a.count() - qv::kNationalOffset, qv::PairRanking::Frequent, count));
  }
}
// Argument 5 is the count the exports take, and 100 shows how the cost grows with a longer
// listing.
BENCHMARK(BM_NationalPairs)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

static void BM_NationalDecades(benchmark::State& state) {
  const qv::Archive& a = qvbench::realArchiveWithNational();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        qv::nationalDecades(a, 1, a.count() - qv::kNationalOffset, 2, qv::DecadeMeasure::Frequency));
  }
}
BENCHMARK(BM_NationalDecades)->Unit(benchmark::kMicrosecond);
