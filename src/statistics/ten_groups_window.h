#pragma once
// The delays and frequencies of the catalogued groups of nine or ten numbers. Still to be
// built: for now it has its caption, its draw panel and its stepping spinner. Building it
// gives it its own ten_groups_window.cpp.
#include <QSpinBox>

#include "archive/archive_state.h"
#include "shared/panel_window.h"
#include "shared/placeholder.h"

// "Ritardi e Frequenze su Vari Gruppi"
class TForm42 : public qv::PanelWindow {
 public:
  TForm42()
      : qv::PanelWindow("Form42", "Ritardi e Frequenze su Vari Gruppi", qv::BoxNames::Lower,
                        {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
    UpDown1 = qv::addStepSpinner(this);
  }
  QSpinBox* UpDown1;  // steps the span end

  // The opener's hand-over: the shown draw, the last draw as the spinner's maximum,
  // then the show.
  void apri() {
    panel->copiaestrazione();
    UpDown1->setMaximum(archiveState.ultimaestrazione);
    showWindow();
  }
};

inline TForm42* Form42 = nullptr;
