#pragma once
// The best numbers of the week. Still to be built: for now it has its caption, its draw
// panel and the number of the draw it computes for.
#include "shared/panel_window.h"

// "I migliori della settimana"
class TForm20 : public qv::PanelWindow {
 public:
  TForm20();
  qv::Label* Label16;  // "Calcola i numeri per l'estrazione numero:"

  // The opener's hand-over: the shown draw, the draw after it into Label16, then the show.
  void apri();
};

extern TForm20* Form20;
