#pragma once
// The statistics of the mixes of even and odd numbers. Still to be built: for now it has
// its caption and its draw panel, which its opener fills. Building it gives it its own
// even_odd_window.cpp.
#include "shared/panel_window.h"

// "Calcola statistiche su pari e dispari"
class TForm15 : public qv::PanelWindow {
 public:
  TForm15()
      : qv::PanelWindow("Form15", "Calcola statistiche su pari e dispari", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
};

inline TForm15* Form15 = nullptr;
