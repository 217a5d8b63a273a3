#pragma once
// The bet-slip printer: a Lotto or 10eLotto play slip composed and printed onto the
// pre-printed slip. Still to be built: for now it has its caption and its number board.
#include "platform/widgets.h"
#include "shared/number_board.h"

// "Stampa Schedine - Quadrivento: Nuova Schedina"
class TForm69 : public qv::Window {
 public:
  TForm69();
  qv::NumberBoard b;  // b1..b90

  // Marks number n as chosen on the board (the notepad's `coloranumeri2`).
  void segnaScelto(int n);
};

extern TForm69* Form69;
