#pragma once
// The statistics of the decades. Still to be built: for now it has its caption and its
// draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Analisi Decine"
class TForm5 : public qv::PanelWindow {
 public:
  TForm5();
};

extern TForm5* Form5;
