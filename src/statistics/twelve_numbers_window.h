#pragma once
// The delays and frequencies of a group of two to twelve numbers. Still to be built: for
// now it has its caption, its draw panel and its first number box. Building it gives it
// its own twelve_numbers_window.cpp.
#include "shared/panel_window.h"
#include "shared/placeholder.h"

// "Ritardi e Frequenze di 12 numeri"
class TForm4 : public qv::PanelWindow {
 public:
  TForm4()
      : qv::PanelWindow("Form4", "Ritardi e Frequenze di 12 numeri", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {
    Edit9 = new qv::EditBox("Edit9", this);
    qv::addRow(this, "Numeri:", Edit9);
  }
  qv::EditBox* Edit9;  // the first of its twelve number boxes

  // The opener's hand-over: the shown draw, the show, then the focus on Edit9.
  void apri() {
    PanelWindow::apri();
    Edit9->setFocus();
  }
};

inline TForm4* Form4 = nullptr;
