#pragma once
// The ranking of all wheel-and-number entries. Still to be built: for now it has its
// caption, its draw panel (capital box names), its span end and its current-draw labels.
// Building it gives it its own number_ranking_window.cpp.
#include "shared/panel_window.h"
#include "shared/placeholder.h"

// "Cerca i numeri più ritardatari o frequenti in assoluto"
class TForm44 : public qv::PanelWindow {
 public:
  TForm44()
      : qv::PanelWindow("Form44", "Cerca i numeri più ritardatari o frequenti in assoluto", qv::BoxNames::Capital,
                        {.searchBox = "Edit1", .refresh = "SpeedButton2"}) {
    Label113 = new qv::Label("Label113", this);
    Label114 = new qv::Label("Label114", this);
    ComboBox4 = new qv::ComboBox("ComboBox4", this, {"Ultima Estrazione"}, "Ultima Estrazione");
    qv::addRow(this, "Estrazione", Label113);
    qv::addRow(this, "Attuale", Label114);
    qv::addRow(this, "alla estrazione", ComboBox4);
  }
  qv::Label *Label113, *Label114;  // the current draw of its stepping panel
  qv::ComboBox* ComboBox4;         // its span end

  // The opener's hand-over: the shown draw, then the current draw into Label113 and
  // Label114 (the shown draw's number while ComboBox4 reads "Ultima Estrazione", the
  // text of ComboBox4 otherwise), then the show.
  void apri() {
    panel->copiaestrazione();
    const QString current = ComboBox4->text() == "Ultima Estrazione" ? panel->tot->text() : ComboBox4->text();
    Label113->setText(current);
    Label114->setText(current);
    showWindow();
  }
};

inline TForm44* Form44 = nullptr;
