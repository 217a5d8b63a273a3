#pragma once
// The ranking of all wheel-and-pair entries. Still to be built: for now it has its
// caption and its draw panel, which its opener fills. Building it gives it its own
// pair_ranking_window.cpp.
#include "shared/panel_window.h"

// "Cerca gli ambi più ritardatari o frequenti in assoluto"
class TForm16 : public qv::PanelWindow {
 public:
  TForm16()
      : qv::PanelWindow("Form16", "Cerca gli ambi più ritardatari o frequenti in assoluto", qv::BoxNames::Capital,
                        {.searchBox = "Edit1", .refresh = "SpeedButton2"}) {}
};

inline TForm16* Form16 = nullptr;
