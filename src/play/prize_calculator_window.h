#pragma once
// The prize calculator. Still to be built: for now it has its caption. Building it gives
// it its own prize_calculator_window.cpp.
#include "platform/widgets.h"

// "Calcolo Vincite al Lotto - Quadrivento"
class TForm23 : public qv::Window {
 public:
  TForm23() : qv::Window("Form23", "Calcolo Vincite al Lotto - Quadrivento") {}
};

inline TForm23* Form23 = nullptr;
