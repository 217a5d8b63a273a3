// The back-test buttons of the three grid-method windows pressed over the whole real
// archive, offscreen: the run, the panel moved to the last draw, the last method marked
// there and the result labels written.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/own_method_window.h"
#include "real_program_folder.h"
#include "support/test_platform.h"

namespace {

// Argument: 0 cabalistic, 1 fortune, 2 the user's method.
void BM_GridBacktestPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  GridMethodWindow* windows[] = {Form39, Form41, Form45};
  GridMethodWindow* w = windows[state.range(0)];
  Form1->BitBtn22Click();
  Form1->BitBtn19Click();
  Form1->BitBtn48Click();
  for (int p = 1; p <= 16; ++p) Form45->eClick(p);
  for (auto _ : state) {
    quiet.confirmAnswers = {true};
    w->BitBtn12->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

// One method pressed and "Avanti": the numbers computed and marked in the next draw.
void BM_GridMethodPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->BitBtn22Click();
  Form39->panel->cerca->write("5000");
  for (auto _ : state) {
    Form39->metodi[4]->press();
    Form39->panel->avanti->press();
    Form39->panel->indietro->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_GridBacktestPress)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridMethodPress)->Unit(benchmark::kMillisecond);
