// The bar chart of the companion windows and of the distances: each bar stands in the set
// of its colour, the value axis takes whole steps, also when a run follows one of a very
// different size, and every value reads whole, apart from the others, over its bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsTextItem>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <cmath>

#include "statistics/rank_chart.h"
#include "support/painted.h"

namespace {

QValueAxis* valueAxis(RankChart& chart) {
  return qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
}

// The value of every bar in the set of `colour`, 0 where a bar has another colour.
QList<qreal> setValues(RankChart& chart, const QColor& colour) {
  auto* series = qobject_cast<QStackedBarSeries*>(chart.chart()->series().value(0));
  for (QBarSet* set : series->barSets())
    if (set->color() == colour) {
      QList<qreal> values;
      for (int i = 0; i < set->count(); ++i) values << set->at(i);
      return values;
    }
  return {};
}

}  // namespace

TEST(RankChart, BarsGoInTheSetOfTheirColourAndTheAxisTakesWholeSteps) {
  RankChart chart("Chart2", nullptr, "I Numeri con maggiore frequenza");
  const QColor red(kCompanionRed), blue(kCompanionBlue);
  chart.setBars({{1480, "33", red}, {1200, "7", red}, {600, "45", blue}});
  EXPECT_EQ(setValues(chart, red), (QList<qreal>{1480, 1200, 0}));
  EXPECT_EQ(setValues(chart, blue), (QList<qreal>{0, 0, 600}));
  auto* labels = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
  EXPECT_EQ(labels->categories(), (QStringList{"33", "7", "45"}));

  struct Case {
    int top;
    qreal max, step;
  };
  // Up, down and up again: each run shows about five steps of 1, 2 or 5 times a power of ten.
  for (const Case c : {Case{7, 8, 2}, Case{1480, 1500, 500}, Case{3, 3, 1}, Case{23, 25, 5}, Case{0, 1, 1}}) {
    chart.setBars({{c.top, "1", red}});
    EXPECT_EQ(valueAxis(chart)->max(), c.max) << c.top;
    EXPECT_EQ(valueAxis(chart)->tickInterval(), c.step) << c.top;
    EXPECT_EQ(valueAxis(chart)->min(), 0);
  }
  chart.setBars({});
  EXPECT_TRUE(labels->categories().isEmpty());
  EXPECT_TRUE(setValues(chart, red).isEmpty());
}

TEST(RankChart, EveryValueStandsWholeApartAndReadableOverItsBar) {
  RankChart chart("Chart2", nullptr, "I Numeri con maggiore frequenza");
  chart.resize(chart.minimumSize());
  chart.show();
  // Four-digit values at the top of the axis in every colour, short bars and an empty one.
  const QColor red(kCompanionRed), blue(kCompanionBlue), green(kCompanionGreen);
  const std::vector<RankChart::Bar> bars = {{9999, "90", red},  {9999, "-89", red}, {9990, "88", red},
                                            {9999, "87", blue}, {5000, "86", blue}, {120, "85", blue},
                                            {9998, "84", green}, {1000, "83", green}, {20, "82", green},
                                            {0, "81", green}};
  std::vector<RankChart::Bar> before = bars;  // a run before this one, lower everywhere
  for (RankChart::Bar& bar : before) bar.value /= 2;
  chart.setBars(before);
  QApplication::processEvents();
  chart.setBars(bars);
  QApplication::processEvents();
  const QImage image = chart.viewport()->grab().toImage();

  // Every text is whole (the axis counts in whole steps) and none touches another.
  std::vector<const QGraphicsTextItem*> texts;
  for (const QGraphicsItem* item : chart.scene()->items())
    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        text && text->isVisible() && !text->toPlainText().isEmpty())
      texts.push_back(text);
  for (const QGraphicsTextItem* text : texts) {
    const QString shown = text->toPlainText();
    if (shown == chart.title()) continue;
    bool whole = false;
    shown.toInt(&whole);
    EXPECT_TRUE(whole) << shown.toStdString();
    for (const QGraphicsTextItem* other : texts)
      if (other != text)
        EXPECT_FALSE(text->sceneBoundingRect().intersects(other->sceneBoundingRect()))
            << shown.toStdString() << " and " << other->toPlainText().toStdString();
  }

  // Each bar's value once, centred over its bar, above its top or inside it, standing out
  // from all that lies around it.
  for (size_t i = 0; i < bars.size(); ++i) {
    const QPointF top = chart.chart()->mapToPosition(QPointF(i, bars[i].value), chart.series());
    std::vector<const QGraphicsTextItem*> values;
    for (const QGraphicsTextItem* text : texts)
      if (text->toPlainText() == QString::number(bars[i].value) &&
          std::abs(text->sceneBoundingRect().center().x() - top.x()) < 1)
        values.push_back(text);
    ASSERT_EQ(values.size(), 1u) << i;
    const QRectF shown = values[0]->sceneBoundingRect();
    EXPECT_TRUE(shown.bottom() < top.y() || shown.top() > top.y()) << i;
    EXPECT_TRUE(chart.chart()->plotArea().contains(shown)) << i;
    const QRect place = chart.mapFromScene(values[0]->sceneBoundingRect()).boundingRect();
    EXPECT_GE(qvtest::around(image, place, values[0]->defaultTextColor()), 3) << i;
    EXPECT_GE(qvtest::strongest(image, place, image.pixelColor(place.topLeft() - QPoint(2, 2))), 3)
        << "the value is painted: " << i;
  }
}
