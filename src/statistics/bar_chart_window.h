#pragma once
// The bar chart of the 90 numbers: the rows of the delay window (current delays)
// or of the frequency window (outings) as 90 bars in the order those rows stand,
// three rows of thirty, with each row's number under its bar and its value above.
// Its step buttons move the span end through the source window and redraw.
#include <array>

#include "platform/widgets.h"
#include "statistics/ninety_numbers.h"

class NinetyWindow;

// A vertical bar filled from the bottom in proportion to its position between its
// minimum and maximum: full at or above the maximum, empty at or below the minimum
// (so an empty range shows an empty bar, never a busy one).
class ChartBar : public QWidget {
  Q_OBJECT
 public:
  ChartBar(const QString& name, QWidget* parent);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int value() const { return value_; }
  void setMinimum(int minimum);
  void setMaximum(int maximum);
  void setValue(int value);
  // The filled share of the bar, 0 to 1.
  double fraction() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int minimum_ = 0, maximum_ = 100, value_ = 0;
};

// "Form50": its caption is the source window's when it is drawn
class TForm50 : public qv::Window {
  Q_OBJECT
 public:
  TForm50();

  // Column k (1..90): the bar p<k>, its value label r<k> and its number label Label<k>.
  std::array<ChartBar*, qv::kNumbers> p{};
  std::array<qv::Label*, qv::kNumbers> r{};
  std::array<qv::Label*, qv::kNumbers> numeri{};
  qv::Label *Label99, *Label100;    // title
  qv::Label *Label101, *Label102;   // the source window's wheel
  qv::Label *Label113, *Label114;   // the span end
  qv::Label *Label91, *Label92;     // legend: a sample value and its meaning
  qv::Label* Label97;               // legend: a sample number
  qv::Button* SpeedButton2;         // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;         // "Spostati alla Estrazione Successiva"

  // Draws the rows of `source` (the delay or the frequency window, whose tables it
  // has just ranked for the scale) with bars from `minimum` to `maximum`, takes its
  // span end, wheel and caption, raises `sharedFlags.nonmostrare` and shows the chart. A value
  // box that holds no whole number ends it with the conversion error.
  void apri(NinetyWindow& source, int maximum, int minimum, const QString& title, const QString& legend);

  // Every bar's minimum becomes 0 (before a new maximum is given).
  void zeroprog();
  // Every bar's maximum becomes `massimografico`, its minimum `minimografico` (`statisticsState`).
  void impostamax();
  void impostamin();
  // Column k from row k of the source window: the bar's position from the value
  // box, the number label, the value label from the value box's text.
  void riempiprog(const NinetyWindow& source);
  void riempilabel(const NinetyWindow& source);
  void riempirit(const NinetyWindow& source);

  void SpeedButton1Click();  // "Spostati alla Estrazione Successiva"
  void SpeedButton2Click();  // "Spostati alla Estrazione Precedente"

 protected:
  void FormClose() override;

 private:
  // Presses the source window's step (back or forward), then its chart button.
  void passo(bool forward);
};

extern TForm50* Form50;
