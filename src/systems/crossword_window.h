#pragma once
// The crossword system: a square grid of numbers whose rows, columns and diagonals are
// the bet lines. Still to be built: for now it has its caption and the number of the draw
// it computes at. Building it gives it its own crossword_window.cpp.
#include "platform/widgets.h"
#include "shared/placeholder.h"

// "Cruciverba Quadrivento - Sistema Visualizzato: Nuovo Cruciverba"
class TForm55 : public qv::Window {
 public:
  TForm55() : qv::Window("Form55", "Cruciverba Quadrivento - Sistema Visualizzato: Nuovo Cruciverba") {
    Label50 = new qv::Label("Label50", this);
    qv::addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label50);
  }
  qv::Label* Label50;  // "Numeri Calcolati all'Estrazione Numero:"

  // The opener's hand-over: the shown draw's number into Label50, then the show.
  void apri(const QString& estrazione) {
    Label50->setText(estrazione);
    showWindow();
  }
};

inline TForm55* Form55 = nullptr;
