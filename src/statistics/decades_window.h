#pragma once
// The statistics of the decades. Still to be built: for now it has its caption and its
// draw panel, which its opener fills. Building it gives it its own decades_window.cpp.
#include "shared/panel_window.h"

// "Analisi Decine"
class TForm5 : public qv::PanelWindow {
 public:
  TForm5()
      : qv::PanelWindow("Form5", "Analisi Decine", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
};

inline TForm5* Form5 = nullptr;
