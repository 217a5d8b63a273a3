#pragma once
// The pyramids: the digits of three numbers of the shown draw reduced row by row. Still
// to be built: for now it has its caption, its draw panel and the hints of its boxes.
#include "shared/panel_window.h"

// "Piramidazioni - Quadrivento"
class TForm58 : public qv::PanelWindow {
 public:
  TForm58();

  // The opener's hand-over: the shown draw, the show, then mettihint2.
  void apri();
  // Offers to reduce each number of the panel: the hint of each of the 50 boxes.
  void mettihint2();
};

extern TForm58* Form58;
