// Whole presses of the ranking windows on the real archive, offscreen: "Cerca" of
// the pair ranking of every wheel with N paragraphs of rich text and the repaint,
// and the main window's "Mostra i Ambi piu' Ritardatari" / "... Frequenti" filling
// the pair window (list, result panel, move of the viewer and the marks).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "real_program_folder.h"
#include "statistics/pair_ranking_window.h"
#include "support/test_platform.h"

namespace {

// Argument: N, the paragraphs listed. The span end moves by one draw in turn, so
// that every press ranks anew.
void BM_PairRankingPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->BitBtn18->press();
  Form16->ComboBox5->write(QString::number(state.range(0)));
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    Form16->ComboBox1->write("Prima Estrazione");
    Form16->ComboBox4->write(turn ? "7000" : "Ultima Estrazione");
    Form16->BitBtn5->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

// Arguments: 0 the most delayed / 1 the most frequent pairs, then the wheel (0: all,
// else Napoli), listing 100 pairs.
void BM_PairWindowFill(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  const bool frequent = state.range(0) == 1;
  (frequent ? Form1->ComboBox8 : Form1->ComboBox5)->write(state.range(1) == 0 ? "Su Tutte le Ruote" : "Su Napoli");
  (frequent ? Form1->ComboBox7 : Form1->ComboBox6)->write("100");
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    Form1->ComboBox3->write("Prima Estrazione");
    Form1->ComboBox4->write(turn ? "7000" : "Ultima Estrazione");
    (frequent ? Form1->BitBtn21 : Form1->BitBtn20)->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_PairRankingPress)->Arg(10)->Arg(500)->Arg(40050)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairWindowFill)->ArgsProduct({{0, 1}, {0, 6}})->Unit(benchmark::kMillisecond);
