// The built-in system catalogues: the check of every guarantee over all sets of
// drawn positions, and the development of the largest systems.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "systems/catalogue.h"

namespace {

bool verifyAll(const qv::CatalogueSystem* (*catalogue)(int), int count) {
  bool sound = true;
  for (int k = 1; k <= count; ++k) {
    const qv::CatalogueSystem& s = *catalogue(k);
    sound = qv::meetsGuarantee(s.masks(), s.numbers, s.hits, s.drawn) && sound;
  }
  return sound;
}

void BM_VerifyRidotti(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(verifyAll(qv::catalogoridotti, qv::kRidotti));
}
BENCHMARK(BM_VerifyRidotti)->Unit(benchmark::kMillisecond);

void BM_VerifySestine(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(verifyAll(qv::catalogosestine, qv::kSestine));
}
BENCHMARK(BM_VerifySestine)->Unit(benchmark::kMillisecond);

// The largest system: sestine system 44 (906,192 sets of six of 32 positions).
void BM_VerifySestina44(benchmark::State& state) {
  const qv::CatalogueSystem& s = *qv::catalogosestine(44);
  const auto masks = s.masks();
  for (auto _ : state) benchmark::DoNotOptimize(qv::meetsGuarantee(masks, s.numbers, s.hits, s.drawn));
}
BENCHMARK(BM_VerifySestina44)->Unit(benchmark::kMillisecond);

// Argument: 0 the 245 lines of sestine system 72, 1 the 67 lines of reduced system 45.
void BM_DevelopSystem(benchmark::State& state) {
  const qv::CatalogueSystem& s = state.range(0) == 0 ? *qv::catalogosestine(72) : *qv::catalogoridotti(45);
  std::vector<std::string> slots;
  for (int n = 1; n <= s.numbers; ++n) slots.push_back(std::to_string(n * 4));
  for (auto _ : state) benchmark::DoNotOptimize(qv::developSystem(s, slots));
}
BENCHMARK(BM_DevelopSystem)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
