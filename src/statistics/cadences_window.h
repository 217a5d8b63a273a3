#pragma once
// The statistics of the cadences (numbers with the same final digit). Still to be built:
// for now it has its caption and its draw panel, which its opener fills. Building it
// gives it its own cadences_window.cpp.
#include "shared/panel_window.h"

// "Analisi Cadenze"
class TForm6 : public qv::PanelWindow {
 public:
  TForm6()
      : qv::PanelWindow("Form6", "Analisi Cadenze", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
};

inline TForm6* Form6 = nullptr;
