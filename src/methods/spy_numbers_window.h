#pragma once
// The spy numbers: a number of the shown draw on a chosen wheel (or on every wheel), the
// numbers that most often came out in the draw after it over a span, eight ambi and
// four terni built from them, the jump to the last draw that spied a number, and the
// marking of the suggestions on the draws that follow; print and three exports.
//
// The viewer's mode is held in the caption colours of its buttons, as the window shows
// it: all three in the window text colour (normal: every move searches again), all blue
// ("Cerca Risultati": moves mark the suggestions), "Avanti" red (a jump is pending).
#include <QFrame>
#include <array>
#include <optional>

#include "methods/spy_numbers.h"
#include "shared/panel_window.h"

// "Numeri Spia - Quadrivento"
class TForm63 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm63();

  // Choice of the spying number and wheel
  qv::ComboBox* ComboBox5;              // "Su Bari" .. "Su Venezia"
  qv::Label *Label62, *Label63;         // "Numeri Spia Estrazione N Su ..." (red and white)
  std::array<qv::Label*, 5> sp{};       // sp1 .. sp5
  qv::CheckBox* CheckBox1;              // "Cerca Su Tutte le Ruote"
  qv::CheckBox* CheckBox2;              // "AutoCerca Spiati" (hidden, always ticked)
  qv::Button* button1;                  // "Cerca Spiati" (hidden)
  qv::Label* Image47;                   // TIP
  std::array<qv::Button*, 10> Imposta{};  // ImpostaBa .. ImpostaVe

  // Viewer (the panel's controls under the window's names)
  qv::Button *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;  // "Indietro", "Avanti", "1° Estrazione", "Ultima Estraz."
  qv::EditBox* Edit7;                   // "Cerca Estrazione N:"
  qv::Button* SpeedButton1;             // "Aggiorna"
  qv::CheckBox* CheckBox3;              // "Cerca Risultati"
  qv::Label* Image15;                   // logo
  qv::ComboBox *ComboBox6, *ComboBox7;  // span start and end

  // Results
  qv::Label *Label34, *Label2;          // "I Più spiati dal Numero ..."
  std::array<qv::Label*, qv::kSpyRanks> spiato{}, r{}, n{};
  std::array<QFrame*, qv::kSpyRanks> verde{};  // green frames over spiato1 .. spiato10
  qv::Label* Image1;                    // TIP
  // ambo1a, ambo1b .. ambo8b, terno1a .. terno4c and their squares quadro1a .. quadre4c
  std::array<qv::Label*, qv::kSpySuggestionLabels> suggerimenti{};
  std::array<QFrame*, qv::kSpySuggestionLabels> quadri{};

  // Print and exports
  qv::Label *Label13, *Label19, *Label21, *Label23;
  qv::Button* SpeedButton3;             // "Stampa"
  qv::Label *Label15, *Label53;
  qv::Button *BitBtn8, *BitBtn9, *BitBtn10;  // to "Crea Tuo Sistema", "Sistemi Ridotti", MemoranduM
  qv::Button* BitBtn5;                  // help

  // Choice (the refresh of the spying numbers and the cell colours)
  void combocambia();
  void nocolor();
  void color();
  void spClick(int k);    // sp1Click .. sp5Click (k 1..5)
  void spClicca2(int k);  // back to the labels' draw, then spClicca
  void spClicca(int k);   // the label chosen, then the search
  void ImpostaClick(int w);  // ImpostaBaClick .. ImpostaVeClick (w 1..10)
  void ComboBox5Change();
  void CheckBox1Click();
  void Image47Click();

  // Search and jump
  void button1Click();  // "Cerca Spiati"
  void riempiquadri();
  void spiatoClick(int k);  // spiato1Click .. spiato10Click (k 1..10)
  void coloraspia();
  void coloraspia2();
  void coloraspia3();

  // Viewer, span, results mode
  void ComboBox7Change();
  void CheckBox3Click();  // "Cerca Risultati"
  void BitBtn5Click();    // help
  void Image15Click();
  void colorarisultati();
  void pulisciquadrati();
  void pulsciverde();
  void pulisciNomiRuote();

  // Print and exports
  void SpeedButton3Click();  // "Stampa"
  void BitBtn8Click();       // "Esporta a Crea Tuo Sistema"
  void BitBtn9Click();       // "Esporta a Sistemi Ridotti"
  void BitBtn10Click();      // "Esporta a MemoranduM"

  // The last search, with what it was computed for.
  const std::optional<qv::SpyResult>& risultato() const { return risultato_; }
  // A cell's mark (lime) and a suggestion's (yellow caption, square shown).
  bool marcata(int position) const;
  bool segnato(int label) const;

 protected:
  void FormShow() override;

 private:
  enum class Tinta { Normale, Blu, Rosso };
  void segnala(qv::Move move);
  void cerca();  // "AutoCerca Spiati": press "Cerca Spiati"
  void tingi(qv::Button* button, Tinta tinta);
  Tinta tinta(const qv::Button* button) const;
  void sfondo(int position, bool lime);
  void scriviTitolo();
  void scriviSuggerimenti(const std::array<bool, qv::kSpySuggestionLabels>& hits);
  int ruotaDellaCombo() const;  // 1..10, or 0 when the combo names no wheel
  int drawShown() const;
  void segnaNumero(int number, bool allWheels);
  QStringList spiati() const;
  QString ruotaDellaRicerca() const;

  int ruota_ = 1;           // the wheel of the spying numbers (`posizionispia`)
  int scelto_ = 1;          // the chosen spying label 1..5 (red)
  QString estrazionespia_;  // the draw of the spying numbers
  int saltospiato_ = 0;
  QString spiatocliccato_;
  std::array<Tinta, 3> tinte_{};  // "Indietro", "Avanti", "Ultima Estraz."
  std::optional<qv::SpyResult> risultato_;
};

extern TForm63* Form63;
