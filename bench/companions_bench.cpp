// The companion scan of six numbers, the pair searches of one number and a pair
// history over the whole real archive on all wheels, each with its ranking.
#include <benchmark/benchmark.h>

#include "real_archive.h"
#include "statistics/companions.h"

namespace {

qv::Span whole(const qv::Archive& archive) { return {1, archive.count()}; }

void BM_CompanionScanSixNumbers(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::ChosenSet chosen = qv::chosenSet({7, 21, 33, 48, 63, 90});
  for (auto _ : state) {
    const qv::CompanionTable table = qv::scanCompanions(archive, chosen, qv::kAllWheels, whole(archive));
    benchmark::DoNotOptimize(qv::rankCompanions(table.counts));
  }
}

// Argument: 0 ranks by joint outings ("Frequenze di Coppie"), 1 by pair delay ("Ritardi di Coppie").
void BM_PairSearch(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::ChosenSet chosen = qv::chosenSet({33});
  for (auto _ : state) {
    const qv::CompanionTable table = qv::scanCompanions(archive, chosen, qv::kAllWheels, whole(archive));
    benchmark::DoNotOptimize(qv::rankCompanions(state.range(0) == 0 ? table.counts : table.delays));
  }
}

void BM_PairHistory(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  for (auto _ : state) benchmark::DoNotOptimize(qv::pairHistory(archive, 33, 45, qv::kAllWheels, whole(archive)));
}

}  // namespace

BENCHMARK(BM_CompanionScanSixNumbers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairHistory)->Unit(benchmark::kMicrosecond);
