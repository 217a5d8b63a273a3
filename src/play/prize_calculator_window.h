#pragma once
// The prize calculator. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Calcolo Vincite al Lotto - Quadrivento"
class TForm23 : public qv::Window {
 public:
  TForm23();
};

extern TForm23* Form23;
