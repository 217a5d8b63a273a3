// The digits method on the real archive: the ambo-in-cifra search of one draw, the same
// search on every draw of the archive, and the three numbers of a pair.
#include <benchmark/benchmark.h>

#include "methods/digits_method.h"
#include "real_archive.h"

namespace {

void BM_AmboInCifraOneDraw(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  for (auto _ : state) benchmark::DoNotOptimize(qv::searchAmbiInCifra(archive, archive.count()));
}
BENCHMARK(BM_AmboInCifraOneDraw)->Unit(benchmark::kMicrosecond);

void BM_AmboInCifraEveryDraw(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  for (auto _ : state)
    for (int d = 1; d <= archive.count(); ++d) benchmark::DoNotOptimize(qv::searchAmbiInCifra(archive, d));
}
BENCHMARK(BM_AmboInCifraEveryDraw)->Unit(benchmark::kMillisecond);

void BM_DigitsMethodNumbers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::digitsMethodNumbers(79, 89));
}
BENCHMARK(BM_DigitsMethodNumbers);

}  // namespace
