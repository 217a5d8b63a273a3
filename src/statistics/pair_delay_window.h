#pragma once
// The pair delays of one number. Still to be built: for now it has its caption and its
// draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Ritardi di Coppie"
class TForm40 : public qv::PanelWindow {
 public:
  TForm40();
};

extern TForm40* Form40;
