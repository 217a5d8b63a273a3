/*
 * Times the archive's load and save paths on the real files. Each benchmark reads its input once
 * before the timed loop, so only the parse, lookup or plan inside the loop is measured. The
 * oversize cases hand a 100 MB text to a parser through a function pointer and expect a qv::Error.
 * The add plans the new contents of both files from the stored pair.
 */
#include <benchmark/benchmark.h>

#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/national.h"
#include "archive/pair_repair.h"
#include "platform/errors.h"
#include "real_archive.h"
#include "support/large_texts.h"

static void BM_LoadDrawsFile(benchmark::State& state) {
  const std::string bytes = qvbench::readArchiveFile("arcena.sl1");
  for (auto _ : state) benchmark::DoNotOptimize(qv::parseArchiveFile(bytes));
  // The label divides the file size, less two bytes, by fifty, so a file of 371,002 bytes reads as
  // 7420 draws.
  state.SetLabel(std::to_string((bytes.size() - 2) / 50) + " draws");
}
BENCHMARK(BM_LoadDrawsFile)->Unit(benchmark::kMicrosecond);

static void BM_LoadDateList(benchmark::State& state) {
  const std::string text = qvbench::readArchiveFile("datelista.txt");
  for (auto _ : state) benchmark::DoNotOptimize(qv::parseDateList(text));
}
BENCHMARK(BM_LoadDateList)->Unit(benchmark::kMicrosecond);

static void BM_LoadNationalWheel(benchmark::State& state) {
  const std::string text = qvbench::readArchiveFile("ruotanazionale.dat");
  for (auto _ : state) benchmark::DoNotOptimize(qv::parseNationalFile(text));
}
BENCHMARK(BM_LoadNationalWheel)->Unit(benchmark::kMicrosecond);

// A text far larger than any date list or national file, of empty lines or of lines in
// the file's layout, refused from its size.
static void BM_RefuseOversize(benchmark::State& state, void (*parse)(std::string_view), std::string_view line) {
  const std::string text = qvtest::filledText("", line, qvtest::kHundredMB);
  for (auto _ : state) {
    try {
      parse(text);
      // Reached only when the parse returns instead of throwing, and the run is then reported as
      // an error.
      state.SkipWithError("read");
    } catch (const qv::Error&) {
    }
  }
}
// The unary plus turns each capture-less lambda into the plain function pointer the benchmark
// takes, and the lambda drops the parse result.
BENCHMARK_CAPTURE(BM_RefuseOversize, date_list_of_empty_lines, +[](std::string_view t) { qv::parseDateList(t); },
                  "\r\n")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RefuseOversize, date_list_of_dates, +[](std::string_view t) { qv::parseDateList(t); },
                  "7384 05 21 08 2026\r\n")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RefuseOversize, national_file_of_empty_lines,
                  +[](std::string_view t) { qv::parseNationalFile(t); }, "\r\n")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RefuseOversize, national_file_of_draws, +[](std::string_view t) { qv::parseNationalFile(t); },
                  "05 17 33 48 90\r\n")
    ->Unit(benchmark::kMicrosecond);

// The date of a draw: the walk of the built-in calendar is longest at draw 6731.
static void BM_DateOfDraw(benchmark::State& state) {
  const qv::DateList list = qv::parseDateList(qvbench::readArchiveFile("datelista.txt"));
  // The table has kMaxDraws rows, so drawDate can be given any draw number up to that bound. The
  // list's rows fill its front and the rest stay default-built, which needs the list to hold no
  // more than kMaxDraws rows.
  std::vector<qv::DateRow> table(qv::kMaxDraws);
  std::copy(list.rows.begin(), list.rows.end(), table.begin());
  std::string walk;
  const int draw = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(qv::drawDate(draw, table, walk));
}
BENCHMARK(BM_DateOfDraw)->Arg(6731)->Arg(7384)->Unit(benchmark::kMicrosecond);

// The check at start that the draws file and the date list agree.
static void BM_PairCheck(benchmark::State& state) {
  const qv::StoredPair files{qvbench::readArchiveFile("arcena.sl1"), qvbench::readArchiveFile("datelista.txt"),
                             std::nullopt};
  for (auto _ : state)
    benchmark::DoNotOptimize(qv::planPairRepair(files, {"/cartella", [](const std::string&) { return false; }}));
}
BENCHMARK(BM_PairCheck)->Unit(benchmark::kMicrosecond);

// The new contents of both files after adding a draw.
static void BM_AddDraw(benchmark::State& state) {
  const std::string archive = qvbench::readArchiveFile("arcena.sl1");
  const std::string dates = qvbench::readArchiveFile("datelista.txt");
  qv::DrawRecord record{};
  // k % 90 + 1 keeps each position within 1..90: position 0 holds 1, position 89 holds 90 and
  // position 90 holds 1 again.
  for (int k = 0; k < qv::kPositions; ++k) record[k] = static_cast<std::uint8_t>(k % 90 + 1);
  const qv::StoredPair files{archive, dates, archive};
  for (auto _ : state) benchmark::DoNotOptimize(qv::planAdd(files, record, {0, 6, 2, 1, 2027}));
}
BENCHMARK(BM_AddDraw)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
