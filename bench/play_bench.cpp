// Prizes and win checks: one press of the calculator, one check of twenty slips with
// its marks, the check over the whole real archive, the check of a 245-line system
// with its winnings, and the progression planner.
#include <benchmark/benchmark.h>

#include <random>
#include <set>

#include "play/progression.h"
#include "play/slip_checker.h"
#include "play/system_checker.h"
#include "real_archive.h"

namespace {

// Twenty slips of six different numbers.
qv::SlipGrid twentySlips() {
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> number(1, 90);
  qv::GridTexts texts;
  for (auto& slip : texts) {
    std::set<int> picked;
    while (picked.size() < 6) picked.insert(number(rng));
    int c = 0;
    for (int n : picked) slip[c++] = std::to_string(n);
  }
  return std::get<qv::SlipGrid>(qv::readSlipGrid(texts));
}

}  // namespace

static void BM_CalculatorPress(benchmark::State& state) {
  qv::CalculatorInputs inputs;
  inputs.played = "6";
  inputs.stakes = {"0,5", "0,5", "1", "1", "0,5", "0,5"};
  inputs.drawn = 5;
  for (auto _ : state) benchmark::DoNotOptimize(qv::pressCalculator(inputs));
}
BENCHMARK(BM_CalculatorPress)->Unit(benchmark::kMicrosecond);

// "Calcola" of the slip checker: twenty slips against the last draw, all wheels, with the marks.
static void BM_SlipCheck(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::SlipGrid grid = twentySlips();
  const qv::DrawCells draw = qv::drawCellsOf(archive, archive.count());
  for (auto _ : state) {
    const qv::SlipCheck check = qv::checkSlips(grid, draw, 0);
    benchmark::DoNotOptimize(qv::slipMarks(grid, draw, 0, check));
  }
}
BENCHMARK(BM_SlipCheck)->Unit(benchmark::kMicrosecond);

// "Vai!" over every draw of the archive: twenty six-number slips on all wheels.
static void BM_SpanCheck(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  const qv::SlipGrid grid = twentySlips();
  for (auto _ : state) benchmark::DoNotOptimize(qv::checkOverSpan(archive, grid, 0, {1, archive.count()}));
}
BENCHMARK(BM_SpanCheck)->Unit(benchmark::kMillisecond);

// "Controlla Tutte le Schede" on 245 six-number lines, all wheels, with the winnings.
static void BM_SystemCheckAll(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  std::mt19937 rng(2);
  std::uniform_int_distribution<int> number(1, 90);
  qv::SystemLines lines(245);
  std::vector<int> sizes(245, 6);
  for (auto& line : lines) {
    std::set<int> picked;
    while (picked.size() < 6) picked.insert(number(rng));
    line.assign(picked.begin(), picked.end());
  }
  const qv::DrawCells draw = qv::drawCellsOf(archive, archive.count());
  for (auto _ : state) {
    const qv::SystemCheck check = qv::checkSystem(lines, draw, 0);
    benchmark::DoNotOptimize(qv::slipWinnings(check.perSlip, sizes, {"0,8", "0,2", "0", "0"}, true));
  }
}
BENCHMARK(BM_SystemCheckAll)->Unit(benchmark::kMicrosecond);

// The planner: argument 0 the default plan of ten draws, 1 a plan that raises its
// stake up to a maximum of 500 euro over 100 draws.
static void BM_Progression(benchmark::State& state) {
  qv::ProgressionInputs inputs;
  inputs.played = "2";
  inputs.firstStake = "1";
  inputs.maximum = state.range(0) ? "500" : "10";
  inputs.draws = state.range(0) ? "100" : "10";
  inputs.kind = state.range(0) ? qv::ProfitKind::Euro : qv::ProfitKind::Percent;
  inputs.minimum = state.range(0) ? "100" : "50";
  for (auto _ : state) benchmark::DoNotOptimize(qv::planProgression(inputs));
}
BENCHMARK(BM_Progression)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
