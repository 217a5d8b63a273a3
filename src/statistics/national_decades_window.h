#pragma once
// The nine decades of the national wheel ranked by delay, outings or frequency for a
// result class over the national span, each with its value, a bar and its longest
// delay; the measure, the class and the span end changed from here; the ranking
// printed and the ten numbers of a chosen decade exported.
#include <QProgressBar>
#include <array>

#include "platform/widgets.h"
#include "statistics/decade_table.h"
#include "statistics/national_analysis.h"

struct EsportazioneSistema;

// "Form76"; each run gives it its caption.
// The rows and the export panel's controls are its own; Edit1 holds the decade being
// exported.
class TForm76 : public qv::Window, public qv::DecadeRows<QProgressBar, 9>, public qv::DecadeExports {
 public:
  TForm76();

  qv::Label *Label10, *Label16;    // heading of the bars, "GRAFICA RITARDO"
  qv::Label *Label12, *Label18;    // heading of the values, "RITARDO"
  qv::ComboBox* ComboBox10;        // the measure
  qv::ComboBox* ComboBox9;         // the class
  qv::Button* SpeedButton2;        // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;        // "Spostati alla Estrazione Successiva"
  qv::Label *Label113, *Label114;  // the span end of the run
  qv::Button* BitBtn16;  // "Stampa"
  qv::Button* BitBtn1;   // "Chiudi"

  // A run's hand-over: the ranked decades, the measure and class texts as chosen, the
  // span end as used and the national draw on show. Writes the rows, chooses row 1,
  // sets the captions and shows the window (to the front when already shown).
  void mostra(const std::array<qv::DecadeFigures, 9>& rows, qv::DecadeMeasure measure, const QString& misura,
              const QString& classe, const QString& fine, const QString& estrazione);
  // The nine bars back to 0 on 0..10000.
  void zeroprog();

  void CheckBoxClick(int row);  // CheckBox1Click .. CheckBox9Click
  void ComboBox10Change();
  void ComboBox9Change();
  void SpeedButton2Click();  // "Spostati alla Estrazione Precedente"
  void SpeedButton1Click();  // "Spostati alla Estrazione Successiva"
  void BitBtn13Click();  // "Esporta i Numeri della Decina .. a "Crea il Tuo Sistema Ridotto""
  void BitBtn2Click();   // ".. a "Sistemi Ridotti""
  void BitBtn3Click();   // ".. a "MemoranduM""
  void BitBtn16Click();  // "Stampa"

 private:
  // Runs the national decades again with the text of `own` in its twin `national`;
  // when the run fails `own` gets `kept` back.
  void rilancia(qv::ComboBox* own, qv::ComboBox* national, const QString& kept);
  void passo(int delta);
  // The decade that the export captions name (the label in `Edit1`).
  int decinaEsportata();
  EsportazioneSistema esportazione();

  QString misura_, classe_;  // the texts of the last run
  QString estrazione_;       // the national draw on show at the last run
  int decina_ = 1;           // the decade the export captions name
};

extern TForm76* Form76;
