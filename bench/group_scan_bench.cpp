// The group scans over the whole real archive: twelve numbers, the three blocks and
// the even and odd mixes.
#include <benchmark/benchmark.h>

#include <vector>

#include "real_archive.h"
#include "statistics/blocks.h"
#include "statistics/even_odd.h"
#include "statistics/group_scan.h"

// Argument: the wheel, 0 for all wheels.
static void BM_TwelveNumbers(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  const qv::Group group(std::vector<int>{7, 13, 22, 29, 38, 45, 51, 60, 66, 74, 83, 90});
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::contagruppo(archive, group, {wheel, {1, archive.count()}, wheel == qv::kAllWheels}));
}
BENCHMARK(BM_TwelveNumbers)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void BM_ThreeBlocks(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::scanBlocks(archive, qv::kFixedBlocks, wheel, {1, archive.count()}));
}
BENCHMARK(BM_ThreeBlocks)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// "2 Pari - 3 Dispari", the mix with the longest list.
static void BM_EvenOdd(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const int wheel = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::scanEvenOdd(archive, 2, wheel, {1, archive.count()}));
}
BENCHMARK(BM_EvenOdd)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
