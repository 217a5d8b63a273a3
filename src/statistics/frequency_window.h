#pragma once
// "La frequenza dei 90 numeri": the 90 numbers of one wheel (or all) over a span,
// each with its outings and its frequency (draws of the span per outing), in rows
// ranked by outings. The main window's "Frequenze dei 90 numeri" (and the national
// wheel's) fill it; the window re-sorts its rows, steps the span end, changes the
// wheel, draws the chart and prints itself.
#include "shared/main_and_national.h"
#include "statistics/ninety_window.h"

// "La frequenza dei 90 numeri"
class TForm3 : public NinetyWindow {
  Q_OBJECT
 public:
  TForm3();

  qv::Button* BitBtn1;  // "Ordina x numeri"
  qv::Button* BitBtn2;  // "Ordina x Sortite"
  qv::Button* Button1;  // fills the frequency column, never visible
  qv::Button* BitBtn4;  // "Mostra i Numeri in un Grafico"
  qv::Button* BitBtn3;  // export to the Memorandum

  // Shows the result of a frequency computation: keeps the table and its span as
  // this window's own (the shared tables of its wheels take them too), writes the
  // rows, the caption "Le Frequenze dei 90 numeri <wheel>" and the frequencies,
  // the wheel and the span end, and shows the window unless `nonmostrare`.
  // `national`: the rows are the national wheel's; the window is then in national
  // mode (`risultatinazionale` raised, its wheel combo disabled) until the national
  // wheel's window lowers the flag.
  void mostraSortite(const qv::OutingsTable& table, qv::Span span, const QString& wheel, const QString& spanEnd,
                     bool national);

  // The national wheel's outings over national draws first..last, shown in national
  // mode; `spanEnd` is the end as the national wheel's window reads it.
  void sortiteNazionali(int first, int last, const QString& spanEnd);

  // Recomputes the rows for the wheel of ComboBox1 through the main window.
  void cambiacombo();

  void BitBtn1Click();  // "Ordina x numeri"
  void BitBtn2Click();  // "Ordina x Sortite"
  void Button1Click();  // "Button1": the frequency column
  void BitBtn4Click();  // "Mostra i Numeri in un Grafico"
  void BitBtn3Click();  // "Esporta i Primi 10 Numeri in "MemoranduM""
  void ComboBox1Change();  // "Cerca le Frequenze su altre Ruote:"

 private:
  struct Calcolo {
    qv::OutingsTable table;
    qv::Span span;
  };
  // The last computation on the main or the national wheel; the current mode's is
  // calcoli_[nazionale()].
  Calcolo& calcolo() { return calcoli_[nazionale()]; }
  // Shares that table as the tables of its wheels.
  void pubblica(bool national);
  void scriviRighe(bool national);
  void riapplicaOrdinamento() override;

  qv::MainAndNational<Calcolo> calcoli_;
};

extern TForm3* Form3;
