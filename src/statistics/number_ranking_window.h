#pragma once
// The ranking of all wheel-and-number entries. Still to be built: for now it has its
// caption, its draw panel (capital box names), its span end and its current-draw labels.
#include "shared/panel_window.h"

// "Cerca i numeri più ritardatari o frequenti in assoluto"
class TForm44 : public qv::PanelWindow {
 public:
  TForm44();
  qv::Label *Label113, *Label114;  // the current draw of its stepping panel
  qv::ComboBox* ComboBox4;         // its span end

  // The opener's hand-over: the shown draw, then the current draw into Label113 and
  // Label114 (the shown draw's number while ComboBox4 reads "Ultima Estrazione", the
  // text of ComboBox4 otherwise), then the show.
  void apri();
};

extern TForm44* Form44;
