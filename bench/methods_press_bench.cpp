// Whole presses of the dream book's "Cerca Numeri" and the biorhythm's "Calcola" on the
// real archive, offscreen: the dictionary read whole and scanned, the result box and the
// 32 number labels written; the nine numbers, the signs and the chart repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "main/finestre.h"
#include "methods/biorhythm_window.h"
#include "methods/dream_book_window.h"
#include "real_program_folder.h"
#include "support/paths.h"
#include "support/test_platform.h"

namespace {

// Argument 0: a word whose entry stands near the dictionary's end; 1: a word it lacks.
void BM_DreamSearch(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  QFile::copy(QString::fromStdString(qvtest::dataDir()) + "/cabala.dat", QDir::current().filePath("cabala.dat"));
  qv::TestPlatform quiet;
  creaFinestre();
  Form61->apri();
  const QString word = state.range(0) == 0 ? "zucca" : "astronave";
  for (auto _ : state) {
    Form61->Edit1->write(word);
    Form61->BitBtn1->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

void BM_BiorhythmCalcola(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form62->showWindow();
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    Form62->MaskEdit1->write(turn ? "12/05/1970" : "03/07/1985");
    Form62->ComboBox5->write(turn ? "Su Tutte le Ruote" : "Su Roma");
    Form62->BitBtn1->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_DreamSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiorhythmCalcola)->Unit(benchmark::kMillisecond);
