#pragma once
// The statistics of the numbers by position of extraction. Still to be built: for now it
// has its caption, its draw panel and the box of the number to study.
#include "shared/panel_window.h"

// "Estratto Determinato - Quadrivento"
class TForm78 : public qv::PanelWindow {
 public:
  TForm78();
  qv::EditBox* Edit1;  // the number to study

  // The opener's hand-over: the shown draw, the show, then the focus on Edit1.
  void apri();
};

extern TForm78* Form78;
