// The bar chart of the 90 numbers, opened and stepped from both result windows.
#include <gtest/gtest.h>

#include <algorithm>

#include "shared/state.h"
#include "statistics/ninety_windows.h"
#include "statistics/statistics_state.h"

namespace {

constexpr int kDraws = 60;

long longestKey(const qvref::Row& r) { return r.second; }

class BarChart : public qvtest::NinetyWindows {
 protected:
  void SetUp() override { start(qvref::randomDraws(kDraws, 13)); }
  // Every column of the chart against the rows of its source window.
  void checkColumns(const std::vector<qvref::Row>& rows, int maximum, int minimum) {
    for (int k = 0; k < 90; ++k) {
      const ChartBar* bar = Form50->p[k];
      EXPECT_EQ(bar->value(), rows[k].value) << k;
      EXPECT_EQ(bar->maximum(), maximum);
      EXPECT_EQ(bar->minimum(), minimum);
      EXPECT_EQ(Form50->numeri[k]->text(), QString::number(rows[k].number));
      EXPECT_EQ(Form50->r[k]->text(), QString::number(rows[k].value));
    }
    EXPECT_EQ(Form50->Label91->text(), Form50->r[0]->text());
    EXPECT_EQ(Form50->Label97->text(), Form50->numeri[0]->text());
  }
};

}  // namespace

TEST_F(BarChart, DrawsTheDelayRowsInTheOrderTheyAreShown) {
  delays("Su Bari");
  Form2->BitBtn1->click();
  const auto rows = delayRows();
  Form2->BitBtn9->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_TRUE(Form50->isVisible());
  EXPECT_EQ(statisticsState.modografico, "rit");
  EXPECT_EQ(sharedFlags.nonmostrare, 1);
  int longest = 0;
  for (const auto& row : rows) longest = std::max(longest, row.second);
  EXPECT_EQ(statisticsState.massimografico, longest);
  checkColumns(rows, longest, 0);
  for (int k = 0; k < 90; ++k) {
    const double share = Form50->p[k]->fraction();
    if (rows[k].value >= longest) EXPECT_EQ(share, 1.0) << "a delay past every record fills its bar";
    if (rows[k].value == 0) EXPECT_EQ(share, 0.0);
  }
  EXPECT_EQ(Form50->windowTitle(), "I 90 numeri Su Bari ordinati per Numero");
  EXPECT_EQ(Form50->Label99->text(), "Ritardo dei 90 Numeri");
  EXPECT_EQ(Form50->Label100->text(), "Ritardo dei 90 Numeri");
  EXPECT_EQ(Form50->Label92->text(), "= Ritardo");
  EXPECT_EQ(Form50->Label101->text(), "Su Bari");
  EXPECT_EQ(Form50->Label102->text(), "Su Bari");
  EXPECT_EQ(Form50->Label113->text(), "60");
  EXPECT_EQ(Form50->Label114->text(), "60");

  // The chart ranked the window's tables by longest delay without rewriting the
  // rows; the next sort starts from that order.
  EXPECT_EQ(delayRows(), rows);
  Form2->BitBtn2->click();
  std::vector<qvref::Row> expected = rows;
  qvref::exchangeSort<qvref::Row>(expected, longestKey, true);
  qvref::exchangeSort<qvref::Row>(expected, [](const qvref::Row& r) -> long { return r.value; }, true);
  EXPECT_EQ(delayRows(), expected);
}

TEST_F(BarChart, FrequencyModeScalesFromTheFewestOutingsLessOne) {
  frequencies("Su Tutte le Ruote");
  const auto rows = outingRows();
  Form3->BitBtn4->click();
  EXPECT_EQ(statisticsState.modografico, "fre");
  checkColumns(rows, rows.front().value, rows.back().value - 1);
  EXPECT_EQ(Form50->Label99->text(), "Frequenza dei 90 Numeri");
  EXPECT_EQ(Form50->Label92->text(), "= Sortite");
  EXPECT_EQ(Form50->windowTitle(), "Le Frequenze dei 90 numeri Su Tutte le Ruote");
  for (int k = 0; k < 90; ++k)
    if (rows[k].value == rows.back().value) EXPECT_GT(Form50->p[k]->fraction(), 0.0) << "the fewest show a sliver";
}

TEST_F(BarChart, AnEmptySpanShowsEmptyBars) {
  delays("Su Roma", "5", "4");
  Form2->BitBtn9->click();
  for (const ChartBar* bar : Form50->p) {
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->fraction(), 0.0);
  }
}

TEST_F(BarChart, StepsDriveTheSourceWindowEvenWhenItIsClosed) {
  delays("Su Firenze");
  Form2->BitBtn9->click();
  Form2->close();
  Form50->SpeedButton2->click();
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->Label113->text(), "59");
  EXPECT_EQ(Form50->Label113->text(), "59");
  checkColumns(delayRows(), statisticsState.massimografico, 0);
  EXPECT_EQ(delayRows(), qvref::delays(draws, 3, 1, 59));
  Form50->SpeedButton1->click();
  EXPECT_EQ(Form50->Label113->text(), "60");
  Form50->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});

  // Opened from the frequency window, the same chart steps that window.
  frequencies("Su Bari");
  EXPECT_FALSE(Form3->isVisible()) << "the chart is open: results are refreshed quietly";
  Form3->BitBtn4->click();
  Form50->SpeedButton2->click();
  EXPECT_EQ(Form3->Label113->text(), "59");
  EXPECT_EQ(Form2->Label113->text(), "60");
  EXPECT_EQ(outingRows(), qvref::outings(draws, 1, 1, 59));
  checkColumns(outingRows(), outingRows().front().value, outingRows().back().value - 1);
}

TEST_F(BarChart, ClosingTheChartLowersTheQuietFlag) {
  delays("Su Bari");
  Form2->BitBtn9->click();
  Form2->hide();
  Form50->close();
  EXPECT_EQ(sharedFlags.nonmostrare, 0);
  for (const ChartBar* bar : Form50->p) EXPECT_EQ(bar->minimum(), 0);
  Form1->BitBtn5->click();
  EXPECT_TRUE(Form2->isVisible());
}

TEST_F(BarChart, AValueThatIsNoNumberStopsTheOpening) {
  delays("Su Bari");
  Form2->valori[5]->setText("x");
  Form2->BitBtn9->click();
  EXPECT_EQ(platform.errors, QStringList{"'x' is not a valid integer value"});
  EXPECT_EQ(sharedFlags.nonmostrare, 0);
  EXPECT_FALSE(Form50->isVisible());
  EXPECT_EQ(Form50->p[4]->value(), Form2->valori[4]->text().toInt());
  EXPECT_EQ(Form50->p[6]->value(), 0);
  EXPECT_EQ(Form50->numeri[0]->text(), "1") << "the labels keep their contents";
}
