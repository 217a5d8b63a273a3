#pragma once
// The check of up to twenty bet slips against one draw or a range of draws. Still to be
// built: for now it has its caption and its draw panel, which its opener fills. Building
// it gives it its own slip_checker_window.cpp.
#include "shared/panel_window.h"

// "Quadrivento - Controllo Vincite Schede"
class TForm22 : public qv::PanelWindow {
 public:
  TForm22()
      : qv::PanelWindow("Form22", "Quadrivento - Controllo Vincite Schede", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
};

inline TForm22* Form22 = nullptr;
