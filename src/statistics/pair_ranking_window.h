#pragma once
// "Cerca gli ambi più ritardatari o frequenti in assoluto": the 40,050 wheel-and-pair
// entries ranked over a span; the numbers of the first five pairs can be exported.
#include <QProgressBar>

#include "statistics/absolute_ranking_window.h"

// "Cerca gli ambi più ritardatari o frequenti in assoluto"
class TForm16 : public AbsoluteRankingWindow {
  Q_OBJECT
 public:
  TForm16();

  qv::CheckBox* CheckBox1;  // "Escludi Ambi Mai Usciti"
  qv::CheckBox* CheckBox2;  // "Ordina per Ritardo Storico"
  qv::CheckBox* CheckBox3;  // "Ordina per Probabilità di Sortita"
  QProgressBar* ProgressBar1;
  qv::Button* BitBtn7;   // "Help"
  qv::Button* BitBtn13;  // export to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn6;   // export to "Sistemi Ridotti"
  qv::Button* BitBtn8;   // export to the Memorandum

  void BitBtn7Click();   // "Help"
  void BitBtn13Click();  // "Esporta i Primi 5 Ambi in "Crea il Tuo Sistema Ridotto""
  void BitBtn6Click();   // "Esporta i Primi 5 Ambi in "Sistemi Ridotti""
  void BitBtn8Click();   // "Esporta i Primi 5 Ambi in "MemoranduM""

 private:
  qv::AbsoluteRanking rank(qv::Span span, qv::RankingChoice choice, std::size_t count) const override;
};

extern TForm16* Form16;
