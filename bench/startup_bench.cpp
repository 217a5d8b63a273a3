// Start-up of the program on the real archive: every window created, the main window shown.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/files.h"
#include "real_program_folder.h"
#include "support/large_texts.h"
#include "support/test_platform.h"

// Every window created and the main window shown, once an iteration.
static void startUp(benchmark::State& state) {
  for (auto _ : state) {
    creaFinestre();
    Form1->show();
    state.PauseTiming();
    distruggiFinestre();
    state.ResumeTiming();
  }
}

static void BM_StartUp(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  startUp(state);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same with the date list (0) or the national file (1) padded with empty lines to 100 MB:
// the file is refused and the program starts on the others.
static void BM_StartUpOnAnOversizeFile(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  const QString name = state.range(0) ? "ruotanazionale.dat" : "datelista.txt";
  qv::writeFileAtomically(name, qvtest::filledText(qv::readFile(name), "\r\n", qvtest::kHundredMB));
  startUp(state);
  if (quiet.errors.size() != state.iterations()) state.SkipWithError("the file was not refused");
}
BENCHMARK(BM_StartUpOnAnOversizeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
