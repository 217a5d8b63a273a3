#pragma once
// The pyramids: three numbers of the shown draw (a clicked number with the two
// diagonally below it, or three clicked numbers), typed or random, reduced digit by
// digit into one number; a list of up to 21 distinct results to prune, print and hand
// to the system windows and the Memorandum.
#include <array>
#include <functional>

#include "methods/pyramid.h"
#include "shared/panel_window.h"

// "Piramidazioni - Quadrivento"
class TForm58 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm58();

  // The board is the panel's 50 cells (e1 .. e20, Edit23 .. Edit52).
  qv::CheckBox* CheckBox2;  // "Scegli i 3 Numeri"

  // The pyramid
  qv::Label *Label12, *Label47;  // the instruction line (white over blue)
  qv::Label *n1, *n2, *n3;       // the three numbers, "x" when empty
  qv::Label* Label3;             // the result, "?" when none
  std::array<qv::Label*, 5> piramide{};   // piramide1 .. piramide5, the rows
  std::array<qv::Label*, 5> piramideb{};  // piramideb1 .. piramideb5, their shadows
  qv::Label *Label4, *Label5, *Label7;    // the note on a result above 90
  qv::Button* button1;     // "Piramidizza"
  qv::CheckBox* CheckBox1; // "AutoPiramidizza"
  qv::Button* BitBtn5;     // help
  qv::Label* Image28;      // "Riguardo le Piramidazioni"

  // The results
  qv::Label *Label2, *Label34;  // "Piramidazioni Calcolate " + count
  std::array<qv::Label*, qv::kPyramidSlots> p{};  // p1 .. p21
  qv::Label* Label1;     // the repeat note
  qv::Button* BitBtn6;   // "Rimuovi Tutte"
  qv::Button* BitBtn11;  // "Azzera Tutto"
  qv::Label* Image31;    // the TIP on removing results
  qv::Button* SpeedButton3;     // "Stampa"
  qv::Label *Label53, *Label19;  // under "Stampa"
  qv::Button* BitBtn7;       // "Inserisci Numeri Manualmente"
  qv::Button* SpeedButton2;  // "Genera Piramidazioni Casuali"
  qv::Label* Image15;        // the logo
  qv::Button* BitBtn8;   // "Esporta a Crea Tuo Sistema"
  qv::Button* BitBtn9;   // "Esporta a Sistemi Ridotti"
  qv::Button* BitBtn10;  // "Esporta a MemoranduM"

  int forzapiramidazione = 0;  // 1: "Piramidizza" runs on an untouched board
  // A draw below 50 for the random pyramids; reseeded from the clock at each press
  // unless a caller (a test) puts its own.
  std::function<int()> casuale;

  // The opener's hand-over: the shown draw, the show, then mettihint2.
  void apri();
  void mettihint();   // after a move of the panel
  void mettihint2();  // after the opener

  // The board
  void eClick(int position);    // e1Click .. e20Click, Edit23Click .. Edit52Click
  void eClicca(int position);   // the choice step of the cell at archive position 1..50
  void nopurple();
  void nopurple2();
  void nopurple3();
  void nopurple4();
  void azzurro();
  void CheckBox2Click();  // "Scegli i 3 Numeri"

  // The reduction and the list
  void button1Click();  // "Piramidizza"
  void pClick(int slot);  // p1Click .. p21Click (slot 1..21)
  void BitBtn6Click();    // "Rimuovi Tutte"
  void BitBtn11Click();   // "Azzera Tutto"
  void azzera();
  void abilitapuls();
  int containseriti() const;  // the listed results
  // The listed results in label order, gaps closed.
  std::vector<int> trovanumeridaesp() const;

  // Typed, random and example pyramids, help
  void BitBtn7Click();       // "Inserisci Numeri Manualmente"
  void SpeedButton2Click();  // "Genera Piramidazioni Casuali"
  void Image28Click();       // "Riguardo le Piramidazioni"
  void BitBtn5Click();       // help
  void Image31Click();       // the TIP
  void Image15Click();       // the logo
  // The typed numbers (1..90) of the entry window: the reset, the numbers, the reduction
  // when "AutoPiramidizza" is ticked.
  void numeriDigitati(int a, int b, int c);

  // Exports and print
  void BitBtn8Click();       // "Esporta a Crea Tuo Sistema"
  void BitBtn9Click();       // "Esporta a Sistemi Ridotti"
  void BitBtn10Click();      // "Esporta a MemoranduM"
  void SpeedButton3Click();  // "Stampa"

  // A board cell's state, read from its background.
  bool intatta(int position) const;  // untouched (aqua)
  bool scelta(int position) const;   // picked (purple)
  bool compagna(int position) const; // companion (fuchsia)

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildPyramid();
  QWidget* buildResults();
  qv::EditBox* cella(int position) const { return panel->caselle[position - 1]; }
  void colora(int position, const QColor& background, const QColor& text);
  void scriviIstruzione(const QString& text);
  void scriviRiga(int row, const QString& text);
  void scriviContatore();
  void liberaSlot(int slot);

  qv::PyramidSlots risultati_{};
  bool silenziosa_ = false;  // the random pyramids pass over a pick that is no number 1..90
};

extern TForm58* Form58;
