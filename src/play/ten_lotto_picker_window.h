#pragma once
// The picker of the ten 10eLotto numbers of a slip: its own 90-key pad and ten boxes,
// loaded from the slip printer's 10eLotto boxes when the slip opens it, and handed
// back to them on confirm. Modeless and always in front.
#include <QStringList>
#include <array>

#include "platform/widgets.h"
#include "shared/number_board.h"

// "Quadrivento - 10eLotto"
class TForm34 : public qv::Window {
  Q_OBJECT
 public:
  TForm34();

  std::array<qv::EditBox*, 10> caselle{};  // Edit18, Edit2 .. Edit10
  qv::NumberBoard b;                       // b1..b90
  qv::Label *numeri, *numeri2;             // "Numeri Inseriti:"
  qv::Button *BitBtn1, *BitBtn2;           // "Ricomincia", "OK"

  int numerodiecielotto = 0;  // the key being handled
  int quantidiecielotto = 0;  // how many boxes are filled
  int coloradiecielotto = 0;  // the number coloranumeri marks

  // The slip's "Clicca Qui per Scegliere i Numeri": the picker emptied, the slip's ten
  // 10eLotto numbers into the boxes of the same positions with their keys marked, then
  // the show.
  void apri(const QStringList& numeriSchedina);

  void bClick(int n);     // key n
  void metti();           // `numerodiecielotto` into the first empty box
  void togli();           // `numerodiecielotto` out of its box
  void coloranumeri();    // marks key `coloradiecielotto`
  void BitBtn1Click();    // "Ricomincia"
  void BitBtn2Click();    // "OK"

 private:
  void mostraConto();
};

extern TForm34* Form34;
