// The press of "Calcola" in "Crea il Tuo Sistema Ridotto" on the real archive,
// offscreen: ten numbers developed, the 210 lines written to the list, the costs and
// the slots rewritten, and the repaint of the shown window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "real_program_folder.h"
#include "support/test_platform.h"
#include "systems/build_your_own_window.h"

namespace {

void BM_CalcolaPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  sistem->apri("1");
  sistem->SpeedButton1->press();
  QApplication::processEvents();
  for (auto _ : state) {
    sistem->BitBtn1->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_CalcolaPress)->Unit(benchmark::kMillisecond);
