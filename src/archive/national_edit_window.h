#pragma once
// The edit of a draw of the national wheel: the five numbers of the national draw the
// national window showed, corrected and written back to its line of the national file.
#include <array>

#include "archive/archive.h"
#include "platform/widgets.h"

// "RN Modifica Estrazione"
class TForm26 : public qv::Window {
  Q_OBJECT
 public:
  TForm26();
  std::array<qv::EditBox*, 5> rn{};
  qv::Label *tot, *giornoo, *gg, *mm, *aa;
  qv::Label *Label16, *Label17;  // "Modifica Estrazione " and the draw
  qv::Button* BitBtn1;  // "Modifica"
  qv::Button* BitBtn2;  // "Annulla"
  qv::Button* BitBtn3;  // "Indietro"
  qv::Button* BitBtn5;  // "Avanti"
  qv::Button* BitBtn4;  // help

  // The national window's hand-over: the shown national draw's numbers, its number and
  // its date (weekday, day, month, year); the show.
  void apri(const std::array<QString, 5>& numeri, const QString& estrazione, const std::array<QString, 4>& data);

  void BitBtn1Click();  // "Modifica"
  void BitBtn2Click();  // "Annulla"
  void BitBtn3Click();  // "Indietro"
  void BitBtn5Click();  // "Avanti"
  void BitBtn4Click();  // help

 private:
  // Shows again the draw on show, as the file holds it now.
  void mostraSalvata(const QString& number);
  qv::NationalDraw shown_{};  // the numbers handed over, as the file held them then
};

extern TForm26* Form26;
