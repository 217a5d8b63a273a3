#pragma once
// The pyramids: the digits of three numbers of the shown draw reduced row by row. Still
// to be built: for now it has its caption, its draw panel and the hints of its boxes.
// Building it gives it its own pyramids_window.cpp.
#include "shared/panel_window.h"

// "Piramidazioni - Quadrivento"
class TForm58 : public qv::PanelWindow {
 public:
  TForm58()
      : qv::PanelWindow("Form58", "Piramidazioni - Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}

  // The opener's hand-over: the shown draw, the show, then mettihint2.
  void apri() {
    PanelWindow::apri();
    mettihint2();
  }
  // Offers to reduce each number of the panel: the hint of each of the 50 boxes.
  void mettihint2() {
    for (auto* box : panel->caselle) box->setToolTip("Clicca per Piramidare il Numero " + box->text());
  }
};

inline TForm58* Form58 = nullptr;
