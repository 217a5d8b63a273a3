#pragma once
// The notepad preview of the astral method: the lines its exports collect, printed on request.
#include "platform/widgets.h"

// "Anteprima Blocco Notes - Metodo Astrale"
class TForm37 : public qv::Window {
  Q_OBJECT
 public:
  TForm37();

  qv::Memo* Memo1;
  qv::Button *BitBtn3, *BitBtn5, *BitBtn1;  // "Pulisci", "Stampa", "Chiudi"

  void BitBtn3Click() { Memo1->clear(); }
  void BitBtn5Click();
  void BitBtn1Click() { close(); }
};

extern TForm37* Form37;
