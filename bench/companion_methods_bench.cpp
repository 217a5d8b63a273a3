// The companion methods over the whole real archive: each "Cerca", and each back-test
// run over every draw.
#include <benchmark/benchmark.h>

#include "methods/companion_methods.h"
#include "real_archive.h"

namespace {

// Shorthands so that each benchmark passes the real archive and runs from draw 1 to last(), the
// archive's count, which covers every draw.
const qv::Archive& archive() { return qvbench::realArchive(); }
int last() { return archive().count(); }

void BM_DistanceCerca(benchmark::State& state) {
  // Each call sits inside DoNotOptimize, so its result is kept and the whole search is timed on
  // every iteration.
  for (auto _ : state) benchmark::DoNotOptimize(qv::distanceMethod(archive(), 1, 1, last(), 45));
}
BENCHMARK(BM_DistanceCerca)->Unit(benchmark::kMillisecond);

void BM_LampCerca(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::lampForecast(archive(), 8, 45, 1, last()));
}
BENCHMARK(BM_LampCerca)->Unit(benchmark::kMillisecond);

void BM_AstralCerca(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::astralForecast(archive(), 8, {25, 12, 80}, 1, last()));
}
BENCHMARK(BM_AstralCerca)->Unit(benchmark::kMillisecond);

void BM_EseguiSimulazione5Colpi(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::lampSimulation(archive(), 8, 1, last(), 5));
}
BENCHMARK(BM_EseguiSimulazione5Colpi)->Unit(benchmark::kMillisecond);

void BM_CercaTuttiGliEstratti(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        qv::lampSearch(archive(), 8, {1, 2, 3, 4, 5}, 1, 1, last(), true, qv::LampSearchMode::AmboETerno));
}
BENCHMARK(BM_CercaTuttiGliEstratti)->Unit(benchmark::kMillisecond);

void BM_AnalisiApprofondita(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::lampAnalysis(archive(), 1, 1, last(), true));
}
BENCHMARK(BM_AnalisiApprofondita)->Unit(benchmark::kMillisecond);

void BM_Parti5Colpi(benchmark::State& state) {
  // astralRun takes the same three numbers as the astral Cerca above, so the two timings share
  // their input.
  for (auto _ : state) benchmark::DoNotOptimize(qv::astralRun(archive(), 8, {25, 12, 80}, 1, 1, last(), 5, 2));
}
BENCHMARK(BM_Parti5Colpi)->Unit(benchmark::kMillisecond);

void BM_SimulazioneMese(benchmark::State& state) {
  // astralMonth passes 1 and 80 where astralRun passes the number list, and both back-tests end
  // with 5 and 2.
  for (auto _ : state) benchmark::DoNotOptimize(qv::astralMonth(archive(), 8, 1, 80, 1, 1, last(), 5, 2));
}
BENCHMARK(BM_SimulazioneMese)->Unit(benchmark::kMillisecond);

}  // namespace
