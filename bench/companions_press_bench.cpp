// Whole presses of the companion windows on the real archive, offscreen: "Calcola" of
// "Frequenze su più numeri" with six numbers on all wheels, "Cerca" of "Frequenze di
// Coppie" and "Ritardi di Coppie", and a pair picked in the list; each press moves the
// viewer, copies and marks the panel and repaints the chart. The first press after the
// windows are made is measured apart: it draws the chart's first bars.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "real_program_folder.h"
#include "statistics/companions_window.h"
#include "statistics/pair_delay_window.h"
#include "statistics/pair_frequency_window.h"
#include "support/test_platform.h"

namespace {

// The windows made and shown, with six numbers in Form8 and 33 in the pair windows.
void prepara() {
  creaFinestre();
  Form1->show();
  const QStringList six = {"7", "21", "33", "48", "63", "90"};
  for (int k = 0; k < 6; ++k) Form8->Edit[k]->write(six[k]);
  Form8->showWindow();
  for (PairWindow* window : {static_cast<PairWindow*>(Form9), static_cast<PairWindow*>(Form40)}) {
    window->Edit7->write("33");
    window->showWindow();
  }
  QApplication::processEvents();
}

// Argument: 0 "Calcola" of Form8, 1 "Cerca" of Form9, 2 "Cerca" of Form40.
void premi(int which) {
  switch (which) {
    case 0: Form8->BitBtn5->press(); break;
    case 1: Form9->button1->press(); break;
    default: Form40->button1->press();
  }
  QApplication::processEvents();
}

// Argument as premi, and 3 a pair picked in Form9's list.
void BM_CompanionPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  prepara();
  for (int which = 0; which < 3; ++which) premi(which);
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    if (state.range(0) < 3) {
      premi(static_cast<int>(state.range(0)));
      continue;
    }
    Form9->ComboBox1->write(turn ? "45" : "46");
    Form9->combocambia();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

void BM_CompanionFirstPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  for (auto _ : state) {
    state.PauseTiming();
    prepara();
    state.ResumeTiming();
    premi(static_cast<int>(state.range(0)));
    state.PauseTiming();
    distruggiFinestre();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_CompanionPress)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompanionFirstPress)->Arg(0)->Arg(1)->Arg(2)->Iterations(5)->Unit(benchmark::kMillisecond);
