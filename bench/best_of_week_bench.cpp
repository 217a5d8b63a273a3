// The two picks of "I migliori della settimana" over the whole real archive, on one
// wheel (Roma) and on all wheels.
#include <benchmark/benchmark.h>

#include "methods/best_of_week.h"
#include "real_archive.h"

namespace {

// Argument: the wheel, 0 for all wheels.
void BM_BestDecades(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::bestDecadeNumbers(archive, 1, archive.count(), wheel, 2));
}

void BM_BestAmongNinety(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::bestAmongNinety(archive, 1, archive.count(), wheel));
}

}  // namespace

BENCHMARK(BM_BestDecades)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BestAmongNinety)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond);
