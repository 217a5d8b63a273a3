#pragma once
// The check of up to twenty bet slips against one draw or a range of draws. Still to be
// built: for now it has its caption and its draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Quadrivento - Controllo Vincite Schede"
class TForm22 : public qv::PanelWindow {
 public:
  TForm22();
};

extern TForm22* Form22;
