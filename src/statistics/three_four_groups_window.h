#pragma once
// The delays and frequencies of the catalogued three- and four-number groups: the window of the
// family and interval choice, the search, the two batches, the marks of the shown draw,
// the print and the export.
#include "statistics/small_groups_window.h"

// "Ritardi e Frequenze su Gruppi di Terzine e Quartine - Quadrivento"
class TForm82 : public qv::SmallGroupWindow {
  Q_OBJECT
 public:
  TForm82();

 protected:
  qv::SmallGroupReport* rapportoFamiglia() const override;
  qv::SmallGroupReport* rapportoMigliori() const override;
};

extern TForm82* Form82;
