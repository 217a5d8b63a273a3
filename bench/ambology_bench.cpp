// Ambology on the real archive: a search of a family over the whole archive on one wheel
// and on all ten wheels (scan and ranking), as "Cerca" runs it. The counters show what the
// search finds (outings of the first pair) and the seconds the question announces.
#include <benchmark/benchmark.h>

#include "methods/ambology.h"
#include "real_archive.h"

namespace {

// Arguments: the family (0 "Gemelli" .. 7 "Triplicati") and the wheel (0 all wheels, 1..10).
void BM_AmbologySearchWholeArchive(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const auto& pairs = qv::ambologyFamily(static_cast<int>(state.range(0)));
  const int wheel = static_cast<int>(state.range(1));
  std::vector<qv::AmbologyRow> rows;
  for (auto _ : state) {
    const auto counts = qv::ambologyScan(archive, pairs, wheel, 1, archive.count());
    rows = qv::ambologyRanking(pairs, counts, qv::AmbologyKey::Outings, 1, archive.count());
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["draws"] = archive.count();
  state.counters["first_pair_outings"] = rows.front().counts.outings;
  state.counters["announced_s"] = wheel == 0 ? archive.count() / 100 : 0;
}

}  // namespace

BENCHMARK(BM_AmbologySearchWholeArchive)
    ->Args({0, 8})
    ->Args({2, 8})
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond);
