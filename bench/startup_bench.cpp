// Start-up of the program on the real archive: every window created, the main window shown.
#include <benchmark/benchmark.h>

#include <QFile>
#include <string>

#include "archive/add_draw_window.h"
#include "archive/date_edit_window.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/application.h"
#include "platform/files.h"
#include "real_program_folder.h"
#include "support/large_texts.h"
#include "support/test_platform.h"

// Every window created and the main window shown, once an iteration.
static void startUp(benchmark::State& state) {
  for (auto _ : state) {
    creaFinestre();
    Form1->show();
    state.PauseTiming();
    distruggiFinestre();
    state.ResumeTiming();
  }
}

static void BM_StartUp(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  startUp(state);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

namespace {

std::string bytesOf(const char* name) {
  QFile file(name);
  file.open(QIODevice::ReadOnly);
  return file.readAll().toStdString();
}

void putBack(const char* name, const std::string& bytes) {
  QFile file(name);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A change of the archive pressed in its window on the real archive, from its checks to
// the files on the disk and the archive read back and shown; the files are put back and
// shown again between the presses.
template <class Press>
void measureChange(benchmark::State& state, Press press) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  creaFinestre();
  Form1->show();
  const std::string archive = bytesOf("arcena.sl1"), dates = bytesOf("datelista.txt");
  for (auto _ : state) {
    press();
    state.PauseTiming();
    putBack("arcena.sl1", archive);
    putBack("datelista.txt", dates);
    // Shown again as put back, as a copy does when the files change: the next edit is of
    // what the files hold.
    Form1->carica();
    Form1->ricaricaData();
    state.ResumeTiming();
  }
  // Every press made its change: none was refused or failed.
  if (!quiet.errors.isEmpty() || quiet.messageIcons.contains(qv::BoxIcon::Warning))
    state.SkipWithError("a change was refused or failed");
  distruggiFinestre();
}

}  // namespace

// "Aggiungi" of "Aggiungi Estrazione": a draw on the evening after the archive's last
// (venerdì 21/08/2026).
static void BM_AddPress(benchmark::State& state) {
  measureChange(state, [] {
    for (int k = 0; k < 50; ++k) Form7->Edit[k]->setText(QString::number(k % 5 + 1 + 5 * (k / 5) % 85));
    Form7->ComboBox1->write("sabato");
    Form7->Edit51->setText("22");
    Form7->Edit52->setText("08");
    Form7->Edit53->setText("2026");
    Form7->BitBtn1Click();
  });
}
BENCHMARK(BM_AddPress)->Unit(benchmark::kMillisecond)->Iterations(30);

// "Modifica Estrazione" of the last draw, and "Modifica" of its date.
static void BM_EditPress(benchmark::State& state) { measureChange(state, [] { Form1->BitBtn26Click(); }); }
BENCHMARK(BM_EditPress)->Unit(benchmark::kMillisecond)->Iterations(30);

static void BM_DateEditPress(benchmark::State& state) {
  int day = 0;
  measureChange(state, [&day] {
    Form1->BitBtn35Click();
    // Another evening each time, with its own weekday: a change to make.
    Form87->ComboBox1->write(++day % 2 ? "giovedì" : "sabato");
    Form87->Edit51->setText(day % 2 ? "27" : "29");
    Form87->BitBtn1Click();
  });
}
BENCHMARK(BM_DateEditPress)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same with the date list (0) or the national file (1) padded with empty lines to 100 MB:
// the file is refused and the program starts on the others (the user keeps the file where it is).
static void BM_StartUpOnAnOversizeFile(benchmark::State& state) {
  qvbench::RealProgramFolder folder;
  qv::TestPlatform quiet;
  quiet.confirmAnswers.assign(100, false);
  const QString name = state.range(0) ? "ruotanazionale.dat" : "datelista.txt";
  qv::writeFileAtomically(name, qvtest::filledText(qv::readFile(name, qvtest::kHundredMB), "\r\n", qvtest::kHundredMB));
  startUp(state);
  if (quiet.errors.size() != state.iterations()) state.SkipWithError("the file was not refused");
}
BENCHMARK(BM_StartUpOnAnOversizeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
  keepFreedMemory();  // as the program does
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qv::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
