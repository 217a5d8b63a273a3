#pragma once
// The reduced systems: the catalogue of fixed reduced systems developed over the user's numbers.
// Still to be built: for now it has its caption and the number of the draw it computes at.
#include "platform/widgets.h"

// "I Sistemi Ridotti di Quadrivento: Nuovo Sistema"
class TForm31 : public qv::Window {
 public:
  TForm31();
  qv::Label *Label12, *Label13;  // "Numeri Calcolati all'Estrazione Numero:"

  // The opener's hand-over: the shown draw's number into Label12, then Label13, then the show.
  void apri(const QString& estrazione);
};

extern TForm31* Form31;
