#pragma once
// The families of related pairs. Still to be built: for now it has its caption and its
// draw panel, which its opener fills. Building it gives it its own ambology_window.cpp.
#include "shared/panel_window.h"

// "Ambologia - Quadrivento"
class TForm57 : public qv::PanelWindow {
 public:
  TForm57()
      : qv::PanelWindow("Form57", "Ambologia - Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}
};

inline TForm57* Form57 = nullptr;
