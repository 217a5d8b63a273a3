#pragma once
// The crossword system: a square grid of numbers whose rows, columns and diagonals are
// the bet lines. Still to be built: for now it has its caption and the number of the
// draw it computes at.
#include "platform/widgets.h"

// "Cruciverba Quadrivento - Sistema Visualizzato: Nuovo Cruciverba"
class TForm55 : public qv::Window {
 public:
  TForm55();
  qv::Label* Label50;  // "Numeri Calcolati all'Estrazione Numero:"

  // The opener's hand-over: the shown draw's number into Label50, then the show.
  void apri(const QString& estrazione);
};

extern TForm55* Form55;
