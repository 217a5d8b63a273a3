#pragma once
// The companions of one to six chosen numbers. Still to be built: for now it has its
// caption, its draw panel (capital box names) and its first number box. Building it gives
// it its own companions_window.cpp.
#include "shared/panel_window.h"
#include "shared/placeholder.h"

// "Frequenze su più numeri"
class TForm8 : public qv::PanelWindow {
 public:
  TForm8()
      : qv::PanelWindow("Form8", "Frequenze su più numeri", qv::BoxNames::Capital,
                        {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {
    Edit7 = new qv::EditBox("Edit7", this);
    qv::addRow(this, "Numeri:", Edit7);
  }
  qv::EditBox* Edit7;  // the first of its number boxes

  // The opener's hand-over: the shown draw, the show, then the focus on Edit7.
  void apri() {
    PanelWindow::apri();
    Edit7->setFocus();
  }
};

inline TForm8* Form8 = nullptr;
