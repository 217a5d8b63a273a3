#pragma once
// The systems in sestine: the catalogue of fixed six-number systems developed over the user's numbers.
// Still to be built: for now it has its caption and the number of the draw it computes at.
#include "platform/widgets.h"

// "I Sistemi in Sestine di Quadrivento: Nuovo Sistema"
class TForm60 : public qv::Window {
 public:
  TForm60();
  qv::Label *Label12, *Label13;  // "Numeri Calcolati all'Estrazione Numero:"

  // The opener's hand-over: the shown draw's number into Label12, then Label13, then the show.
  void apri(const QString& estrazione);
};

extern TForm60* Form60;
