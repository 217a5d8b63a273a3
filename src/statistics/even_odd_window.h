#pragma once
// "Calcola statistiche su pari e dispari": the draws in which a wheel's five extracts
// held a chosen mix of even and odd numbers, over a span, on one wheel or on each of
// the ten: their list, count, delay, frequency and expected next outing. Its draw
// panel mirrors the main viewer and colours the wheels of the shown draw that have
// the chosen mix: even numbers aqua, odd numbers yellow.
#include "shared/panel_window.h"

class QProgressBar;

// "Calcola statistiche su pari e dispari"
class TForm15 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm15();

  qv::ComboBox* ComboBox2;  // the mix, "Calcola il ritardo di un estrazione con numeri"
  qv::ComboBox* ComboBox5;  // the wheel
  qv::ComboBox* ComboBox1;  // span start
  qv::ComboBox* ComboBox4;  // span end
  qv::Button* BitBtn5;      // "Calcola"
  QProgressBar* ProgressBar1;
  qv::Label *dalla, *alla;     // the span of the last scan
  qv::Label *decina, *decina2;  // its mix
  qv::Label* qualeRuota;       // its wheel
  qv::Label* Label4;           // its delay
  qv::Label* volte;            // its count
  qv::ComboBox* ComboBox3;     // its draws; picking one shows it
  qv::Label* freq;             // its frequency
  qv::Label* prossima;         // its expected next outing
  qv::Button* BitBtn7;         // help
  qv::Label* Image6;           // the logo

  void BitBtn5Click();    // "Calcola"
  // Every cell of the panel in the window colour.
  void pulisci();
  // Colours the wheels of the shown draw that have the chosen mix, on the chosen wheels.
  void segnala();
  void ComboBox3Change();  // the list: shows the picked draw
  void BitBtn7Click();     // help
  void Image6Click();      // the logo
};

extern TForm15* Form15;
