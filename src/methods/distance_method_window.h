#pragma once
// The distance method. Still to be built: for now it has its caption and its draw panel,
// which its opener fills. Building it gives it its own distance_method_window.cpp.
#include "shared/panel_window.h"

// "Metodo delle Distanze"
class TForm33 : public qv::PanelWindow {
 public:
  TForm33()
      : qv::PanelWindow("Form33", "Metodo delle Distanze", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {}
};

inline TForm33* Form33 = nullptr;
