#include "systems/sestine_systems_window.h"

#include "shared/placeholder.h"

TForm60* Form60 = nullptr;

TForm60::TForm60() : qv::Window("Form60", "I Sistemi in Sestine di Quadrivento: Nuovo Sistema") {
  Label12 = new qv::Label("Label12", this);
  Label13 = new qv::Label("Label13", this);
  qv::addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label12);
  qv::addRow(this, "", Label13);
}

void TForm60::apri(const QString& estrazione) {
  Label12->setText(estrazione);
  Label13->setText(estrazione);
  showWindow();
}
