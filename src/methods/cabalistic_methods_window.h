#pragma once
// The seven cabalistic methods. Still to be built: for now it has its caption and its
// draw panel, which its opener fills. Building it gives it its own
// cabalistic_methods_window.cpp.
#include "shared/panel_window.h"

// "I Metodi Cabalistici di Quadrivento"
class TForm39 : public qv::PanelWindow {
 public:
  TForm39()
      : qv::PanelWindow("Form39", "I Metodi Cabalistici di Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
};

inline TForm39* Form39 = nullptr;
