#pragma once
// The seven fortune methods. Still to be built: for now it has its caption and its draw
// panel, which its opener fills. Building it gives it its own fortune_methods_window.cpp.
#include "shared/panel_window.h"

// "I Metodi della Fortuna di Quadrivento"
class TForm41 : public qv::PanelWindow {
 public:
  TForm41()
      : qv::PanelWindow("Form41", "I Metodi della Fortuna di Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
};

inline TForm41* Form41 = nullptr;
