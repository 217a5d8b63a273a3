// Whole presses of the win checkers on the real archive, offscreen: "Vai!" of the slip
// checker over every draw (twenty six-number slips, all wheels), with its lists, totals
// and the viewer moved and re-checked; "Controlla Tutte le Schede" of the system
// checker on 245 six-number lines, with its lists, totals and winnings.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <random>
#include <set>

#include "archive/archive_state.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "play/slip_checker_window.h"
#include "play/system_checker_window.h"
#include "real_program_folder.h"
#include "support/test_platform.h"

namespace {

// Six different numbers, as a bet line ("05 17 33 ...") or as cell texts.
std::set<int> sixNumbers(std::mt19937& rng) {
  std::uniform_int_distribution<int> number(1, 90);
  std::set<int> picked;
  while (picked.size() < 6) picked.insert(number(rng));
  return picked;
}

void BM_SpanCheckPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->BitBtn24Click();
  std::mt19937 rng(1);
  for (auto& slip : Form22->celle) {
    int c = 0;
    for (int n : sixNumbers(rng)) slip[c++]->write(QString::number(n));
  }
  Form22->Edit1->write("1");
  Form22->Edit3->write(QString::number(archiveState.ultimaestrazione));
  for (auto _ : state) {
    Form22->BitBtn11->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

void BM_SystemCheckPress(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  std::mt19937 rng(2);
  qv::SystemHandOver handOver;
  for (int i = 0; i < 245; ++i) {
    QStringList parts;
    for (int n : sixNumbers(rng)) parts << QString("%1").arg(n, 2, 10, QChar('0'));
    handOver.lines.push_back(parts.join(' ').toStdString());
  }
  handOver.stakes = {"0,8", "0,2", "0", "0"};
  handOver.wheel = "Su Tutte le Ruote";
  handOver.drawLabel = "7000";
  handOver.sender = qv::SystemSender::Sestine;
  Form46->esportaincontrollo(handOver);
  for (auto _ : state) {
    Form46->BitBtn9->press();
    QApplication::processEvents();
  }
  distruggiFinestre();
}

}  // namespace

BENCHMARK(BM_SpanCheckPress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SystemCheckPress)->Unit(benchmark::kMillisecond);
