#pragma once
// The digits method. Still to be built: for now it has its caption and its draw panel,
// which its opener fills.
#include "shared/panel_window.h"

// "Il Metodo delle Cifre - Quadrivento"
class TForm68 : public qv::PanelWindow {
 public:
  TForm68();
};

extern TForm68* Form68;
