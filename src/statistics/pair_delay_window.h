#pragma once
// The pair delays of one number. Still to be built: for now it has its caption and its
// draw panel, which its opener fills. Building it gives it its own pair_delay_window.cpp.
#include "shared/panel_window.h"

// "Ritardi di Coppie"
class TForm40 : public qv::PanelWindow {
 public:
  TForm40()
      : qv::PanelWindow("Form40", "Ritardi di Coppie", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {}
};

inline TForm40* Form40 = nullptr;
