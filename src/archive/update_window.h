#pragma once
// "Aggiornamento Estrazioni": brings the draws file and the date list up to date
// from the update host, replacing them only by a sound, longer archive.
#include "archive/update_panel.h"

// "Aggiornamento Estrazioni"
class TForm70 : public qv::UpdatePanelWindow {
  Q_OBJECT
 public:
  TForm70();

  qv::Button* Button1;

  void BitBtn1Click();  // "Aggiorna Estrazioni"

 private:
  // Downloads one file of the update host into `target`, showing the transfer.
  void scarica(const QString& path, const QString& target);
};

extern TForm70* Form70;
