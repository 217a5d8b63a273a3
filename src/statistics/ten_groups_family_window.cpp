// "Vai"'s window: every change of a combo ranks the family again.
#include "statistics/ten_groups_family_window.h"

#include "shared/web.h"
#include "statistics/group_controls.h"
#include "statistics/ten_groups_window.h"

TForm43* Form43 = nullptr;

// The eleven names fill the report's family combo. qv::widestFamilyReport of the catalogue sizes
// its list.
TForm43::TForm43()
    : qv::GroupReportWindow(
          "Form43", {"MOSTRA TUTTI GLI", "INTERVALLI IN ORDINE DI", "DI", "DEL GRUPPO:"},
          {"Decine Naturali", "Decine Cabalistiche", "Decine Simmetriche", "Decine Somma 19", "Figure", "Controfigure",
           "Figura Consecutiva", "Cadenze", "Cifra Pura", "Cifra Impura", "Triploni"},
          qv::widestFamilyReport(qv::catalogogruppi())) {
  qv::bind(ComboBox10, this, &TForm43::ComboBox10Change);
  qv::bind(ComboBox11, this, &TForm43::ComboBox11Change);
  qv::bind(ComboBox12, this, &TForm43::ComboBox12Change);
  qv::bind(ComboBox5, this, &TForm43::ComboBox5Change);
  qv::bind(BitBtn6, this, &TForm43::BitBtn6Click);
}

// Each combo sends only its own choice to Form42's classificaDa. That call writes the choice into
// Form42's combo and presses "Vai", so the whole ranking runs again, its time question included.
void TForm43::ComboBox10Change() { Form42->classificaDa({.figura = qv::figuraScelta(ComboBox10)}); }
void TForm43::ComboBox11Change() { Form42->classificaDa({.classe = qv::classeScelta(ComboBox11)}); }
// A family choice also makes Form42 reload that family's intervals before the ranking.
void TForm43::ComboBox12Change() { Form42->classificaDa({.famiglia = ComboBox12->text()}); }
void TForm43::ComboBox5Change() { Form42->classificaDa({.ruota = ComboBox5->text()}); }

// Prints under Form42's "Dall'Estrazione ... All'Estrazione" span line.
void TForm43::BitBtn6Click() {
  stampa(Form42->rigaIntervallo(), QString("Ritardi e Frequenze su Vari Gruppi by ") + qv::web::kProductAddress);
}
