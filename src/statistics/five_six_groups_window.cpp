#include "statistics/five_six_groups_window.h"

#include <QSpinBox>

#include "archive/archive_state.h"
#include "shared/placeholder.h"

TForm64* Form64 = nullptr;

TForm64::TForm64()
    : qv::PanelWindow("Form64", "Ritardi e Frequenze su Gruppi di Cinquine e Sestine - Quadrivento",
                      qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  UpDown1 = qv::addStepSpinner(this);
}

void TForm64::apri() {
  panel->copiaestrazione();
  UpDown1->setMaximum(archiveState.ultimaestrazione);
  showWindow();
}
