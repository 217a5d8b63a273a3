#pragma once
// The families of related pairs. Still to be built: for now it has its caption and its
// draw panel, which its opener fills.
#include "shared/panel_window.h"

// "Ambologia - Quadrivento"
class TForm57 : public qv::PanelWindow {
 public:
  TForm57();
};

extern TForm57* Form57;
