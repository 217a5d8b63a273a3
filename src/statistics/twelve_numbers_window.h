#pragma once
// The delays and frequencies of a group of two to twelve numbers. Still to be built: for
// now it has its caption, its draw panel and its first number box.
#include "shared/panel_window.h"

// "Ritardi e Frequenze di 12 numeri"
class TForm4 : public qv::PanelWindow {
 public:
  TForm4();
  qv::EditBox* Edit9;  // the first of its twelve number boxes

  // The opener's hand-over: the shown draw, the show, then the focus on Edit9.
  void apri();
};

extern TForm4* Form4;
