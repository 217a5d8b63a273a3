// "Il Migliore"'s window: every change of a combo ranks the best intervals again.
#include "statistics/ten_groups_best_window.h"

#include "shared/web.h"
#include "statistics/group_controls.h"
#include "statistics/ten_groups_window.h"

TForm47* Form47 = nullptr;

// This window passes an empty family list, where Form43 passes the eleven family names. Its list
// width comes from the widest best-interval report of the catalogue.
TForm47::TForm47()
    : qv::GroupReportWindow("Form47", {"I MIGLIORI INTERVALLI TRA TUTTI I GRUPPI", "IN ORDINE DI", "DI"}, {},
                            qv::widestBestReport(qv::catalogogruppi())) {
  qv::bind(ComboBox10, this, &TForm47::ComboBox10Change);
  qv::bind(ComboBox11, this, &TForm47::ComboBox11Change);
  qv::bind(ComboBox5, this, &TForm47::ComboBox5Change);
  qv::bind(BitBtn6, this, &TForm47::BitBtn6Click);
}

// Each combo hands only its own choice to Form42. Form42 writes it into its own combo and presses
// "Il Migliore" again, which rebuilds this report.
void TForm47::ComboBox10Change() { Form42->miglioriDa({.figura = qv::figuraScelta(ComboBox10)}); }
void TForm47::ComboBox11Change() { Form42->miglioriDa({.classe = qv::classeScelta(ComboBox11)}); }
void TForm47::ComboBox5Change() { Form42->miglioriDa({.ruota = ComboBox5->text()}); }

// Prints under the span line that Form42 builds from its start and end combos.
void TForm47::BitBtn6Click() {
  stampa(Form42->rigaIntervallo(), QString("I Migliori Intervalli fra Tutti i Gruppi by ") + qv::web::kProductAddress);
}
