#pragma once
// "Estratto Determinato": how the numbers fared at each position of extraction (the
// first to the fifth extract of a wheel). One number's delays, outings and longest
// delays at the five positions, with the draw of its last outing at a position shown
// on the panel; the table of the 90 numbers at one position; the best of all 4,500
// cases of position, number and wheel. The span and the wheel are chosen here for
// all three; the two result windows re-run their computation through this window.
#include <QProgressBar>
#include <array>
#include <optional>

#include "methods/fixed_extract.h"
#include "shared/panel_window.h"
#include "statistics/national_analysis.h"

// "Estratto Determinato - Quadrivento"
class TForm78 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm78();

  // The number to study and its figures.
  qv::EditBox* Edit1;
  qv::Button* BitBtn6;  // "Calcola"
  qv::Label *Label3, *Label4;    // the number of the figures (coloured, white)
  qv::Label *Label59, *Label60;  // their wheel
  std::array<qv::Label*, qv::kExtracts> r{};  // "Rit." of positions 1..5 (r1..r5)
  std::array<qv::Label*, qv::kExtracts> s{};  // "Sort." (s1..s5)
  std::array<qv::Label*, qv::kExtracts> m{};  // "Max. R. St." (m1..m5)
  qv::Label* Image2;    // the TIP
  qv::Button* BitBtn5;  // help
  // The span and the wheel of the three computations.
  qv::ComboBox* ComboBox6;  // from "Prima Estrazione" or a draw
  qv::ComboBox* ComboBox7;  // to a draw or "Ultima Estrazione"
  qv::ComboBox* ComboBox5;  // "Su Tutte le Ruote", "Su Bari" .. "Su Venezia"
  // The table of the 90 numbers.
  qv::ComboBox* ComboBox1;  // "in Prima Posizione" .. "in Quinta Posizione"
  qv::Button* BitBtn7;      // "90 Numeri"
  QProgressBar* ProgressBar1;
  qv::Button* SpeedButton2;  // help
  // The best cases of all positions.
  qv::ComboBox* ComboBox2;  // how many: "10" .. "100"
  qv::ComboBox* ComboBox3;  // "Ritardatari", "Frequenti", "Probabili"
  qv::Button* BitBtn8;      // "Tutte le Posizioni"
  qv::Button* SpeedButton3;  // help
  // Print, export, close.
  qv::Button* SpeedButton6;  // "Stampa Statistiche per il N° "
  qv::Label* ris1;           // "Esporta il xx in Memorandum"
  qv::Button* BitBtn10;      // "Esporta"
  qv::Button* BitBtn9;       // "Chiudi"
  qv::Label* Image15;        // the logo

  // The opener's hand-over: the shown draw, the show, then the focus on Edit1.
  void apri();

  // The panel's cells holding the number of Edit1 on the wheel of ComboBox5 red.
  void pulisci();
  void segnala();

  void BitBtn6Click();  // "Calcola"
  void Edit1Change();
  void rClick(int k);   // r1Click .. r5Click
  void SpeedButton6Click();  // "Stampa Statistiche per il N° "
  void BitBtn10Click();      // "Esporta"
  void BitBtn7Click();       // "90 Numeri"
  void BitBtn8Click();       // "Tutte le Posizioni"
  void ComboBox7Change();
  void BitBtn5Click();       // help of the number
  void SpeedButton2Click();  // help of the 90 numbers
  void SpeedButton3Click();  // help of all positions
  void Image2Click();        // the TIP
  void Image15Click();       // the logo

  // The span of the combos, resolved against the archive and written back into them;
  // a start below 1 is refused with a message and changes nothing.
  qv::CountedSpan intervallo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the last "Calcola" computed, for the delay panels, the print and the export.
  struct Calcolo {
    QString numero;  // as typed
    QString ruota;
    qv::CountedSpan span;
    std::array<qv::PositionFigures, qv::kExtracts> figure{};
  };
  std::optional<Calcolo> calcolo_;
};

extern TForm78* Form78;
