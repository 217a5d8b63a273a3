#pragma once
// The seven cabalistic methods: five or nine numbers taken from fixed cells of the shown
// draw, on all wheels or added to a chosen wheel's first extract; their marking in the
// draws that follow, their back-test over a span, their prints, and their export to the
// Memorandum, "Crea il Tuo Sistema Ridotto" and "Sistemi Ridotti".
#include "methods/grid_method_window.h"

// "I Metodi Cabalistici di Quadrivento"
class TForm39 : public GridMethodWindow {
 public:
  TForm39();

  std::array<qv::Button*, 7> metodi{};  // button1, BitBtn5, BitBtn6, BitBtn8, BitBtn9, BitBtn10, BitBtn11
  qv::ComboBox* ComboBox1;               // the wheel, "Esegui il calcolo basandoti"
  qv::ComboBox *ComboBox2, *ComboBox3;   // span of the back-test
  qv::Button *SpeedButton2, *SpeedButton3;  // prints: the numbers, the back-test results
  qv::Button *BitBtn13, *BitBtn14, *BitBtn15;  // exports: build-your-own, reduced systems, Memorandum
  qv::Button *BitBtn7, *SpeedButton4, *SpeedButton5;  // help
  int numericalcolati = 0;

  void metodoClick(int m);  // button1Click, BitBtn5Click .. BitBtn11Click (m = 0..6)
  void BitBtn12Click();     // "Controlla l'Andamento di Tutti i Metodi Cabalistici"
  void SpeedButton2Click(); // "Stampa i Numeri del Metodo"
  void SpeedButton3Click(); // "Stampa i Risultati"
  void BitBtn13Click();     // export to "Crea il Tuo Sistema Ridotto"
  void BitBtn14Click();     // export to "Sistemi Ridotti"
  void BitBtn15Click();     // export to the Memorandum
  void BitBtn7Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
};

extern TForm39* Form39;
