#pragma once
// The numbers picked by more than one of five analyses. Still to be built: for now it
// has its caption and its draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Risultati Incrociati"
class TForm54 : public qv::PanelWindow {
 public:
  TForm54();
};

extern TForm54* Form54;
