#pragma once
// The numbers picked by more than one of five analyses. Still to be built: for now it has
// its caption and its draw panel, which its opener fills. Building it gives it its own
// crossed_results_window.cpp.
#include "shared/panel_window.h"

// "Risultati Incrociati"
class TForm54 : public qv::PanelWindow {
 public:
  TForm54()
      : qv::PanelWindow("Form54", "Risultati Incrociati", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
};

inline TForm54* Form54 = nullptr;
