#pragma once
// "Aggiornamento Estrazioni": brings the draws file and the date list up to date
// from the update host, replacing them only by a sound, longer archive.
#include "platform/widgets.h"

class QProgressBar;

// "Aggiornamento Estrazioni"
class TForm70 : public qv::Window {
  Q_OBJECT
 public:
  TForm70();

  qv::Label *StaticText16, *Image6, *Label1;
  QProgressBar* ProgressBar1;
  qv::Button *BitBtn1, *Button1;
  qv::Label* StatusBar1;  // one panel: "Connesso", "Terminato", or "Non sei" and "Connesso"

  void BitBtn1Click();  // "Aggiorna Estrazioni"
  void Image6Click();   // the logo: the product's web site

 private:
  // Downloads one file of the update host into `target`, showing the transfer.
  void scarica(const QString& path, const QString& target);
};

extern TForm70* Form70;
