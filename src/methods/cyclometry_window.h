#pragma once
// The cyclometry of the shown draw. Still to be built: for now it has its caption and
// its draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Ciclometria - Quadrivento"
class TForm67 : public qv::PanelWindow {
 public:
  TForm67();
};

extern TForm67* Form67;
