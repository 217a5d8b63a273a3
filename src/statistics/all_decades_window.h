#pragma once
// The delays, outings and frequencies of all nine decades, ranked, filled by the decade
// window's "Calcola Tutte le Decine"; its caption is set when it is filled.
#include "statistics/all_groups_window.h"

// "Form18"
class TForm18 : public AllGroupsWindow {
  Q_OBJECT
 public:
  TForm18();

 private:
  GroupAnalysisWindow* sorgente() const override;
};

extern TForm18* Form18;
