#pragma once
// The seven cabalistic methods. Still to be built: for now it has its caption and its
// draw panel, which its opener fills.
#include "shared/panel_window.h"

// "I Metodi Cabalistici di Quadrivento"
class TForm39 : public qv::PanelWindow {
 public:
  TForm39();
};

extern TForm39* Form39;
