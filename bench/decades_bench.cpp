// Decades and cadences over the whole real archive: one decade and one cadence (one
// wheel / all wheels), all decades and all cadences with their four ranking passes, and
// the 90 decade-and-wheel pairs of both sources with their ranking.
#include <benchmark/benchmark.h>

#include "real_archive.h"
#include "statistics/decades.h"

namespace {

qv::Span whole(const qv::Archive& archive) { return {1, archive.count()}; }

// Argument: the wheel, 0 for all wheels.
void BM_OneDecade(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::analyseGroup(archive, qv::decadeNumbers(0), wheel, whole(archive), 2, archive.count()));
}
BENCHMARK(BM_OneDecade)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_OneCadence(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::analyseGroup(archive, qv::cadenceNumbers(7), wheel, whole(archive), 2, archive.count()));
}
BENCHMARK(BM_OneCadence)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_AllDecades(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  const auto groups = qv::allDecades();
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::analyseAllGroups(archive, groups, wheel, whole(archive), 2,
                                                  qv::DelayRule::BariDrawn, qv::GroupOrder::Frequency));
}
BENCHMARK(BM_AllDecades)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_AllCadences(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  const auto groups = qv::allCadences();
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::analyseAllGroups(archive, groups, wheel, whole(archive), 2,
                                                  qv::DelayRule::EveryDraw, qv::GroupOrder::Frequency));
}
BENCHMARK(BM_AllCadences)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Argument: 0 the decade window's rule, 1 the main window's.
void BM_DecadeWheelPairs(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const auto rule = state.range(0) == 0 ? qv::PairDelayRule::EveryDraw : qv::PairDelayRule::WheelDrawn;
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::rankDecadeWheelPairs(archive, whole(archive), 2, rule, qv::GroupOrder::Delay));
}
BENCHMARK(BM_DecadeWheelPairs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
