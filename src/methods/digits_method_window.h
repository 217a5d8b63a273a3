#pragma once
// The digits method: on the draw its panel shows, the wheels whose five numbers hold an
// "ambo in cifra" light their lamps; a lamp turns its pair into the method's three
// numbers, which can be saved into a list of sixteen and exported to the Memorandum.
#include <QFrame>
#include <array>

#include "shared/panel_window.h"

// "Il Metodo delle Cifre - Quadrivento"
class TForm68 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm68();

  qv::Label* Image8;  // the logo
  qv::Button* button1;  // "Cerca Ambi in Cifra"
  qv::Button* BitBtn7;  // "Help"
  qv::Label *Image13, *Image34, *Image81;  // TIP icons
  // One row a wheel, Bari to Venezia at [0..9].
  std::array<qv::Label*, 10> ruota{};       // r1a, r2a, Label12, Label31, Label3 .. Label23
  std::array<qv::Label*, 10> ambo1{};       // ba1, ca1 .. ve1: the pair's first number
  std::array<qv::Label*, 10> ambo2{};       // ba2, ca2 .. ve2: its second
  std::array<qv::Label*, 10> etichetta{};   // etichetta1 .. etichetta10: "Ambo in Cifra: d"
  std::array<qv::Label*, 10> spenta{};      // off lamps: spenta1, Image1, Image3 .. Image18
  std::array<qv::Label*, 10> accesa{};      // lit lamps accesa1 .. accesa10
  std::array<qv::Label*, 10> rossa{};       // red lamps rossa1 .. rossa10
  // "I Numeri del Metodo"
  QFrame* Panel3;
  qv::Label *p1, *p2, *p3;
  qv::Label* Image11;  // the remote control: saves the three numbers
  // "I Numeri Salvati"
  QFrame* Panel2;
  std::array<qv::Label*, 16> s{};  // s1 .. s16
  qv::Label* Label13;              // "* Impossibile salvare altri numeri, libera degli spazi."
  qv::Button* esporta;             // "Esporta i Numeri Salvati a "MemoranduM""

  void button1Click();               // "Cerca Ambi in Cifra"
  void accesaClick(int w);           // lit or red lamp of wheel w (1..10)
  void Image11Click();               // the remote control
  void sClick(int k);                // saved slot k (1..16)
  void etichettaMouseEnter(int k);   // the mouse enters result label k (1..10)
  void tipClick();                   // Image13, Image34, Image81
  void BitBtn7Click();               // "Help"
  void esportaClick();               // "Esporta i Numeri Salvati a "MemoranduM""
  void Image8Click();                // the logo

  void calcolanumeri();  // the three numbers of primonumeroambo and secondonumeroambo
  void toglirosse();     // every red lamp off
  void passanumero();    // p1, p2, p3 into the saved list
  void abilitapuls();    // esporta and Image81 follow the list
  void trovanumeridaesp();  // salvatidaesportare from the list

  QString primonumeroambo, secondonumeroambo;
  std::array<int, 16> salvatidaesportare{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TForm68* Form68;
