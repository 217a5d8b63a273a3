#pragma once
// The most delayed or most frequent pairs of one wheel, filled by the main window's
// "Mostra i ... Ambi": the ranked list, the figures of the first pair, a pad of 90
// keys that answers the figures of any pair, a draw panel that shows where the pair
// came out last, and the exports of the numbers of the first five pairs.
#include <QTextEdit>
#include <array>
#include <optional>

#include "shared/panel_window.h"
#include "statistics/ranking_exports.h"
#include "statistics/wheel_pairs.h"

// "Form17": its caption is set when it is filled
class TForm17 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm17();

  QTextEdit* RichEdit1;     // the ranked list
  qv::ComboBox* ComboBox5;  // "Cambia Ruota"
  qv::ComboBox* ComboBox6;  // "Quanti Ambi"
  // The result panel: a title line and three figure lines, each written into a white
  // label (Label107, Label3, Label5, Label8) over its coloured twin.
  qv::Label *Label107, *Label108, *Label3, *Label4, *Label5, *Label7, *Label8, *Label9;
  qv::Label* Label1;   // the heading of the pad
  qv::Label* sss;      // "Clicca sui due numeri e ti verranno mostrati i dati per quell'ambo"
  qv::Button* BitBtn7;  // the help of the pad
  std::array<qv::Button*, 90> b{};  // the keys b1..b90
  QTextEdit* Memo1;     // the figures of the pair picked on the pad
  qv::Button* BitBtn16;  // "Stampa"
  qv::Button* BitBtn5;   // "Chiudi"
  qv::Button* BitBtn13;  // export to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn6;   // export to "Sistemi Ridotti"
  qv::Button* BitBtn8;   // export to the Memorandum
  qv::Label* Image6;     // the product's logo

  // The fill of a press of "Mostra i Ambi piu' Ritardatari" or "... Frequenti": the
  // tables of the press (ranked at least five places), the count of lines to list
  // and the texts of the main window's wheel and count combos. Lists the lines,
  // writes the result panel, the combos and the caption, shows the window and shows
  // the draw in which the first pair came out last.
  void mostraAmbi(qv::WheelPairs pairs, std::size_t count, const QString& wheel, const QString& countText);

  void ComboBox5Change();  // "Cambia Ruota"
  void ComboBox6Change();  // "Quanti Ambi"
  void BitBtn16Click();    // "Stampa"
  void BitBtn5Click();     // "Chiudi"
  void bClick(int n);      // b1Click .. b90Click
  void BitBtn7Click();     // the help of the pad
  void Image6Click();      // the logo
  void BitBtn13Click();    // "Esporta i Primi 5 Ambi in "Crea il Tuo Sistema Ridotto""
  void BitBtn6Click();     // "Esporta i Primi 5 Ambi in "Sistemi Ridotti""
  void BitBtn8Click();     // "Esporta i Primi 5 Ambi in "MemoranduM""

  // The query of the pair of the two picks, then the move to its last outing.
  void calcola();
  void compilaambo();
  void sposta();
  // Marks the held picks in the draw panel.
  void segnala();
  // Every key's caption white again.
  void pulisci();
  // Shows the draw in which the first pair came out last and marks that pair.
  void sposta2();
  void segnala2();
  // Every cell of the draw panel back to the window colour.
  void pulisciestrazioni();

  // The mode of the list ('r' the most delayed, 'f' the most frequent; 0 before the
  // first fill), the tables that each mode's last press left, and the pad's picks.
  char modoambi() const;
  const qv::WheelPairs& tabelle(qv::RankingMode mode) const { return tabelle_[static_cast<size_t>(mode)]; }
  int primonumero() const { return primo_; }

 protected:
  void FormShow() override;

 private:
  const qv::WheelPairs& elenco() const { return tabelle(*modo_); }
  // Shows draw `draw` in the main window; a pair that never came out (0) leaves it where it is.
  void mostraUscita(int draw);
  void segnaNumeri(std::initializer_list<int> numbers);
  void scriviCoppia(qv::Label* a, qv::Label* b, const QString& text);
  void scriviPannello(const std::array<std::string, 4>& lines);
  // Runs the main window's press again after a change of this window's wheel or count.
  void ricalcola(const QString& wheel, const QString& count);
  // The source title of the exports, and what they hand to the system windows.
  QString titolo() const;
  EsportazioneClassifica esportazione() const;

  std::optional<qv::RankingMode> modo_;
  std::array<qv::WheelPairs, 2> tabelle_;  // by mode
  std::array<QString, 2> ruote_;           // the wheel text of each mode's tables
  QString quanti_;                         // the count text of the last press
  int primo_ = 0, secondo_ = 0;            // the pad's picks, 0 when none
  QString testoambo_;
  qv::EntryFigures datiambo_;
};

extern TForm17* Form17;
