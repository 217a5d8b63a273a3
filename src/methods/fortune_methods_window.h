#pragma once
// The seven fortune methods. Still to be built: for now it has its caption and its draw
// panel, which its opener fills.
#include "shared/panel_window.h"

// "I Metodi della Fortuna di Quadrivento"
class TForm41 : public qv::PanelWindow {
 public:
  TForm41();
};

extern TForm41* Form41;
