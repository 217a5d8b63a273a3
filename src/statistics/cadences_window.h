#pragma once
// "Analisi Cadenze": one cadence (the nine numbers that end in one digit) for a class on
// one wheel or all ten over a span, all ten cadences at once into their result window;
// the cadence's exports, report and draw panel.
#include "statistics/group_analysis_window.h"

// "Analisi Cadenze"
class TForm6 : public GroupAnalysisWindow {
  Q_OBJECT
 public:
  TForm6();

  qv::Button* BitBtn8;  // to "Sistemi Ridotti"

  void BitBtn8Click();  // to "Sistemi Ridotti"

 private:
  AllGroupsWindow* risultati() const override;
};

extern TForm6* Form6;
