#include "systems/crossword_window.h"

#include "shared/placeholder.h"

TForm55* Form55 = nullptr;

TForm55::TForm55() : qv::Window("Form55", "Cruciverba Quadrivento - Sistema Visualizzato: Nuovo Cruciverba") {
  Label50 = new qv::Label("Label50", this);
  qv::addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label50);
}

void TForm55::apri(const QString& estrazione) {
  Label50->setText(estrazione);
  showWindow();
}
