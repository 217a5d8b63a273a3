#pragma once
// The dream book: one dream word looked up in the dictionary and turned into numbers.
// Still to be built: for now it has its caption and the box of the dream.
#include "platform/widgets.h"

// "La Cabala dei Sogni di Quadrivento"
class TForm61 : public qv::Window {
 public:
  TForm61();
  qv::EditBox* Edit1;  // "Scrivi Cosa Hai Sognato"

  // The opener's hand-over: the show, then the focus on Edit1.
  void apri();
};

extern TForm61* Form61;
