#pragma once
// "Aggiungi Estrazione": the user types a new draw (five numbers for each of the
// ten wheels, its weekday and date) and appends it to the archive; the numbers can
// also come from a pasted results page.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "archive/draw_entry.h"
#include "platform/widgets.h"

// "Aggiungi Estrazione"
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

  // What the main window's writer reads and does (`scrivi`, `pulisciTabelloneInserimento`):
  // the typed numbers and date, the emptying of the 53 boxes (the weekday keeps its
  // text), and the focus back on the first box for one more draw, with the calendar's
  // date written in when the calendar dates it.
  qv::DrawTexts numeriDigitati() const;
  qv::Checked<qv::DateRow> dataDigitata() const;
  void svuota();
  void ricomincia();
  // The paste import's hand-over: the pasted texts into the number boxes (a box
  // without a text keeps its own).
  void incolla(const std::vector<std::optional<std::string>>& texts);

  void BitBtn1Click();  // "Aggiungi"
  void BitBtn2Click();  // "Annulla"
  void BitBtn3Click();  // " Incolla Estrazioni"
  void BitBtn4Click();  // the picture button beside it: a pasted results page
  void BitBtn5Click();  // "Funzione Incolla"
  void BitBtn6Click();  // "Pulisci": empties the 50 number boxes
  void BitBtn7Click();  // "Link x Copiare"
  void ImportaEstrazione1Click();  // menu "Aggiornamento Automatico"
  // Marks wheel w (1..10) as the one being typed: its name red, the others blue.
  void entra(int w);

 protected:
  void FormShow() override;

 private:
  // The next draw takes the built-in calendar's date when it is up to draw 6731: the
  // date boxes are given that date, once the archive was read whole.
  void writeCalendarDate();
};

extern TForm7* Form7;
