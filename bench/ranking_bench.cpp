// The ranking exchange sort against the literal procedure, side by side: the 40,050
// wheel-and-pair entries over the whole real archive with the keys of the pair
// ranking window, and tables sorted against the sense asked, where every pass makes
// long chains of exchanges.
#include <benchmark/benchmark.h>

#include "real_archive.h"
#include "statistics/absolute_rankings.h"
#include "statistics/ranking.h"
#include "statistics/ranking_reference.h"

namespace {

// The keys of the pair ranking (argument: 0 current delay, 1 longest delay, 2 outings,
// 3 expected wait) and their sense.
std::pair<std::vector<int>, qv::Sense> pairKeys(int64_t key) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::Span span{1, archive.count()};
  std::vector<int> keys;
  for (const qv::EntryFigures& f : qv::pairFigures(archive, span))
    keys.push_back(key == 0 ? f.delay : key == 1 ? f.longest : key == 2 ? f.outings : qv::expectedWait(archive.count(), f));
  return {keys, key == 3 ? qv::Sense::Ascending : qv::Sense::Descending};
}

// Argument 0: the literal procedure; 1: ordinascambi.
std::vector<std::size_t> ranked(int64_t way, const std::vector<int>& keys, qv::Sense sense) {
  return way == 0 ? qvref::literalOrder(keys, sense, keys.size()) : qv::ordinascambiPrimi(keys, sense, keys.size());
}

}  // namespace

// Arguments: the key, then the way.
static void BM_PairKeysRanking(benchmark::State& state) {
  const auto [keys, sense] = pairKeys(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ranked(state.range(1), keys, sense));
}
BENCHMARK(BM_PairKeysRanking)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

// Arguments: the entries, the way, then how many rising keys tie (1: none).
static void BM_RisingKeysRanking(benchmark::State& state) {
  std::vector<int> keys(static_cast<std::size_t>(state.range(0)));
  for (std::size_t p = 0; p < keys.size(); ++p) keys[p] = static_cast<int>(p / static_cast<std::size_t>(state.range(2)));
  for (auto _ : state) benchmark::DoNotOptimize(ranked(state.range(1), keys, qv::Sense::Descending));
}
BENCHMARK(BM_RisingKeysRanking)->ArgsProduct({{4005, 40050}, {0, 1}, {1, 3}})->Unit(benchmark::kMillisecond);
