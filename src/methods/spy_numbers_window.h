#pragma once
// The spy numbers. Still to be built: for now it has its caption and its draw panel,
// which its opener fills. Building it gives it its own spy_numbers_window.cpp.
#include "shared/panel_window.h"

// "Numeri Spia - Quadrivento"
class TForm63 : public qv::PanelWindow {
 public:
  TForm63()
      : qv::PanelWindow("Form63", "Numeri Spia - Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}
};

inline TForm63* Form63 = nullptr;
