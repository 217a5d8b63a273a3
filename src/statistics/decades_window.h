#pragma once
// "Analisi Decine": one decade for a class on one wheel or all ten over a span, all
// nine decades at once into their result window, and the ten best of the 90
// decade-and-wheel pairs into theirs; the decade's exports, report and draw panel.
#include "statistics/group_analysis_window.h"

// "Analisi Decine"
class TForm5 : public GroupAnalysisWindow {
  Q_OBJECT
 public:
  TForm5();

  qv::Button* BitBtn9;  // to "Sistemi Ridotti"
  // The ten best pairs
  qv::ComboBox* ComboBox10;  // order
  qv::ComboBox* ComboBox9;   // class
  qv::Button* BitBtn8;       // "Calcola i Migliori"

  void BitBtn9Click();  // to "Sistemi Ridotti"
  void BitBtn8Click();  // "Calcola i Migliori"
  // Entry method of the pairs' window: its class or order choice written into the combo
  // of the same role, or the span end one draw back or forward, then the run again.
  enum class CampoMigliori { Classe, Ordine };
  void rilanciaMigliori(CampoMigliori campo, const QString& text);
  void passoMigliori(int delta);

 private:
  AllGroupsWindow* risultati() const override;
};

extern TForm5* Form5;
