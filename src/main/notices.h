#pragma once
// The notices at start: the terms of use ("Regole di Utilizzo"), and whether the hint
// on picking numbers may be shown.
#include "platform/widgets.h"
#include "shared/hint_window.h"

// Reads the two notice values at every show of the main window: shows the terms
// window when asked, and sets whether the hint may be shown.
void mostraAvvisi();

// "Quadrivento Regole di Utilizzo"
class TForm36 : public qv::Window {
  Q_OBJECT
 public:
  TForm36();
  qv::Button* BitBtn1;  // "Accetto"
  qv::Button* BitBtn2;  // "Non Accetto"
  qv::CheckBox* CheckBox1;
  qv::Memo* Memo1;
  void BitBtn1Click();  // "Accetto"
  void BitBtn2Click();  // "Non Accetto"

 protected:
  void FormShow() override;
};
extern TForm36* Form36;
