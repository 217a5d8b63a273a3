// Quadrivento: the program folder is the working directory; the program takes no arguments.
#include <QApplication>

#include "main/finestre.h"
#include "main/main_window.h"
#include "shared/look.h"

int main(int argc, char** argv) {
  keepFreedMemory();
  QApplication app(argc, argv);
  qv::look::applyApplicationLook();
  creaFinestre();
  Form1->show();
  return app.exec();
}
