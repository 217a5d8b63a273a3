#pragma once
// The statistics of the numbers by position of extraction. Still to be built: for now it
// has its caption, its draw panel and the box of the number to study. Building it gives
// it its own fixed_extract_window.cpp.
#include "shared/panel_window.h"
#include "shared/placeholder.h"

// "Estratto Determinato - Quadrivento"
class TForm78 : public qv::PanelWindow {
 public:
  TForm78()
      : qv::PanelWindow("Form78", "Estratto Determinato - Quadrivento", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
    Edit1 = new qv::EditBox("Edit1", this);
    qv::addRow(this, "Numero:", Edit1);
  }
  qv::EditBox* Edit1;  // the number to study

  // The opener's hand-over: the shown draw, the show, then the focus on Edit1.
  void apri() {
    PanelWindow::apri();
    Edit1->setFocus();
  }
};

inline TForm78* Form78 = nullptr;
