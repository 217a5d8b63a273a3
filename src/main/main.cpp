// Quadrivento: the program folder is the working directory; the program takes no arguments.
#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/application.h"
#include "shared/look.h"

int main(int argc, char** argv) {
  keepFreedMemory();
  qv::Application app(argc, argv);
  qv::look::applyApplicationLook();
  creaFinestre();
  Form1->show();
  return app.exec();
}
