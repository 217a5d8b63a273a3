// "Sistemi Ridotti" over the real archive: the development behind "Elabora" with the
// check of its slots and lines, and the trend check of the 67-line system.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "real_archive.h"
#include "systems/reduced_systems.h"
#include "systems/system_trend.h"

namespace {

// System 45, 20 numbers in 67 lines, over 20 numbers.
const qv::CatalogueSystem& system45() { return *qv::catalogoridotti(45); }

qv::ReducedSlotTexts slots20() {
  qv::ReducedSlotTexts slots;
  for (int i = 0; i < 20; ++i) slots[i] = qv::withLeadingZero(std::to_string(3 + i * 4));
  return slots;
}

// "Elabora" in the core: the slots read, the lines developed, then read back as every
// reader of the lines box reads them.
void BM_Elabora(benchmark::State& state) {
  const qv::ReducedSlotTexts slots = slots20();
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::readReducedSlots(slots, 20));
    const std::vector<std::string> lines = qv::developSystem(system45(), slots);
    benchmark::DoNotOptimize(qv::readDevelopedLines(lines, system45()));
  }
}
BENCHMARK(BM_Elabora)->Unit(benchmark::kMicrosecond);

// The trend check of system 45 over the whole archive; argument 0 all wheels, w one wheel.
void BM_Andamento(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const auto lines = *qv::readDevelopedLines(qv::developSystem(system45(), slots20()), system45());
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::checkTrend(archive, lines, {1, archive.count()}, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Andamento)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
