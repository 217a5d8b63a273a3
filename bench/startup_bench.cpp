// Start-up of the program on the real archive: every window created, the main window shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/test_platform.h"

static void BM_StartUp(benchmark::State& state) {
  QTemporaryDir folder;
  const char* env = std::getenv("QV_ARCHIVIO");
  const QString archive = env && *env ? env : QV_ARCHIVIO_DIR;
  for (const char* name : {"arcena.sl1", "datelista.txt", "ruotanazionale.dat"})
    QFile::copy(QDir(archive).filePath(name), QDir(folder.path()).filePath(name));
  const QString previous = QDir::currentPath();
  QDir::setCurrent(folder.path());
  qv::TestPlatform quiet;
  for (auto _ : state) {
    creaFinestre();
    Form1->show();
    state.PauseTiming();
    distruggiFinestre();
    state.ResumeTiming();
  }
  QDir::setCurrent(previous);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
