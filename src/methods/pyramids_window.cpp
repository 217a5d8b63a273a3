#include "methods/pyramids_window.h"

TForm58* Form58 = nullptr;

TForm58::TForm58()
    : qv::PanelWindow("Form58", "Piramidazioni - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}

void TForm58::apri() {
  PanelWindow::apri();
  mettihint2();
}

void TForm58::mettihint2() {
  for (auto* box : panel->caselle) box->setToolTip("Clicca per Piramidare il Numero " + box->text());
}
