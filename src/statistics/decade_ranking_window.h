#pragma once
// The ten best of the 90 decade-and-wheel pairs by delay, outings or frequency, filled
// by the main window's "Calcola le Decine che Hanno Maggiore" or by the decade window's
// "Calcola i Migliori"; its combos and span steps run the source that filled it again.
// It prints its rows and sends the decade of the chosen pair on, with the pair's wheel.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/widgets.h"
#include "shared/receivers.h"
#include "statistics/decade_table.h"
#include "statistics/decades.h"
#include "statistics/gauge.h"

// A run of the ten best pairs as its source hands it over.
struct RichiestaCoppie {
  qv::Span span;
  int threshold = 2;             // the class, 2 (ambo) .. 5 (cinquina)
  qv::PairDelayRule rule = qv::PairDelayRule::EveryDraw;
  QString ordine, classe;  // the texts of the order and class combos; an order that is none of the items ranks nothing
  QString fine;            // the span end as the source's combo shows it
  bool principale = false; // the main window's run (`sorgentedecine` "super")
};

// "Form30"
// The rows (`ris` the pair captions) and the export panel's controls are its own; Edit1
// holds the wheel code of the chosen pair.
class TForm30 : public qv::Window, public qv::DecadeRows<qv::Gauge, 10>, public qv::DecadeExports {
  Q_OBJECT
 public:
  TForm30();

  qv::Label *Label10, *Label16;  // heading of the bars
  qv::Label *Label12, *Label18;  // heading of the values
  qv::ComboBox* ComboBox10;      // order
  qv::ComboBox* ComboBox9;       // class
  qv::Button* SpeedButton2;      // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;      // "Spostati alla Estrazione Successiva"
  qv::Label *Label113, *Label114;  // the span end
  qv::Button* BitBtn16;  // "Stampa"
  qv::Button* BitBtn1;   // "Chiudi"

  // Entry method of the runs: the 90 pairs over the span, ranked, the first ten shown.
  void calcolaCoppie(const RichiestaCoppie& richiesta);
  // The ten bars back to 0 on 0..10000.
  void zeroprog();
  // `ruotadecina`: the wheel of the pair that the export captions name.
  void trovaruota();
  // The window shows the main window's run.
  bool principale() const;

  void CheckBoxClick(int row);  // CheckBox1Click .. CheckBox10Click
  void ComboBox10Change();
  void ComboBox9Change();
  void SpeedButton2Click();
  void SpeedButton1Click();
  void BitBtn13Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn16Click();

 protected:
  void FormClose() override;

 private:
  void passo(int delta);
  // The decade of the export captions; refused with a message when there is none.
  std::optional<int> decinaEsportata();
  // What the exports to the system windows send; none without a decade.
  std::optional<EsportazioneSistema> esportazione();
  QString titolo() const;
};

extern TForm30* Form30;
