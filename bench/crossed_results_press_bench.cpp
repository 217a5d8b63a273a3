// The whole press of "Trova i Risultati Incrociati" on the real archive, offscreen, at the
// last draw on Roma: the distance and lamp methods run through their windows (viewer moved,
// "Cerca" pressed, delays borrowed), the delay and frequency windows refilled on all wheels
// unseen, the 30 picks crossed and written; and, beside it, the crossing of the picks alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "methods/crossed_results_window.h"
#include "real_program_folder.h"
#include "support/test_platform.h"

namespace {

void BM_CrossedResultsPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  Form1->BitBtn4Click();
  Form1->BitBtn50Click();
  Form54->ComboBox5->write("Su Roma");
  QApplication::processEvents();
  for (auto _ : state) {
    Form54->BitBtn50->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

void BM_CrossPicks(benchmark::State& state) {
  qv::CrossedPicks picks;
  for (int k = 0; k < qv::kCrossedPicks; ++k) picks[static_cast<std::size_t>(k)] = std::to_string(k % 17 + 1);
  for (auto _ : state) benchmark::DoNotOptimize(qv::crossPicks(picks));
}

}  // namespace

BENCHMARK(BM_CrossedResultsPress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossPicks)->Unit(benchmark::kMicrosecond);
