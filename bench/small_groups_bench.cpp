// The catalogued groups of three to six numbers over the whole real archive: one
// search, "Vai" over the largest family and "Il Migliore" of both catalogues.
#include <benchmark/benchmark.h>

#include "real_archive.h"
#include "statistics/small_groups.h"

// Argument: the wheel, 0 for all wheels.
static void BM_SmallGroupSearch(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const std::vector<int> sestina = {1, 2, 3, 11, 22, 33};
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::searchSmallGroup(archive, sestina, static_cast<int>(state.range(0)), {1, archive.count()}));
}
BENCHMARK(BM_SmallGroupSearch)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// "Vai" over "Terzine Consecutive" (90 intervals) on all wheels.
static void BM_SmallGroupRankingConsecutive(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::SmallGroupFamily& family = qv::threeFourGroupCatalogue().front();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::rankSmallGroupFamily(archive, family, qv::kAllWheels, {1, archive.count()}, {false, false}));
}
BENCHMARK(BM_SmallGroupRankingConsecutive)->Unit(benchmark::kMillisecond);

// "Il Migliore" on all wheels: argument 0 the cinquine and sestine (215 searches), 1
// the terzine and quartine (402).
static void BM_SmallGroupBest(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::SmallGroupCatalogue catalogue =
      state.range(0) == 0 ? qv::fiveSixGroupCatalogue() : qv::threeFourGroupCatalogue();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::bestSmallGroupOfEveryFamily(archive, catalogue, qv::kAllWheels, {1, archive.count()}, {false, true}));
}
BENCHMARK(BM_SmallGroupBest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
