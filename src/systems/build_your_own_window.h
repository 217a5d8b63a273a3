#pragma once
// The build-your-own reduced system: seven to ten numbers chosen on a 90-number board,
// developed and reduced by conditions. Still to be built: for now it has its caption,
// the number of the draw it computes at and its number board.
#include "platform/widgets.h"
#include "shared/number_board.h"

// "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema"
class Tsistem : public qv::Window {
 public:
  Tsistem();
  qv::Label* Label50;  // "Numeri Calcolati all'Estrazione Numero:"
  qv::NumberBoard b;   // b1..b90

  // The opener's hand-over: the shown draw's number into Label50, then the show.
  void apri(const QString& estrazione);
  // Marks number n as chosen on the board (the notepad's `coloranumeri`).
  void segnaScelto(int n);
};

extern Tsistem* sistem;
