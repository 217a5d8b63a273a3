#pragma once
// The ranking of all wheel-and-pair entries. Still to be built: for now it has its
// caption and its draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Cerca gli ambi più ritardatari o frequenti in assoluto"
class TForm16 : public qv::PanelWindow {
 public:
  TForm16();
};

extern TForm16* Form16;
