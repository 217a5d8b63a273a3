#pragma once
// The pair frequencies of one number. Still to be built: for now it has its caption and
// its draw panel, which its opener fills. Building it gives it its own
// pair_frequency_window.cpp.
#include "shared/panel_window.h"

// "Frequenze di Coppie"
class TForm9 : public qv::PanelWindow {
 public:
  TForm9()
      : qv::PanelWindow("Form9", "Frequenze di Coppie", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {}
};

inline TForm9* Form9 = nullptr;
