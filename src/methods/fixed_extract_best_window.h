#pragma once
// The best cases of all positions of "Estratto Determinato": the first cases of the
// ranking of all 4,500 cases of position, number and wheel, with their figures; the
// count, the ranking and the span end changed from here; the list printed and the
// numbers of the first ten cases exported.
#include <QTextEdit>
#include <vector>

#include "methods/fixed_extract.h"
#include "platform/widgets.h"

struct EsportazioneClassifica;

// The caption is set when the list is filled.
class TForm80 : public qv::Window {
  Q_OBJECT
 public:
  TForm80();

  qv::Label *Label16, *Label17;  // "I 10 Più Ritardatari" (coloured, white)
  qv::Button* BitBtn7;           // help
  QTextEdit* RichEdit1;          // the list
  qv::Button* SpeedButton2;      // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;      // "Spostati alla Estrazione Successiva"
  qv::Label *Label113, *Label114;  // the span end of the list (white, over its shadow)
  qv::Button* BitBtn13;  // export to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn8;   // export to "Sistemi Ridotti"
  qv::Button* BitBtn1;   // export to the Memorandum
  qv::ComboBox* ComboBox2;  // how many
  qv::ComboBox* ComboBox3;  // which ranking
  qv::Button* BitBtn16;  // "Stampa"
  qv::Button* BitBtn5;   // "Chiudi"

  // The computation's hand-over: the ranked cases, the count and ranking texts and
  // the span end; the list, the captions and the show.
  void mostra(std::vector<qv::BestCase> cases, const QString& quanti, const QString& classifica,
              const QString& fine);

  void SpeedButton1Click();  // "Spostati alla Estrazione Successiva"
  void SpeedButton2Click();  // "Spostati alla Estrazione Precedente"
  void ComboBox2Change();
  void ComboBox3Change();
  void BitBtn7Click();   // help
  void BitBtn13Click();  // "Esporta i Primi 10 Numeri in "Crea il Tuo Sistema Ridotto""
  void BitBtn8Click();   // "Esporta i Primi 10 Numeri in "Sistemi Ridotti""
  void BitBtn1Click();   // "Esporta i Primi 10 Numeri in "MemoranduM""
  void BitBtn16Click();  // "Stampa"

 private:
  // What the two system exports hand over.
  EsportazioneClassifica esportazioneSistema() const;
  // The parent's combo takes the text and its "Tutte le Posizioni" runs; on a failure
  // both windows' combos keep what they held.
  void ricalcola(qv::ComboBox* parentCombo, const QString& text);
  void passo(int delta);
  // "I 10 Estratti Determinati Più Ritardatari fra Tutte le Posizioni".
  QString descrizione() const;

  std::vector<qv::BestCase> cases_;
  QString quanti_, classifica_;
};

extern TForm80* Form80;
