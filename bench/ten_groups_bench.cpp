// The window of nine- and ten-number groups over the real archive: one scan, "Vai" on
// every wheel and "Il Migliore" (one scan for each of the 110 intervals).
#include <benchmark/benchmark.h>

#include "real_archive.h"
#include "statistics/group_catalogue.h"
#include "statistics/group_ranking.h"
#include "statistics/ten_groups.h"

namespace {

// Builds a scope of the given wheel over draws 1 to the last draw of the real archive, which is
// read again at each call.
qv::GroupScope wholeArchive(int wheel) { return qv::tenGroupScope(wheel, {1, qvbench::realArchive().count()}); }

}  // namespace

static void BM_TenGroupScan(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  // Takes the first interval of the first family, so the catalogue must hold at least one family
  // with one interval.
  const qv::Group group(qv::catalogogruppi().front().intervals.front().numbers);
  // The argument is passed as the wheel: 1 in the first run, 0 in the second.
  const qv::GroupScope scope = wholeArchive(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(qv::contagruppo(archive, group, scope));
}
BENCHMARK(BM_TenGroupScan)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void BM_TenGroupFamilyRanking(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::GroupScope scope = wholeArchive(qv::kAllWheels);
  // Needs the catalogue to hold at least six families.
  const qv::GroupFamily& family = qv::catalogogruppi()[5];  // ten intervals
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::rankFamily(archive, family, scope, qv::RankCriterion{qv::RankFigure::Delay, 0}));
}
BENCHMARK(BM_TenGroupFamilyRanking)->Unit(benchmark::kMillisecond);

static void BM_TenGroupBestIntervals(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  // The arguments are used as in BM_TenGroupScan, here ranking the intervals of every family in
  // the catalogue rather than scanning one group.
  const qv::GroupScope scope = wholeArchive(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::rankBestIntervals(archive, qv::catalogogruppi(), scope, qv::RankCriterion{qv::RankFigure::Outs, 1}));
}
BENCHMARK(BM_TenGroupBestIntervals)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
