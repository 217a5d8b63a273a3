#include "systems/reduced_systems_window.h"

#include "shared/placeholder.h"

TForm31* Form31 = nullptr;

TForm31::TForm31() : qv::Window("Form31", "I Sistemi Ridotti di Quadrivento: Nuovo Sistema") {
  Label12 = new qv::Label("Label12", this);
  Label13 = new qv::Label("Label13", this);
  qv::addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label12);
  qv::addRow(this, "", Label13);
}

void TForm31::apri(const QString& estrazione) {
  Label12->setText(estrazione);
  Label13->setText(estrazione);
  showWindow();
}
