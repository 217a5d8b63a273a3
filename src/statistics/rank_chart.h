#pragma once
// A bar chart of ranked values (the ten best companions, the ten most frequent distances):
// each bar has its value, the label under it and its colour. The value axis takes whole
// steps. Each value is written above its bar, or inside the bar's top where the plot leaves
// no room above it, in a colour that stands out from what lies behind it; it is also the
// bar's tooltip.
#include <QChartView>
#include <QColor>
#include <vector>

class QBarCategoryAxis;
class QBarSet;
class QGraphicsTextItem;
class QStackedBarSeries;
class QValueAxis;

// Colours of the ranks' bars (and of the companion windows' result boxes).
inline const QColor kCompanionGreen(0x00, 0x80, 0x00);
inline const QColor kCompanionBlue(0x00, 0x00, 0xFF);
inline const QColor kCompanionRed(0xFF, 0x00, 0x00);

class RankChart : public QChartView {
  Q_OBJECT
 public:
  struct Bar {
    int value = 0;
    QString label;
    QColor colour;
    bool operator==(const Bar&) const = default;
  };
  // At least wide enough for ten bars whose values have four digits.
  RankChart(const QString& name, QWidget* parent, const QString& title);
  // Empties the series and draws these bars, left to right.
  void setBars(const std::vector<Bar>& bars);
  const std::vector<Bar>& bars() const { return bars_; }
  QString title() const;
  QStackedBarSeries* series() const { return series_; }

 private:
  // The set of the bars of one colour, made at its first use and kept.
  QBarSet* setOf(const QColor& colour);
  // Puts each value over its bar as the plot stands now.
  void placeValues();

  std::vector<Bar> bars_;
  QStackedBarSeries* series_;
  QBarCategoryAxis* labels_;
  QValueAxis* values_;
  std::vector<QBarSet*> sets_;
  std::vector<QGraphicsTextItem*> valueTexts_;  // one per bar, left to right
};
