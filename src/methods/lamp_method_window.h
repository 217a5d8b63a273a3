#pragma once
// The lamp method. Still to be built: for now it has its caption and its draw panel,
// which its opener fills. Building it gives it its own lamp_method_window.cpp.
#include "shared/panel_window.h"

// "Il metodo del genio della lampada"
class TForm27 : public qv::PanelWindow {
 public:
  TForm27()
      : qv::PanelWindow("Form27", "Il metodo del genio della lampada", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton2"}) {}
};

inline TForm27* Form27 = nullptr;
