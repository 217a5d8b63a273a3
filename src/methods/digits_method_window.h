#pragma once
// The digits method. Still to be built: for now it has its caption and its draw panel,
// which its opener fills. Building it gives it its own digits_method_window.cpp.
#include "shared/panel_window.h"

// "Il Metodo delle Cifre - Quadrivento"
class TForm68 : public qv::PanelWindow {
 public:
  TForm68()
      : qv::PanelWindow("Form68", "Il Metodo delle Cifre - Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
};

inline TForm68* Form68 = nullptr;
