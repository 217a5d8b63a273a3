#pragma once
// The statistics of the cadences (numbers with the same final digit). Still to be
// built: for now it has its caption and its draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Analisi Cadenze"
class TForm6 : public qv::PanelWindow {
 public:
  TForm6();
};

extern TForm6* Form6;
