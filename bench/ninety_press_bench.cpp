// Whole presses of "Ritardi dei 90 numeri" and "Frequenze dei 90 numeri" on the real
// archive, offscreen: the computation, the ranking, the 270 row controls written,
// the marking or the frequency column, and the repaint of the shown window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "real_program_folder.h"
#include "support/test_platform.h"

namespace {

// Arguments: 0 delays / 1 frequencies, then 1 for one wheel (Bari and Cagliari in
// turn) or 0 for all wheels (the span end moved by one draw in turn), so that every
// press writes new rows and the window repaints them.
void BM_Press(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  const bool frequencies = state.range(0) == 1;
  const bool oneWheel = state.range(1) == 1;
  qv::ComboBox* wheel = frequencies ? Form1->ComboBox2 : Form1->ComboBox1;
  wheel->write("Su Tutte le Ruote");
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    if (oneWheel) wheel->write(turn ? "Su Bari" : "Su Cagliari");
    Form1->ComboBox3->write("Prima Estrazione");
    Form1->ComboBox4->write(!oneWheel && turn ? "7000" : "Ultima Estrazione");
    (frequencies ? Form1->BitBtn8 : Form1->BitBtn5)->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_Press)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);
