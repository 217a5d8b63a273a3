#pragma once
// The best pairs of the national wheel: the first pairs of the ranking of its 4,005
// pairs by outings or by delay over the national span, with their figures; the kind
// and the span end changed from here; the list printed and the numbers of the first
// five pairs exported.
#include <QTextEdit>
#include <vector>

#include "platform/widgets.h"
#include "statistics/national_analysis.h"

struct EsportazioneClassifica;

// "Gli Ambi Più Frequenti della Ruota Nazionale - Quadrivento"
class TForm75 : public qv::Window {
  Q_OBJECT
 public:
  TForm75();

  qv::Label *Label16, *Label17;  // "Gli Ambi + Frequenti" (coloured, white)
  QTextEdit* RichEdit1;          // the list
  qv::ComboBox* ComboBox1;       // "Frequenti", "Ritardatari"
  qv::Button* SpeedButton2;      // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;      // "Spostati alla Estrazione Successiva"
  qv::Label *Label113, *Label114;  // the span end (white, over its shadow)
  qv::Button* BitBtn13;  // export to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn8;   // export to "Sistemi Ridotti"
  qv::Button* BitBtn1;   // export to the Memorandum
  qv::Button* BitBtn16;  // "Stampa"
  qv::Button* BitBtn5;   // "Chiudi"
  qv::Button* BitBtn7;   // help

  // The computation's hand-over: the ranked pairs (at least the first five, for the
  // exports), how many to list, the count and kind texts, the span and the national
  // draw on show; the list, the captions and the show.
  void mostra(std::vector<qv::PairFigures> pairs, int listed, const QString& quanti, const QString& tipo,
              qv::CountedSpan span, const QString& estrazione);

  void ComboBox1Change();
  void SpeedButton1Click();  // "Spostati alla Estrazione Successiva"
  void SpeedButton2Click();  // "Spostati alla Estrazione Precedente"
  void BitBtn13Click();  // "Esporta i Primi 5 Ambi in "Crea il Tuo Sistema Ridotto""
  void BitBtn8Click();   // "Esporta i Primi 5 Ambi in "Sistemi Ridotti""
  void BitBtn1Click();   // "Esporta i Primi 5 Ambi in "MemoranduM""
  void BitBtn16Click();  // "Stampa"
  void BitBtn7Click();   // help

 private:
  void passo(int delta);
  // The numbers of the first five pairs as the system windows take them.
  EsportazioneClassifica esportazione() const;
  std::vector<qv::PairFigures> pairs_;
  QString tipo_;
  QString estrazione_;  // the national draw on show at the computation
};

extern TForm75* Form75;
