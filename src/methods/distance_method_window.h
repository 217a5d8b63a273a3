#pragma once
// The distance method. Still to be built: for now it has its caption and its draw
// panel, which its opener fills.
#include "shared/panel_window.h"

// "Metodo delle Distanze"
class TForm33 : public qv::PanelWindow {
 public:
  TForm33();
};

extern TForm33* Form33;
