#pragma once
// The stake dialog of the slips that the method windows print: the stakes of the ambo
// and the terno and the wheel, put on the slip printer before the routine of the
// window that opened it prints its slips. Modeless and always in front.
#include <QString>
#include <functional>

#include "platform/widgets.h"

// The routine that prints the slips of a window, by the tag its opener gives the dialog
// ("form33", "form27", "form35", "form20a", "form20b", "form20ab"): each window
// registers its own when it is created; the routines are cleared with the windows.
void registraStampaSchedine(const QString& chiamante, std::function<void()> routine);

// "Stampa Sistemi - Quadrivento"
class TForm85 : public qv::Window {
  Q_OBJECT
 public:
  TForm85();

  qv::EditBox *Edit1, *Edit2;  // "Puntata per Ambo", "Puntata per Terno"
  qv::ComboBox* ComboBox5;     // the wheel
  qv::Button* BitBtn1;         // "Stampa"
  QString chiamanteschedine;   // whose routine the confirm runs

  // An opener: its window's wheel and the tag of its routine; with `conTerno` the terno
  // box is enabled and the stakes read "0,8" and "0,2". Then the show.
  void apri(const QString& ruota, const QString& chiamante, bool conTerno);

  void Edit1Change();
  void Edit2Change();
  void BitBtn1Click();  // "Stampa"

 protected:
  void FormClose() override;

 private:
  void puntataCambiata(qv::EditBox* edit, const QString& limite);
};

extern TForm85* Form85;
