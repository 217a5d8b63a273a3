#pragma once
// The planner of betting progressions. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Calcolo delle Progressioni di Gioco - Quadrivento"
class TForm81 : public qv::Window {
 public:
  TForm81();
};

extern TForm81* Form81;
