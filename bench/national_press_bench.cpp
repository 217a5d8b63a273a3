// Whole presses of the national wheel's computations on the real archive, offscreen:
// "Ritardi dei 90 numeri", "Frequenze dei 90 numeri", the 100 best pairs and the
// decades, each with the repaint of the window it fills.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "real_program_folder.h"
#include "statistics/national_wheel_window.h"
#include "support/test_platform.h"

namespace {

// Argument: 0 delays, 1 frequencies, 2 pairs, 3 decades. The span end moves by one
// national draw in turn, so that every press writes new figures.
void BM_NationalPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  Form1->BitBtn74->press();
  qv::Button* press[] = {Form72->BitBtn5, Form72->BitBtn8, Form72->BitBtn21, Form72->BitBtn29};
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    Form72->ComboBox3->write("Prima Estrazione");
    Form72->ComboBox4->write(turn ? "3000" : "Ultima Estrazione");
    press[state.range(0)]->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_NationalPress)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
