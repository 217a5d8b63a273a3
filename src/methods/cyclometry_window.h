#pragma once
// The cyclometry of the shown draw. Still to be built: for now it has its caption and its
// draw panel, which its opener fills. Building it gives it its own cyclometry_window.cpp.
#include "shared/panel_window.h"

// "Ciclometria - Quadrivento"
class TForm67 : public qv::PanelWindow {
 public:
  TForm67()
      : qv::PanelWindow("Form67", "Ciclometria - Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}
};

inline TForm67* Form67 = nullptr;
