#pragma once
// The lamp method. Still to be built: for now it has its caption and its draw panel,
// which its opener fills.
#include "shared/panel_window.h"

// "Il metodo del genio della lampada"
class TForm27 : public qv::PanelWindow {
 public:
  TForm27();
};

extern TForm27* Form27;
