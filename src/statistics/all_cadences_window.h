#pragma once
// The delays, outings and frequencies of all ten cadences, ranked, filled by the cadence
// window's "Calcola Tutte le Cadenze"; its caption is set when it is filled.
#include "statistics/all_groups_window.h"

// "Form19"
class TForm19 : public AllGroupsWindow {
  Q_OBJECT
 public:
  TForm19();

 private:
  GroupAnalysisWindow* sorgente() const override;
};

extern TForm19* Form19;
