#pragma once
// The astral method. Still to be built: for now it has its caption and its draw panel,
// which its opener fills. Building it gives it its own astral_method_window.cpp.
#include "shared/panel_window.h"

// "Il Metodo Astrale"
class TForm35 : public qv::PanelWindow {
 public:
  TForm35()
      : qv::PanelWindow("Form35", "Il Metodo Astrale", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
};

inline TForm35* Form35 = nullptr;
