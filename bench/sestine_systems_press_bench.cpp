// "Sistemi in Sestine" pressed on the real archive, offscreen: "Elabora" of the
// 245-line system ("13 numeri in 245 sestine") written into the lines box with the
// repaint, and the ".SIS" document of those lines written and read back.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "real_program_folder.h"
#include "support/test_platform.h"
#include "systems/sestine_document.h"
#include "systems/sestine_systems_window.h"

namespace {

void developSystem72() {
  Form60->CheckBox1->setChecked(false);
  Form60->b[71]->press();
  for (int i = 0; i < 13; ++i) Form60->e[i]->write(QString::number(3 + i * 6));
  Form60->SpeedButton49->press();
}

void BM_PressElaboraSestine(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form60->showWindow();
  developSystem72();
  for (auto _ : state) {
    Form60->SpeedButton49->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}
BENCHMARK(BM_PressElaboraSestine)->Unit(benchmark::kMillisecond);

void BM_SestineDocument245(benchmark::State& state) {
  qv::SestineDocument document;
  document.system = 72;
  for (int i = 0; i < 13; ++i) document.slotTexts[i] = std::to_string(10 + i * 6);
  document.slipCost = "1";
  document.totalCost = "245";
  document.stakes = qv::kDefaultStakes;
  document.drawNumber = "4000";
  document.wheel = "Su Bari";
  document.lines = qv::developSystem(*qv::catalogosestine(72), document.slotTexts);
  for (auto _ : state) benchmark::DoNotOptimize(qv::readSestineDocument(qv::sestineDocumentLines(document)));
}
BENCHMARK(BM_SestineDocument245)->Unit(benchmark::kMicrosecond);

}  // namespace
