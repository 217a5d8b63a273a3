#include "methods/best_of_week_window.h"

#include "shared/placeholder.h"

TForm20* Form20 = nullptr;

TForm20::TForm20()
    : qv::PanelWindow("Form20", "I migliori della settimana", qv::BoxNames::Lower,
                      {.buttons = {"BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"},
                       .searchBox = "Edit3",
                       .refresh = "SpeedButton3",
                       .resynchronise = true}) {
  Label16 = new qv::Label("Label16", this);
  qv::addRow(this, "Calcola i numeri per l'estrazione numero:", Label16);
}

void TForm20::apri() {
  panel->copiaestrazione();
  Label16->setText(QString::number(qv::toInt(panel->tot->text()) + 1));
  showWindow();
}
