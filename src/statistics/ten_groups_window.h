#pragma once
// The delays and frequencies of the catalogued groups of nine or ten numbers. Still to be
// built: for now it has its caption, its draw panel and its stepping spinner.
#include "shared/panel_window.h"

class QSpinBox;

// "Ritardi e Frequenze su Vari Gruppi"
class TForm42 : public qv::PanelWindow {
 public:
  TForm42();
  QSpinBox* UpDown1;  // steps the span end

  // The opener's hand-over: the shown draw, the last draw as the spinner's maximum,
  // then the show.
  void apri();
};

extern TForm42* Form42;
