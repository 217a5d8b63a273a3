#pragma once
// "I ritardi dei 90 numeri": the 90 numbers of one wheel (or all) over a span, each
// with its current delay and its longest historic delay, in ranked rows. The main
// window's "Ritardi dei 90 numeri" (and the national wheel's) fill it; the window
// re-sorts its rows four ways, marks the numbers past their record, steps the span
// end, changes the wheel, draws the chart and prints itself.
#include "shared/main_and_national.h"
#include "statistics/ninety_window.h"

// "I ritardi dei 90 numeri"
class TForm2 : public NinetyWindow {
  Q_OBJECT
 public:
  TForm2();

  qv::Button* BitBtn1;  // "Ordina x numeri"
  qv::Button* BitBtn2;  // "Ordina x ritardi"
  qv::Button* BitBtn3;  // "Ordina x Max Rit Stor"
  qv::Button* BitBtn5;  // "Ordina x Probabilita'"
  qv::Button* BitBtn4;  // "Segnala Piu' Probabili", never visible
  qv::Button* BitBtn9;  // "Mostra i Numeri in un Grafico"
  qv::Button* BitBtn7;  // export to the Memorandum

  // Shows the result of a delay computation: keeps the table as this window's own
  // (the shared tables of its wheels take it too), writes the rows and the caption
  // "I 90 numeri <wheel> ordinati per Ritardo", shows the window unless
  // `nonmostrare`, marks the rows, and writes the wheel and the span end.
  // `national`: the rows are the national wheel's; the window is then in national
  // mode (`risultatinazionale` raised, its wheel combo disabled) until the national
  // wheel's window lowers the flag.
  void mostraRitardi(const qv::DelayTable& table, qv::Span span, const QString& wheel, const QString& spanEnd,
                     bool national);

  // The national wheel's delays over national draws first..last, shown in national
  // mode; `spanEnd` is the end as the national wheel's window reads it.
  void ritardiNazionali(int first, int last, const QString& spanEnd);

  // Recomputes the rows for the wheel of ComboBox1 through the main window.
  void cambiacombo();
  // Every row plain.
  void pulisci();

  void BitBtn1Click();  // "Ordina x numeri"
  void BitBtn2Click();  // "Ordina x ritardi"
  void BitBtn3Click();  // "Ordina x Max Rit Stor"
  void BitBtn5Click();  // "Ordina x Probabilita'"
  void BitBtn4Click();  // "Segnala Piu' Probabili"
  void BitBtn9Click();  // "Mostra i Numeri in un Grafico"
  void BitBtn7Click();  // "Esporta i Primi 10 Numeri in "MemoranduM""
  void ComboBox1Change();  // "Cerca i  Ritardi su altre Ruote:"

 private:
  // The table of the last computation on the main or the national wheel; the
  // current mode's is tabelle_[nazionale()].
  qv::DelayTable& tabella() { return tabelle_[nazionale()]; }
  // Shares that table as the tables of its wheels.
  void pubblica(bool national);
  void scriviRighe(bool national);
  void ordina(qv::DelaySort sort, const QString& suffix, const char* word);
  void riapplicaOrdinamento() override;

  qv::MainAndNational<qv::DelayTable> tabelle_;
};

extern TForm2* Form2;
