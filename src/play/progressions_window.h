#pragma once
// "Calcolo delle Progressioni di Gioco": a bet played draw after draw, its stake raised
// whenever the win at that draw would not beat what was spent by the chosen minimum
// profit; the plan is a coloured report that can be printed.
#include <QRadioButton>
#include <QTextEdit>

#include "platform/widgets.h"
#include "play/progression.h"

// "Calcolo delle Progressioni di Gioco - Quadrivento"
class TForm81 : public qv::Window {
  Q_OBJECT
 public:
  TForm81();

  qv::ComboBox* edit2;  // "Quanti Numeri Vuoi Giocare?"
  QRadioButton *RadioButton1, *RadioButton2;  // "Su Ruota Singola", "Su Tutte le Ruote"
  // "Estratto Det.", "Ambata", "Ambo", "Terno", "Quaterna", "Cinquina"
  QRadioButton *RadioButton8, *RadioButton7, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
  qv::EditBox* Edit3;      // the first stake
  qv::ComboBox* ComboBox1;  // "Importo Massimo da Spendere?"
  qv::ComboBox* ComboBox2;  // "Estrazioni di Gioco?"
  QRadioButton *RadioButton9, *RadioButton10;  // minimum profit in % or in euro
  qv::ComboBox *ComboBox3, *ComboBox4;
  qv::Label *Label18, *Label25;  // "%", "€"
  qv::EditBox *Edit1, *Edit16;   // hidden: the calculator's total stake and net gain
  QTextEdit* RichEdit1;          // the plan
  qv::Button *SpeedButton3, *BitBtn7, *SpeedButton1, *BitBtn1;  // "Stampa Progressioni", help, help, "Calcola Progressioni"
  qv::Label* Image2;             // "Cosa Sono le Progressioni?"

  void BitBtn1Click();  // "Calcola Progressioni"
  void RadioButton9Click();
  void RadioButton10Click();
  void Label18Click();
  void Label25Click();
  void RadioButton7Click();
  void RichEdit1Change();
  void SpeedButton3Click();  // "Stampa Progressioni"
  void BitBtn7Click();
  void Image2Click();
  void SpeedButton1Click();

 private:
  qv::PrizeClass sorte() const;
  void chiusura();
  void scriviRiga(const qv::ProgressionRow& row, bool percent);
  void puntaCalcolatrice(const qv::Progression& plan);
};

extern TForm81* Form81;
