#pragma once
// The statistics of the mixes of even and odd numbers. Still to be built: for now it
// has its caption and its draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Calcola statistiche su pari e dispari"
class TForm15 : public qv::PanelWindow {
 public:
  TForm15();
};

extern TForm15* Form15;
