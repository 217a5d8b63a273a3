// The dream book's search over the shipped dictionary (read whole from the disk each
// time, as a search does) and the biorhythm's computation on the real archive.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "methods/biorhythm.h"
#include "methods/dream_book.h"
#include "real_archive.h"
#include "shared/text.h"
#include "support/paths.h"

namespace {

std::string readDictionary() {
  std::ifstream in(qvtest::dataDir() + "/cabala.dat", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Argument 0: a word whose entry stands near the dictionary's end; 1: a word it lacks.
void BM_DreamLookup(benchmark::State& state) {
  const std::string word = state.range(0) == 0 ? "Zucca" : "Astronave";
  for (auto _ : state) {
    const auto lines = qv::lookUpDream(qv::splitLines(readDictionary()), word);
    benchmark::DoNotOptimize(qv::extractDreamNumbers(lines));
  }
}

void BM_BiorhythmNumbers(benchmark::State& state) {
  const qv::Archive& archive = qvbench::realArchive();
  for (auto _ : state) {
    const auto birth = qv::readDate("12/05/1970");
    const qv::CycleDays days = qv::cycleDays(qv::dayNumber({30, 9, 2024}) - qv::dayNumber(*birth));
    const auto bases = qv::baseNumbers(archive, archive.count(), *qv::basePositions("Su Roma"));
    benchmark::DoNotOptimize(qv::biorhythmNumbers(bases, days));
    for (qv::Cycle cycle : qv::kCycles) benchmark::DoNotOptimize(qv::phaseSigns(cycle, days[cycle]));
  }
}

}  // namespace

BENCHMARK(BM_DreamLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BiorhythmNumbers)->Unit(benchmark::kMicrosecond);
