#pragma once
// The pair frequencies of one number. Still to be built: for now it has its caption and
// its draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Frequenze di Coppie"
class TForm9 : public qv::PanelWindow {
 public:
  TForm9();
};

extern TForm9* Form9;
