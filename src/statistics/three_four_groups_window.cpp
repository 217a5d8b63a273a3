#include "statistics/three_four_groups_window.h"

#include <QSpinBox>

#include "archive/archive_state.h"
#include "shared/placeholder.h"

TForm82* Form82 = nullptr;

TForm82::TForm82()
    : qv::PanelWindow("Form82", "Ritardi e Frequenze su Gruppi di Terzine e Quartine - Quadrivento",
                      qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  UpDown1 = qv::addStepSpinner(this);
}

void TForm82::apri() {
  panel->copiaestrazione();
  UpDown1->setMaximum(archiveState.ultimaestrazione);
  showWindow();
}
