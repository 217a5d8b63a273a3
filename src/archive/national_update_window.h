#pragma once
// The internet update of the national wheel: the server's national file is fetched,
// checked, and installed in place of the live one when it holds more draws and keeps
// every draw of the live one; the live one is kept as "ruotanazionale2.dat".
#include "archive/update_panel.h"

// "RN Aggiornamento Rapido"
class TForm74 : public qv::UpdatePanelWindow {
  Q_OBJECT
 public:
  TForm74();

  void BitBtn1Click();  // "Aggiorna Estrazioni Ruota Nazionale"
};

extern TForm74* Form74;
