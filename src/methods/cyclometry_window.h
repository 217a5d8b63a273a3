#pragma once
// Cyclometry: on the shown draw and a chosen wheel, the pair of numbers exactly 30 apart
// and the number that closes their triangle on the circle of ninety, with two ambate and
// four ambi derived from it. The results follow the viewer and are marked on the draws
// that come after; the user picks which numbers go to the Memorandum, and prints them.
#include <QFrame>
#include <array>
#include <optional>

#include "methods/cyclometry.h"
#include "shared/panel_window.h"

// "Ciclometria - Quadrivento"
class TForm67 : public qv::PanelWindow {
 public:
  TForm67();

  qv::CheckBox* CheckBox3;  // "Cerca Risultati"
  qv::Label* Image15;       // the logo
  // The circle panel.
  QFrame* Panel8;
  qv::Label *Label12, *Label47;  // the title, white over blue
  qv::Button* BitBtn5;           // "Help"
  qv::Label* Image1;             // "Che cos'è la Ciclometria"
  std::array<qv::Label*, 90> r{};  // r1..r90
  qv::Label *c1, *c2, *c3;
  qv::Label *ambata1, *ambata2;
  std::array<qv::Label*, 8> ambo{};  // ambo1a, ambo1b .. ambo4b
  std::array<QLabel*, 8> quadro{};   // quadro1a, quadro1b .. quadro4b
  QLabel *quadroambata1, *quadroambata2;
  qv::Label *nocic1, *nocic2;  // "Nessuna Ciclometria Riscontrata"
  qv::Button* BitBtn6;         // "Cerca Ciclometria"
  qv::ComboBox* ComboBox5;     // "Su Bari" .. "Su Venezia"
  // Print.
  QFrame* Panel5;
  qv::Button* SpeedButton3;      // "Stampa"
  qv::Label *Label53, *Label19;  // "Stampa non", "Disponibile al Momento"
  // Export.
  QFrame* Panel3;
  std::array<qv::Label*, 6> espo{};      // espo1..espo6
  std::array<qv::CheckBox*, 6> Check{};  // Check1..Check6
  qv::Button* BitBtn10;                  // "Esporta a MemoranduM"
  qv::Label* Image31;                    // the TIP

  // Each export label's number as the last export read it (0 when not ticked).
  std::array<int, 6> numeridaesportare{};

  void BitBtn6Click();  // "Cerca Ciclometria"
  void pulisciciclo();
  void puliscinumeri();
  void pulisciquadrati();
  void colorarisultati();
  void CheckBox3Click();  // "Cerca Risultati"
  void espoClick(int k);   // espo1Click .. espo6Click
  void CheckClick(int k);  // Check1Click .. Check6Click
  void BitBtn10Click();    // "Esporta a MemoranduM"
  void SpeedButton3Click();  // "Stampa"
  void BitBtn5Click();     // "Help"
  void Image1Click();      // "Che cos'è la Ciclometria"
  void Image31Click();     // the TIP
  void Image15Click();     // the logo

 private:
  // A search that found a figure, with the draw and wheel it was computed for: the
  // print and the export report these, wherever the viewer has moved since.
  struct Ricerca {
    QString tot, gg, mm, aa;
    QString ruota;
    qv::CycloFigure figure;
    qv::CycloNumbers numbers;
  };
  std::optional<Ricerca> ricerca_;
  int ruotaciclo_ = 0;  // the wheel (1..10) last matched in ComboBox5, 0 before any

  // The wheel the combo names, remembered as the last matched; the last matched one
  // when it names none.
  int ruotaScelta();
  void segnala(qv::Move move);
  void metticiclo();
  void calcolanumeri();
  void mostraRisultati(bool found);
};

extern TForm67* Form67;
