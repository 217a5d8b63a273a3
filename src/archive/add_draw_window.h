#pragma once
// "Aggiungi Estrazione": the user types a new draw (five numbers for each of the
// ten wheels, its weekday and date) and appends it to the archive; the numbers can
// also come from a pasted results page.
#include <array>

#include "platform/widgets.h"

class QAction;

class TForm7 : public qv::Window {
  Q_OBJECT
 public:
  TForm7();

  std::array<qv::Label*, 10> Panel{};      // Panel2 .. Panel11, the wheel names Bari .. Venezia
  std::array<qv::EditBox*, 50> Edit{};     // Edit1 .. Edit50: box k holds archive position k
  qv::ComboBox* ComboBox1;                 // weekday
  qv::EditBox *Edit51, *Edit52, *Edit53;   // day, month, year
  qv::Button *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7;
  QAction *Pulisci1, *Chiudi1, *ImportaEstrazione1;

  void BitBtn1Click();  // "Aggiungi"
  void BitBtn6Click();  // "Pulisci": empties the 50 number boxes
  // Marks wheel w (1..10) as the one being typed: its name red, the others blue.
  void entra(int w);
};

extern TForm7* Form7;
