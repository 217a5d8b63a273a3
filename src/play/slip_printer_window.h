#pragma once
// The bet-slip printer: a Lotto or 10eLotto play slip composed and printed onto the
// pre-printed slip. Still to be built: for now it has its caption and its number board.
// Building it gives it its own slip_printer_window.cpp.
#include "platform/widgets.h"
#include "shared/number_board.h"
#include "shared/placeholder.h"

// "Stampa Schedine - Quadrivento: Nuova Schedina"
class TForm69 : public qv::Window {
 public:
  TForm69() : qv::Window("Form69", "Stampa Schedine - Quadrivento: Nuova Schedina") {
    auto* board = new QWidget(this);
    b = qv::makeNumberBoard(board);
    qv::addRow(this, "", board);
  }
  qv::NumberBoard b;  // b1..b90

  // Marks number n as chosen on the board (the notepad's `coloranumeri2`).
  void segnaScelto(int n) { qv::segnaScelto(b, n); }
};

inline TForm69* Form69 = nullptr;
