/*
 * Cadence analysis on GroupAnalysisWindow: its "Sistemi Ridotti" export is the shared ridotti_
 * button, and its all-cadence results go to Form19.
 */
#include "statistics/cadences_window.h"

#include <QVBoxLayout>

#include "statistics/all_cadences_window.h"

TForm6* Form6 = nullptr;

TForm6::TForm6() : GroupAnalysisWindow(Kind::Cadence, "Form6", "Analisi Cadenze", "BitBtn8") {
  BitBtn8 = ridotti_;
  sinistra_->addStretch();
  qv::bind(BitBtn8, this, &TForm6::BitBtn8Click);
}

AllGroupsWindow* TForm6::risultati() const { return Form19; }

void TForm6::BitBtn8Click() { esportaRidotti(); }
