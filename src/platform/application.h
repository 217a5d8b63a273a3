#pragma once
// The program's application object. Every event the event loop hands to the program (a
// key press an event filter takes, a timer, a queued signal, a show, close or paint event)
// runs behind the handler guard: an error that leaves its handler shows the box of its kind
// (qv::showHandlerError) and ends that event alone; the program goes on.
#include <QApplication>

namespace qv {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace qv
