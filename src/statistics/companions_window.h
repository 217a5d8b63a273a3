#pragma once
// The companions of one to six chosen numbers. Still to be built: for now it has its
// caption, its draw panel (capital box names) and its first number box.
#include "shared/panel_window.h"

// "Frequenze su più numeri"
class TForm8 : public qv::PanelWindow {
 public:
  TForm8();
  qv::EditBox* Edit7;  // the first of its number boxes

  // The opener's hand-over: the shown draw, the show, then the focus on Edit7.
  void apri();
};

extern TForm8* Form8;
