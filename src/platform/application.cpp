#include "platform/application.h"

#include <exception>

#include "platform/widgets.h"

namespace qv {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    showHandlerError(error);
    return true;  // the event was taken: it ends here
  }
}

}  // namespace qv
