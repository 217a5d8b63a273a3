// "Sistemi Ridotti" pressed on the real archive, offscreen: "Elabora" of the 67-line
// system written into the lines box, and "Calcola" of the trend window on all wheels
// over the whole archive, each with the repaint of its window.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "real_program_folder.h"
#include "support/test_platform.h"
#include "systems/reduced_systems_window.h"
#include "systems/system_trend_window.h"

namespace {

void developSystem45() {
  Form31->CheckBox1->setChecked(false);
  Form31->sistemi[44]->press();
  for (int i = 0; i < 20; ++i) Form31->e[i]->write(QString::number(3 + i * 4));
  Form31->SpeedButton49->press();
}

void BM_PressElabora(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form31->showWindow();
  developSystem45();
  for (auto _ : state) {
    Form31->SpeedButton49->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}
BENCHMARK(BM_PressElabora)->Unit(benchmark::kMillisecond);

// The question before the check is answered Yes by the double.
void BM_PressAndamento(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form31->showWindow();
  developSystem45();
  Form31->BitBtn3->press();
  for (auto _ : state) {
    Form32->ComboBox6->write("Prima Estrazione");
    Form32->ComboBox7->write("Ultima Estrazione");
    Form32->BitBtn1->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}
BENCHMARK(BM_PressAndamento)->Unit(benchmark::kMillisecond);

}  // namespace
