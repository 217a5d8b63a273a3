#pragma once
// The astral method. Still to be built: for now it has its caption and its draw panel,
// which its opener fills.
#include "shared/panel_window.h"

// "Il Metodo Astrale"
class TForm35 : public qv::PanelWindow {
 public:
  TForm35();
};

extern TForm35* Form35;
