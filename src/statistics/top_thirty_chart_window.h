#pragma once
// The first thirty entries of the ranking of all wheel-and-number entries as bars,
// each with its value above and its wheel and number below; the end of the span
// of that ranking can be stepped from here.
#include <array>
#include <functional>

#include "platform/widgets.h"
#include "statistics/absolute_rankings.h"

class ChartBar;

// "Form51": its caption is set when it is drawn
class TForm51 : public qv::Window {
  Q_OBJECT
 public:
  TForm51();

  static constexpr int kColumns = 30;
  // Column k (1..30): the value r<k>, the bar p<k> and the wheel and number Label<k>.
  std::array<qv::Label*, kColumns> r{};
  std::array<ChartBar*, kColumns> p{};
  std::array<qv::Label*, kColumns> etichette{};
  qv::Label *Label99, *Label100;  // "I 30 Numeri"
  qv::Label *Label101, *Label102;  // the mode words
  qv::Label *Label113, *Label114;  // the end of the span
  qv::Label *Label31, *Label92;    // legend: a sample value and its meaning
  qv::Label* Label97;              // legend: a sample wheel and number
  qv::Button* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;  // "Spostati alla Estrazione Successiva"
  qv::Button* BitBtn1;       // "Chiudi"

  // Draws places 1 to 30 of the ranking with the mode and key it was ranked by, and
  // shows the window.
  void disegna(const qv::AbsoluteRanking& ranking);

  // The bounds given to every bar at the last drawing.
  int massimobarre() const { return massimo_; }
  int minimobarre() const { return minimo_; }

  void zeroprog();    // every bar's minimum 0
  void impostamax();  // every bar's maximum `massimobarre`
  void impostamin();  // every bar's minimum `minimobarre`

  void SpeedButton2Click();  // "Spostati alla Estrazione Precedente"
  void SpeedButton1Click();  // "Spostati alla Estrazione Successiva"

 private:
  using Figure = std::function<int(const qv::RankedEntry&)>;
  // Bar, value and label of each column from places 1 to 30.
  void riempi(const qv::AbsoluteRanking& ranking, const Figure& bar, const Figure& value);
  void scriviCoppia(qv::Label* a, qv::Label* b, const QString& text);

  int massimo_ = 0, minimo_ = 0;
};

extern TForm51* Form51;
