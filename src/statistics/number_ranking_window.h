#pragma once
// "Cerca i numeri più ritardatari o frequenti in assoluto": the 900 wheel-and-number
// entries ranked over a span, with the end of the span stepped one draw at a time,
// the first thirty drawn as bars and the first ten exported.
#include "statistics/absolute_ranking_window.h"

// "Cerca i numeri più ritardatari o frequenti in assoluto"
class TForm44 : public AbsoluteRankingWindow {
  Q_OBJECT
 public:
  TForm44();

  qv::CheckBox* CheckBox2;  // "Ordina per Ritardo Storico"
  qv::CheckBox* CheckBox1;  // "Ordina per Probabilità di Sortita"
  qv::Button* SpeedButton4;  // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton5;  // "Spostati alla Estrazione Successiva"
  qv::Label *Label113, *Label114;  // the end of the span of the last search
  qv::Button* BitBtn27;  // "Help"
  qv::Button* BitBtn13;  // export to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn8;   // export to "Sistemi Ridotti"
  qv::Button* BitBtn6;   // export to the Memorandum
  qv::Button* BitBtn9;   // "Mostra i Numeri in un Grafico"

  // The opener's hand-over: the shown draw, then the current draw into Label113 and
  // Label114 (the shown draw's number while ComboBox4 reads "Ultima Estrazione", the
  // text of ComboBox4 otherwise), then the show.
  void apri();

  void SpeedButton4Click();  // "Spostati alla Estrazione Precedente"
  void SpeedButton5Click();  // "Spostati alla Estrazione Successiva"
  void BitBtn27Click();      // "Help"
  void BitBtn13Click();      // "Esporta i Primi 10 Numeri a "Crea il Tuo Sistema Ridotto""
  void BitBtn8Click();       // "Esporta i Primi 10 Numeri a "Sistemi Ridotti""
  void BitBtn6Click();       // "Esporta i Primi 10 Numeri a "MemoranduM""
  void BitBtn9Click();       // "Mostra i Numeri in un Grafico"

 private:
  qv::AbsoluteRanking rank(qv::Span span, qv::RankingChoice choice, std::size_t count) const override;
  void afterSearch() override;
  // Moves the span end one draw back (-1) or forward (+1) and searches again.
  void passo(int delta);
};

extern TForm44* Form44;
