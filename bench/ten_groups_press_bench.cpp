// Whole presses of the window of nine- and ten-number groups on the real archive,
// offscreen, all wheels, the whole archive, each followed by the repaint: "Cerca",
// "Vai" (the report window filled and shown; its question answered Yes) and
// "Il Migliore".
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "real_program_folder.h"
#include "statistics/ten_groups_window.h"
#include "support/test_platform.h"

namespace {

// Argument: 0 "Cerca", 1 "Vai", 2 "Il Migliore".
void BM_TenGroupPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  Form1->BitBtn34->press();
  qv::Button* const presses[] = {Form42->button1, Form42->BitBtn6, Form42->BitBtn8};
  qv::Button* press = presses[state.range(0)];
  for (auto _ : state) {
    press->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_TenGroupPress)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
