#pragma once
// The user-defined method. Still to be built: for now it has its caption and its draw
// panel, which its opener fills. Building it gives it its own own_method_window.cpp.
#include "shared/panel_window.h"

// "Crea il Tuo Metodo Personalizzato"
class TForm45 : public qv::PanelWindow {
 public:
  TForm45()
      : qv::PanelWindow("Form45", "Crea il Tuo Metodo Personalizzato", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
};

inline TForm45* Form45 = nullptr;
