#include "statistics/ten_groups_window.h"

#include <QSpinBox>

#include "archive/archive_state.h"
#include "shared/placeholder.h"

TForm42* Form42 = nullptr;

TForm42::TForm42()
    : qv::PanelWindow("Form42", "Ritardi e Frequenze su Vari Gruppi", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  UpDown1 = qv::addStepSpinner(this);
}

void TForm42::apri() {
  panel->copiaestrazione();
  UpDown1->setMaximum(archiveState.ultimaestrazione);
  showWindow();
}
