// The spy-number search over the whole real archive, as the spy window runs it at every
// move of its viewer: one wheel and all wheels, with the ranking of the ninety numbers.
#include <benchmark/benchmark.h>

#include "methods/spy_numbers.h"
#include "real_archive.h"

namespace {

void spySearch(benchmark::State& state, bool allWheels) {
  const qv::Archive& archive = qvbench::realArchive();
  const int last = archive.count();
  const qv::SpySearch search{
      .wheel = 1, .allWheels = allWheels, .first = 1, .last = last, .spy = archive.number(last, 1, 1)};
  for (auto _ : state) benchmark::DoNotOptimize(qv::spySearch(archive, search));
}

void BM_SpySearchOneWheel(benchmark::State& state) { spySearch(state, false); }
BENCHMARK(BM_SpySearchOneWheel)->Unit(benchmark::kMillisecond);

void BM_SpySearchAllWheels(benchmark::State& state) { spySearch(state, true); }
BENCHMARK(BM_SpySearchAllWheels)->Unit(benchmark::kMillisecond);

}  // namespace
