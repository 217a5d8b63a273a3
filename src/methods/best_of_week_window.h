#pragma once
// The best numbers of the week. Still to be built: for now it has its caption, its draw
// panel and the number of the draw it computes for. Building it gives it its own
// best_of_week_window.cpp.
#include "shared/panel_window.h"
#include "shared/placeholder.h"

// "I migliori della settimana"
class TForm20 : public qv::PanelWindow {
 public:
  TForm20()
      : qv::PanelWindow("Form20", "I migliori della settimana", qv::BoxNames::Lower,
                        {.buttons = {"BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"},
                         .searchBox = "Edit3",
                         .refresh = "SpeedButton3",
                         .resynchronise = true}) {
    Label16 = new qv::Label("Label16", this);
    qv::addRow(this, "Calcola i numeri per l'estrazione numero:", Label16);
  }
  qv::Label* Label16;  // "Calcola i numeri per l'estrazione numero:"

  // The opener's hand-over: the shown draw, the draw after it into Label16, then the show.
  void apri() {
    panel->copiaestrazione();
    Label16->setText(QString::number(qv::toInt(panel->tot->text()) + 1));
    showWindow();
  }
};

inline TForm20* Form20 = nullptr;
