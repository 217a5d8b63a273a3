// Whole presses of "Estratto Determinato" on the real archive, offscreen: "Calcola"
// (one number at the five positions), "90 Numeri" (the table window filled and
// marked) and "Tutte le Posizioni" (the list window of the best cases), each with the
// repaint of the windows it shows.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "methods/fixed_extract_window.h"
#include "real_program_folder.h"
#include "support/test_platform.h"

namespace {

// Argument: 0 "Calcola", 1 "90 Numeri", 2 "Tutte le Posizioni" (100 cases, "Probabili").
// The span end moves by one draw in turn, so that every press writes new figures.
void BM_FixedExtractPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  Form1->BitBtn38->press();
  Form78->Edit1->setText("47");
  Form78->ComboBox2->write("100");
  Form78->ComboBox3->write("Probabili");
  qv::Button* press[] = {Form78->BitBtn6, Form78->BitBtn7, Form78->BitBtn8};
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    Form78->ComboBox6->write("Prima Estrazione");
    Form78->ComboBox7->write(turn ? "7000" : "Ultima Estrazione");
    press[state.range(0)]->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_FixedExtractPress)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
