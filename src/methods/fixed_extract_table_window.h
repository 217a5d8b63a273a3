#pragma once
// The table of the 90 numbers at one position of extraction: each number's delay,
// outings and longest delay over the span of "Estratto Determinato", the numbers
// whose delay beats their longest delay marked, five sorts, the wheel, the position
// and the span end changed from here, and the first ten rows exported.
#include <QProgressBar>
#include <array>

#include "methods/fixed_extract.h"
#include "platform/widgets.h"

struct EsportazioneSistema;

// The caption is set when the table is filled.
class TForm79 : public qv::Window {
  Q_OBJECT
 public:
  TForm79();

  // Row k (1..90): l[k-1] the number, a[k-1] its delay, s[k-1] its outings, m[k-1]
  // its longest delay.
  std::array<qv::Label*, 90> l{};
  std::array<qv::EditBox*, 90> a{}, s{}, m{};
  qv::Button* BitBtn1;   // "Ordina x numeri"
  qv::Button* BitBtn2;   // "Ordina x ritardi"
  qv::Button* BitBtn3;   // "Ordina x Max Rit Stor"
  qv::Button* BitBtn5;   // "Ordina x Probabilita'"
  qv::Button* BitBtn10;  // "Ordina x Sortite"
  qv::Button* BitBtn4;   // "Chiudi"
  qv::ComboBox* ComboBox1;  // the wheel
  qv::ComboBox* ComboBox2;  // the position
  qv::Button* BitBtn13;  // export to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn8;   // export to "Sistemi Ridotti"
  qv::Button* BitBtn7;   // export to the Memorandum
  qv::Button* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;  // "Spostati alla Estrazione Successiva"
  qv::Label *Label113, *Label114;  // the span end (white, over its shadow)
  QProgressBar* ProgressBar1;
  qv::Button* BitBtn6;  // "Stampa Schermata"

  // The computation's hand-over: the table in number order, the position, wheel and
  // span end it was computed for; the caption, the show and the marks.
  void mostra(const qv::PositionTable& table, const QString& posizione, const QString& ruota,
              const QString& fine);

  // The rows from the table; the plain look of the rows; the marks of the rows whose
  // delay is larger than their longest delay.
  void compila();
  void pulisci();
  void segnala();

  void BitBtn1Click();   // "Ordina x numeri"
  void BitBtn2Click();   // "Ordina x ritardi"
  void BitBtn3Click();   // "Ordina x Max Rit Stor"
  void BitBtn5Click();   // "Ordina x Probabilita'"
  void BitBtn10Click();  // "Ordina x Sortite"
  void ComboBox1Change();
  void ComboBox2Change();
  void SpeedButton1Click();  // "Spostati alla Estrazione Successiva"
  void SpeedButton2Click();  // "Spostati alla Estrazione Precedente"
  void BitBtn13Click();  // "Esporta i Primi 10 Numeri in "Crea il Tuo Sistema Ridotto""
  void BitBtn8Click();   // "Esporta i Primi 10 Numeri in "Sistemi Ridotti""
  void BitBtn7Click();   // "Esporta i Primi 10 Numeri in "MemoranduM""
  void BitBtn6Click();   // "Stampa Schermata"

  // The last sort pressed: "numero", "ritardo", "ritardostorico", "probabilita",
  // "sortite", or empty before the first.
  const QString& ordinamentoposizione() const { return ordinamento_; }

 private:
  // What the two system exports hand over.
  EsportazioneSistema esportazioneSistema() const;
  void ordina(qv::PositionSort sort);
  void riapplica();
  // The parent's combo takes the text and its "90 Numeri" runs; on a failure the
  // parent's combo and this window's keep what they held.
  void ricalcola(qv::ComboBox* parentCombo, const QString& text);
  void passo(int delta);
  QStringList primiDieci() const;

  qv::PositionTable table_;
  QString posizione_, ruota_;
  QString ordinamento_;
};

extern TForm79* Form79;
