#pragma once
// "Ritardi e Frequenze di 12 numeri": over a span of draws, on one wheel or on all ten,
// the ambi, terni, quaterne and cinquine that two to twelve typed numbers gave, with
// their current delays, frequencies and draw lists; a draw panel that mirrors the main
// viewer and marks the typed numbers in red; a selection of the numbers for export to
// the system windows and the Memorandum; a printed report.
#include <QStringList>
#include <array>

#include "shared/panel_window.h"
#include "statistics/twelve_selection.h"

class QProgressBar;

// "Ritardi e Frequenze di 12 numeri"
class TForm4 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm4();

  // The twelve number boxes Edit9 .. Edit20 (upper row Edit9 .. Edit14, lower row
  // Edit15 .. Edit20, each left to right): Edit9 is numeri[0].
  std::array<qv::EditBox*, 12> numeri{};
  qv::ComboBox* ComboBox5;  // the wheel, "Il calcolo verra effettuato"
  qv::ComboBox* ComboBox6;  // span start, "Effettua il calcolo dalla estrazione"
  qv::ComboBox* ComboBox7;  // span end, "alla estrazione"
  qv::Button* button1;      // "Cerca"
  QProgressBar* ProgressBar1;
  // The four result blocks, ambi first: the draw list, the count, the delay, the frequency.
  qv::ComboBox *ComboBox4, *ComboBox1, *ComboBox2, *ComboBox3;
  qv::Label *seia, *trea, *quattroa, *cinquea;
  qv::Label *rit4, *rit, *rit2, *rit3;
  qv::Label *freq4, *freq, *freq2, *freq3;
  qv::Button* BitBtn8;   // "Stampa i Risultati"
  qv::Button* BitBtn13;  // "Seleziona i Numeri"; its caption is red in the selection mode, blue outside it
  qv::Button* BitBtn6;   // "Esporta a Crea Tuo Sistema"
  qv::Button* BitBtn7;   // "Esporta a Sistemi Ridotti"
  qv::Button* BitBtn17;  // "Esporta a MemoranduM"
  qv::Label* Label46;    // "Esporta N Numeri"
  qv::Button* BitBtn5;   // help
  qv::Label* Image6;     // the logo

  // The opener's hand-over: the shown draw into the panel (not marked), the show, the
  // focus on Edit9.
  void apri();

  // The selection of the numbers for export (`sceltidodici`, `quantisceltidodici`).
  const qv::TwelveSelection& selezione() const { return selezione_; }

  void button1Click();  // "Cerca"
  // The panel's marks: each cell whose text equals the text of a number box turns red.
  void segnala();
  // Every cell of the panel unmarked.
  void pulisci();
  // Ends the selection mode when it is on and tells whether a number box holds text.
  bool containseriti();
  // The export buttons by the count of selected numbers.
  void controllopulsanti();

  void EditChange(int k);  // Edit9Change .. Edit20Change (k = 9 .. 20)
  void EditClick(int k);   // Edit9Click .. Edit20Click
  void ComboBox4Change();  // the ambi list: shows the picked draw
  void ComboBox1Change();  // the terni list
  void ComboBox2Change();  // the quaterne list
  void ComboBox3Change();  // the cinquine list
  void BitBtn13Click();    // "Seleziona i Numeri"
  void BitBtn6Click();     // "Esporta a Crea Tuo Sistema"
  void BitBtn7Click();     // "Esporta a Sistemi Ridotti"
  void BitBtn17Click();    // "Esporta a MemoranduM"
  void BitBtn8Click();     // "Stampa i Risultati"
  void BitBtn5Click();     // help
  void Image6Click();      // the logo

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Paints number box i (0..11) as the selection sees it.
  void coloraNumero(int i);
  void scriviSelezione();
  QStringList testiNumeri() const;

  qv::TwelveSelection selezione_;
  std::array<qv::ComboBox*, 4> liste_{};
  std::array<qv::Label*, 4> conteggi_{}, ritardi_{}, frequenze_{};
};

extern TForm4* Form4;
