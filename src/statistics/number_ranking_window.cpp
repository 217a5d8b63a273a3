#include "statistics/number_ranking_window.h"

#include "shared/placeholder.h"

TForm44* Form44 = nullptr;

TForm44::TForm44()
    : qv::PanelWindow("Form44", "Cerca i numeri più ritardatari o frequenti in assoluto", qv::BoxNames::Capital,
                      {.searchBox = "Edit1", .refresh = "SpeedButton2"}) {
  Label113 = new qv::Label("Label113", this);
  Label114 = new qv::Label("Label114", this);
  ComboBox4 = new qv::ComboBox("ComboBox4", this, {"Ultima Estrazione"}, "Ultima Estrazione");
  qv::addRow(this, "Estrazione", Label113);
  qv::addRow(this, "Attuale", Label114);
  qv::addRow(this, "alla estrazione", ComboBox4);
}

void TForm44::apri() {
  panel->copiaestrazione();
  const QString current = ComboBox4->text() == "Ultima Estrazione" ? panel->tot->text() : ComboBox4->text();
  Label113->setText(current);
  Label114->setText(current);
  showWindow();
}
