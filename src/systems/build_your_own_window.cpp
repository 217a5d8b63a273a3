#include "systems/build_your_own_window.h"

#include "shared/placeholder.h"

Tsistem* sistem = nullptr;

Tsistem::Tsistem() : qv::Window("sistem", "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema") {
  Label50 = new qv::Label("Label50", this);
  qv::addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label50);
  auto* board = new QWidget(this);
  b = qv::makeNumberBoard(board);
  qv::addRow(this, "", board);
}

void Tsistem::apri(const QString& estrazione) {
  Label50->setText(estrazione);
  showWindow();
}

void Tsistem::segnaScelto(int n) { qv::segnaScelto(b, n); }
