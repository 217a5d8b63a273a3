#pragma once
// The planner of betting progressions. Still to be built: for now it has its caption.
// Building it gives it its own progressions_window.cpp.
#include "platform/widgets.h"

// "Calcolo delle Progressioni di Gioco - Quadrivento"
class TForm81 : public qv::Window {
 public:
  TForm81() : qv::Window("Form81", "Calcolo delle Progressioni di Gioco - Quadrivento") {}
};

inline TForm81* Form81 = nullptr;
