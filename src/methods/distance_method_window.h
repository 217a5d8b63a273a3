#pragma once
// The distance method: over a span, the distances from the first extract of each draw
// to the five extracts of the next on one wheel; the three most frequent, added to the
// first extract of the shown draw, are the forecast. The distances are listed and the
// ten most frequent charted.
#include <array>

#include "methods/companion_method_window.h"
#include "statistics/rank_chart.h"

// "Metodo delle Distanze"
class TForm33 : public qv::CompanionMethodWindow {
  Q_OBJECT
 public:
  TForm33();

  qv::ComboBox* ComboBox1;     // every distance, most frequent first
  qv::Label *distanza, *quante;  // the distance picked and its count
  RankChart* Chart1;           // "Grafico Distanze"
  QStackedBarSeries* Series1;  // "Distanze": ranks 1-4 red, 5-7 blue, 8-10 green
  qv::Button* BitBtn7;         // help
  qv::Button *SpeedButton1, *SpeedButton2, *BitBtn6;  // prints and export (the design's buttons)

  void button1Click();  // "Cerca"
  void ComboBox1Change();
  void BitBtn7Click();
  void SpeedButton1Click() { stampaMetodo(); }
  void SpeedButton2Click() { stampaSistemaCarta(); }
  void BitBtn6Click() { esportaMemorandum(); }
  void Image6Click() { apriSito(); }

  // The distances of the last search's chart, in rank order: label and count.
  std::vector<std::pair<QString, int>> barre() const;

 protected:
  QString provenienza() const override;

 private:
  std::array<int, 181> conteggi_{};  // the count of each distance -90..90 for the pick
};

extern TForm33* Form33;
