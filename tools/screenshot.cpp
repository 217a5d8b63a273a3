// Saves pictures of the main window's three pages, started in the working
// directory as the program is: qv_screenshot <output-folder>.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/test_platform.h"
#include "shared/look.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qv::look::applyApplicationLook();
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  qv::TestPlatform quiet;  // no notice may wait for an answer while the pictures are taken
  creaFinestre();
  Form1->show();
  QTimer::singleShot(300, [&] {
    for (int page = 0; page < Form1->PageControl1->count(); ++page) {
      Form1->PageControl1->setCurrentIndex(page);
      QApplication::processEvents();
      Form1->grab().save(QDir(out).filePath(QString("quadrivento-pagina%1.png").arg(page + 1)));
    }
    app.quit();
  });
  return app.exec();
}
