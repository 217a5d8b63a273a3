#pragma once
// The spy numbers. Still to be built: for now it has its caption and its draw panel,
// which its opener fills.
#include "shared/panel_window.h"

// "Numeri Spia - Quadrivento"
class TForm63 : public qv::PanelWindow {
 public:
  TForm63();
};

extern TForm63* Form63;
