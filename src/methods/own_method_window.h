#pragma once
// The user-defined method. Still to be built: for now it has its caption and its draw
// panel, which its opener fills.
#include "shared/panel_window.h"

// "Crea il Tuo Metodo Personalizzato"
class TForm45 : public qv::PanelWindow {
 public:
  TForm45();
};

extern TForm45* Form45;
