// The grid methods on the real archive: one method computed on a draw and marked in the
// next, and each window's back-test over the whole archive (seven cabalistic methods,
// seven fortune methods, the user's one method).
#include <benchmark/benchmark.h>

#include "methods/grid_methods.h"
#include "real_archive.h"

namespace {

std::vector<qv::GridMethodFunction> windowMethods(int window) {
  std::vector<qv::GridMethodFunction> methods;
  const qv::GridWheelChoice all = qv::gridWheelChoice("Su Tutte le Ruote");
  if (window == 2) {
    qv::OwnMethod own;
    own.signs.fill("+");
    for (size_t s = 0; s < 16; ++s) own.positions[s] = static_cast<int>(3 * s + 1);
    methods.push_back([own](const qv::GridCells& c) {
      const auto n = qv::ownNumbers(qv::ownSlotNumbers(own, c), own.signs);
      return std::vector<int>(n.begin(), n.end());
    });
    return methods;
  }
  for (int m = 0; m < 7; ++m)
    methods.push_back([m, window, all](const qv::GridCells& c) {
      if (window == 0) {
        const auto n = qv::cabalisticNumbers(m, c, all);
        return std::vector<int>(n.begin(), n.end());
      }
      const auto n = qv::fortuneNumbers(m, c, all);
      return std::vector<int>(n.begin(), n.end());
    });
  return methods;
}

void BM_GridMethodWithMarking(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int d = archive.count() - 1;
  const qv::GridCells cells = qv::gridOfDraw(archive, d), next = qv::gridOfDraw(archive, d + 1);
  for (auto _ : state) {
    const auto numbers = qv::cabalisticNumbers(4, cells, qv::gridWheelChoice("Su Roma"));
    benchmark::DoNotOptimize(qv::markGridHits(std::vector<int>(numbers.begin(), numbers.end()), next));
  }
}

// Argument: 0 cabalistic, 1 fortune, 2 the user's method.
void BM_GridBacktestWholeArchive(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const auto methods = windowMethods(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(qv::gridBacktest(archive, 1, archive.count(), methods));
}

}  // namespace

BENCHMARK(BM_GridMethodWithMarking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridBacktestWholeArchive)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
