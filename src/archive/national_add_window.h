#pragma once
// The national wheel's add window: the five numbers of a national draw, checked and
// appended to the national file as its next line.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets.h"

class QHBoxLayout;

// "RN Aggiungi Estrazione"
class TForm73 : public qv::Window {
  Q_OBJECT
 public:
  TForm73();
  std::array<qv::EditBox*, 5> rn{};
  qv::Button* BitBtn1;  // "Aggiungi"
  qv::Button* BitBtn6;  // "Pulisci"
  qv::Button* BitBtn2;  // "Annulla"
  qv::Button* BitBtn3;  // " Incolla Estrazioni"
  qv::Button* BitBtn4;  // the national row of the results table
  qv::Button* BitBtn5;  // "Funzione Incolla"

  // The show, then the focus on rn1.
  void apri();
  // The paste import's hand-over: the pasted texts into the boxes (a box without a
  // text keeps its own).
  void incolla(const std::vector<std::optional<std::string>>& texts);

  void BitBtn1Click();  // "Aggiungi"
  void BitBtn6Click();  // "Pulisci"
  void BitBtn2Click();  // "Annulla"
  void BitBtn3Click();  // " Incolla Estrazioni"
  void BitBtn4Click();
  void BitBtn5Click();  // "Funzione Incolla"
};

// The row "R. Naz." of the five boxes of a national draw, rn1 .. rn5, made into `boxes`.
QHBoxLayout* rigaNazionale(QWidget* parent, std::array<qv::EditBox*, 5>& boxes);
// The five boxes of a national draw: empty ones refused with `vuote`, then the texts
// checked (five different numbers 1..90, or five zeros) and written back with two
// digits. nullopt after a refusal.
std::optional<std::array<std::uint8_t, 5>> leggiNazionale(const std::array<qv::EditBox*, 5>& boxes,
                                                          const QString& vuote);

extern TForm73* Form73;
