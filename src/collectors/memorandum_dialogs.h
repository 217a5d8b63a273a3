#pragma once
// The two questions of the Memorandum's exports: the guarantee of the sestine system
// (TForm52) and the size of the crossword grid (TForm56). Their "OK" hands the
// selection to the system window and closes the Memorandum.
#include <array>

#include "platform/widgets.h"

// "Quadrivento - MemoranduM": the guarantee of the sestine export
class TForm52 : public qv::Window {
  Q_OBJECT
 public:
  TForm52();
  // CheckBox1 terno, CheckBox2 quaterna, CheckBox3 cinquina, with their labels t1, q1, c1.
  std::array<qv::CheckBox*, 3> CheckBox{};
  std::array<qv::Label*, 3> etichetta{};
  qv::Button* BitBtn1;  // "OK"

  // Offers the guarantees that hold for `count` numbers and ticks the first of them.
  void prepara(int count);
  void CheckBoxClick(int row);   // a box ticked unticks the other two
  void etichettaClick(int row);  // t1Click, q1Click, c1Click: "Garanzia Terno" ...
  void BitBtn1Click();           // "OK"

 private:
  void spuntaPrima();  // ticks the first guarantee offered
};

// "Quadrivento - MemoranduM": the size of the crossword grid
class TForm56 : public qv::Window {
  Q_OBJECT
 public:
  TForm56();
  qv::ComboBox* ComboBox2;  // "Colonne Orizzontali:", the rows
  qv::ComboBox* ComboBox1;  // "Colonne Verticali:", the columns
  qv::Button* BitBtn1;      // "OK"
  void ComboBox2Change();  // "Colonne Orizzontali:": the columns follow
  void ComboBox1Change();  // "Colonne Verticali:": the rows follow
  void BitBtn1Click();     // "OK"
};

extern TForm52* Form52;
extern TForm56* Form56;
