#pragma once
// The delays and frequencies of the catalogued five- and six-number groups: the window of the
// family and interval choice, the search, the two batches, the marks of the shown draw,
// the print and the export.
#include "statistics/small_groups_window.h"

// "Ritardi e Frequenze su Gruppi di Cinquine e Sestine - Quadrivento"
class TForm64 : public qv::SmallGroupWindow {
  Q_OBJECT
 public:
  TForm64();

 protected:
  qv::SmallGroupReport* rapportoFamiglia() const override;
  qv::SmallGroupReport* rapportoMigliori() const override;
};

extern TForm64* Form64;
