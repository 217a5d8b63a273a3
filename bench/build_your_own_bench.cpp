// "Crea il Tuo Sistema Ridotto": the development of ten numbers, each condition of
// the reduction panel over its 210 lines, and the document of the whole system.
#include <benchmark/benchmark.h>

#include "collectors/documents.h"
#include "systems/build_your_own_document.h"

namespace {

const qv::SlotNumbers kTen = {45, 7, 30, 88, 12, 61, 2, 90, 33, 59};

// One condition of each box, with values that keep part of the lines.
const qv::Condition kConditions[] = {
    {.box = 1, .count = 3},   {.box = 2, .count = 3},   {.box = 3, .count = 1, .initial = 3},
    {.box = 4, .total = 300}, {.box = 5, .total = 250}, {.box = 6, .count = 3},
    {.box = 7, .blocks = {2, 2, 2}},
};

}  // namespace

static void BM_DevelopTenNumbers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(qv::developSystem(kTen));
}
BENCHMARK(BM_DevelopTenNumbers)->Unit(benchmark::kMicrosecond);

// Argument: the condition's box, 1 to 7.
static void BM_ReduceTwoHundredTenLines(benchmark::State& state) {
  const auto lines = qv::developSystem(kTen);
  const qv::Condition& condition = kConditions[state.range(0) - 1];
  for (auto _ : state) benchmark::DoNotOptimize(qv::reduceLines(lines, condition));
}
BENCHMARK(BM_ReduceTwoHundredTenLines)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

// The 210 lines as text, written as a document and read back with every check.
static void BM_SystemDocumentRoundTrip(benchmark::State& state) {
  qv::SystemDocument d;
  d.slotTexts = qv::twoDigitSlots(kTen);
  d.initialSpend = d.finalSpend = "210";
  d.reduction = "0";
  d.stakes = qv::kDefaultStakes;
  d.wheel = "Su Tutte le Ruote";
  d.drawNumber = "9000";
  for (const auto& line : qv::developSystem(kTen)) d.lines.push_back(qv::betLineText(line));
  for (auto _ : state) {
    const std::string bytes = qv::documentBytes(qv::systemDocumentLines(d));
    benchmark::DoNotOptimize(qv::readSystemDocument(qv::documentLines(bytes)));
  }
}
BENCHMARK(BM_SystemDocumentRoundTrip)->Unit(benchmark::kMicrosecond);
