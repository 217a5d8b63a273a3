#pragma once
// The build-your-own reduced system: seven to ten numbers chosen on a 90-number board,
// developed and reduced by conditions. Still to be built: for now it has its caption, the
// number of the draw it computes at and its number board. Building it gives it its own
// build_your_own_window.cpp.
#include "platform/widgets.h"
#include "shared/number_board.h"
#include "shared/placeholder.h"

// "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema"
class Tsistem : public qv::Window {
 public:
  Tsistem() : qv::Window("sistem", "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema") {
    Label50 = new qv::Label("Label50", this);
    qv::addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label50);
    auto* board = new QWidget(this);
    b = qv::makeNumberBoard(board);
    qv::addRow(this, "", board);
  }
  qv::Label* Label50;  // "Numeri Calcolati all'Estrazione Numero:"
  qv::NumberBoard b;   // b1..b90

  // The opener's hand-over: the shown draw's number into Label50, then the show.
  void apri(const QString& estrazione) {
    Label50->setText(estrazione);
    showWindow();
  }
  // Marks number n as chosen on the board (the notepad's `coloranumeri`).
  void segnaScelto(int n) { qv::segnaScelto(b, n); }
};

inline Tsistem* sistem = nullptr;
