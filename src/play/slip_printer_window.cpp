#include "play/slip_printer_window.h"

#include "shared/placeholder.h"

TForm69* Form69 = nullptr;

TForm69::TForm69() : qv::Window("Form69", "Stampa Schedine - Quadrivento: Nuova Schedina") {
  auto* board = new QWidget(this);
  b = qv::makeNumberBoard(board);
  qv::addRow(this, "", board);
}

void TForm69::segnaScelto(int n) { qv::segnaScelto(b, n); }
