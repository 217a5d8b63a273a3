#pragma once
// The entry of three typed numbers for a pyramid.
#include "platform/widgets.h"

// "Quadrivento"
class TForm59 : public qv::Window {
  Q_OBJECT
 public:
  TForm59();

  qv::EditBox *e1, *e2, *e3;
  qv::Button* BitBtn1;  // "OK"

  // "Inserisci Numeri Manualmente": the boxes emptied, the window shown.
  void apri();
  void eChange(int box);  // e1Change .. e3Change: two characters move the focus on
  void BitBtn1Click();    // "OK"

 protected:
  void FormShow() override;
};

extern TForm59* Form59;
