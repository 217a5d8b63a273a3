// The bar chart of the companion windows: each bar stands in the set of its colour, and
// the value axis takes whole steps, also when a run follows one of a very different size.
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "statistics/companion_widgets.h"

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
