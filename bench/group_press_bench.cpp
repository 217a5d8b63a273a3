// Whole presses of the group windows on the real archive, offscreen, all wheels, the
// whole archive: "Cerca" of the twelve-number window with twelve numbers (four draw
// lists, the ambi's of several thousand draws), "Calcola i 3 Blocchi" of the block
// analysis and "Calcola" of the even and odd statistics; each followed by the repaint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "real_program_folder.h"
#include "statistics/blocks_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/twelve_numbers_window.h"
#include "support/test_platform.h"

namespace {

// Argument: 0 twelve numbers, 1 three blocks, 2 even and odd.
void BM_GroupPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  qv::Button* press = nullptr;
  switch (state.range(0)) {
    case 0: {
      Form1->BitBtn9->press();
      const int group[12] = {7, 13, 22, 29, 38, 45, 51, 60, 66, 74, 83, 90};
      for (int i = 0; i < 12; ++i) Form4->numeri[i]->write(QString::number(group[i]));
      press = Form4->button1;
      break;
    }
    case 1:
      Form1->BitBtn15->press();
      press = Form10->BitBtn1;
      break;
    default:
      Form1->BitBtn16->press();
      Form15->ComboBox2->write("2 Pari - 3 Dispari");
      press = Form15->BitBtn5;
      break;
  }
  for (auto _ : state) {
    press->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_GroupPress)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
