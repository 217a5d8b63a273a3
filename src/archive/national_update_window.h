#pragma once
// The internet update of the national wheel: the server's national file is fetched,
// checked, and installed in place of the live one when it holds more draws.
#include <QProgressBar>

#include "platform/widgets.h"

// "RN Aggiornamento Rapido"
class TForm74 : public qv::Window {
  Q_OBJECT
 public:
  TForm74();
  qv::Label* StaticText16;  // "Aggiornamento Estrazioni"
  qv::Label* Image6;        // the logo
  QProgressBar* ProgressBar1;
  qv::Label* Label1;
  qv::Button* BitBtn1;      // "Aggiorna Estrazioni Ruota Nazionale"
  qv::Label* StatusBar1;

  void BitBtn1Click();  // "Aggiorna Estrazioni Ruota Nazionale"
  void Image6Click();
};

extern TForm74* Form74;
