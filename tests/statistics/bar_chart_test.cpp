// The bar chart of the 90 numbers, opened and stepped from both result windows.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "shared/state.h"
#include "statistics/ninety_windows.h"
#include "statistics/statistics_state.h"

namespace {

// Archive length for every BarChart test: the span labels read "60" at the latest draw, and one
// step back reads "59".
constexpr int kDraws = 60;

// Key for the first exchange-sort pass that rebuilds the delay window's order; the same second
// field also sets the chart's ceiling in the first test.
long longestKey(const qvref::Row& r) { return r.second; }

class BarChart : public qvtest::NinetyWindows {
 protected:
  void SetUp() override { start(qvref::randomDraws(kDraws, 13)); }
  // Every column of the chart against the rows of its source window.
  void checkColumns(const std::vector<qvref::Row>& rows, int maximum, int minimum) {
    for (int k = 0; k < 90; ++k) {
      // Bar, number label and value label k all show rows[k], so the chart keeps the source
      // window's row order.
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
  // Rows are read after BitBtn1, so they are in the order the window shows, which is the order the
  // chart must draw.
  Form2->BitBtn1->click();
  const auto rows = delayRows();
  // BitBtn9 opens the chart; in delay mode it raises the quiet flag nonmostrare to 1 and shows no
  // message box.
  Form2->BitBtn9->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_TRUE(Form50->isVisible());
  EXPECT_EQ(statisticsState.modografico, "rit");
  EXPECT_EQ(sharedFlags.nonmostrare, 1);
  int longest = 0;
  // The ceiling comes from the rows' second field, not their value, so a value can reach or pass
  // it.
  for (const auto& row : rows) longest = std::max(longest, row.second);
  EXPECT_EQ(statisticsState.massimografico, longest);
  checkColumns(rows, longest, 0);
  for (int k = 0; k < 90; ++k) {
    const double share = Form50->p[k]->fraction();
    // A value at or above the ceiling gives a full bar, never more than 1.0.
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
  // Rebuild the expected order on a copy: first the chart's ranking by the second field, then
  // BitBtn2's sort by value, which starts from whatever order that ranking left.
  qvref::exchangeSort<qvref::Row>(expected, longestKey, true);
  qvref::exchangeSort<qvref::Row>(expected, [](const qvref::Row& r) -> long { return r.value; }, true);
  EXPECT_EQ(delayRows(), expected);
}

TEST_F(BarChart, FrequencyModeScalesFromTheFewestOutingsLessOne) {
  frequencies("Su Tutte le Ruote");
  const auto rows = outingRows();
  Form3->BitBtn4->click();
  EXPECT_EQ(statisticsState.modografico, "fre");
  // The front row's value is the ceiling, so the rows come with the most outings first; the floor
  // sits one below the fewest, so a fewest of 40 gives a minimum of 39 and those bars stay above
  // the floor.
  checkColumns(rows, rows.front().value, rows.back().value - 1);
  EXPECT_EQ(Form50->Label99->text(), "Frequenza dei 90 Numeri");
  EXPECT_EQ(Form50->Label92->text(), "= Sortite");
  EXPECT_EQ(Form50->windowTitle(), "Le Frequenze dei 90 numeri Su Tutte le Ruote");
  for (int k = 0; k < 90; ++k)
    if (rows[k].value == rows.back().value) EXPECT_GT(Form50->p[k]->fraction(), 0.0) << "the fewest show a sliver";
}

TEST_F(BarChart, AnEmptySpanShowsEmptyBars) {
  // Start draw 5 above end draw 4 gives an empty span: every bar has maximum 0 and value 0, and
  // its fraction is still 0.0 on a zero-wide scale.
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
  // Closing the delay window does not unlink it: the chart's step buttons still recompute its
  // results, without showing it.
  Form2->close();
  Form50->SpeedButton2->click();
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_EQ(Form2->Label113->text(), "59");
  EXPECT_EQ(Form50->Label113->text(), "59");
  checkColumns(delayRows(), statisticsState.massimografico, 0);
  EXPECT_EQ(delayRows(), qvref::delays(draws, 3, 1, 59));
  Form50->SpeedButton1->click();
  EXPECT_EQ(Form50->Label113->text(), "60");
  // Stepping forward past draw 60 reports a message instead.
  Form50->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});

  // Opened from the frequency window, the same chart steps that window.
  frequencies("Su Bari");
  EXPECT_FALSE(Form3->isVisible()) << "the chart is open: results are refreshed quietly";
  Form3->BitBtn4->click();
  // Opened from the frequency window, the step moves that window to 59 and leaves the delay window
  // at 60.
  Form50->SpeedButton2->click();
  EXPECT_EQ(Form3->Label113->text(), "59");
  EXPECT_EQ(Form2->Label113->text(), "60");
  EXPECT_EQ(outingRows(), qvref::outings(draws, 1, 1, 59));
  checkColumns(outingRows(), outingRows().front().value, outingRows().back().value - 1);
}

TEST_F(BarChart, ClosingTheChartLowersTheQuietFlag) {
  delays("Su Bari");
  Form2->BitBtn9->click();
  // Hiding the delay window first lets the last check prove that BitBtn5 shows it again once the
  // flag is down.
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
  // Bars are filled in order until a value fails to parse: bar 4 already holds its value, bar 6
  // keeps 0, the flag stays 0 and the chart is not shown.
  Form2->BitBtn9->click();
  EXPECT_EQ(platform.errors, QStringList{"'x' is not a valid integer value"});
  EXPECT_EQ(sharedFlags.nonmostrare, 0);
  EXPECT_FALSE(Form50->isVisible());
  EXPECT_EQ(Form50->p[4]->value(), Form2->valori[4]->text().toInt());
  EXPECT_EQ(Form50->p[6]->value(), 0);
  EXPECT_EQ(Form50->numeri[0]->text(), "1") << "the labels keep their contents";
}

// Over the sample archive's 3900 draws every number comes out some two thousand times on
// all wheels: four digits over each bar, each value apart from its neighbours.
class BarChartFourDigits : public qvtest::SampleProgramTest {};

TEST_F(BarChartFourDigits, EveryValueStandsWholeWithAGapBeforeTheNext) {
  Form1->ComboBox1->write("Su Tutte le Ruote");
  Form1->BitBtn8->press();
  Form3->BitBtn4->press();
  ASSERT_TRUE(Form50->isVisible());
  const QImage image = Form50->grab().toImage();
  // The columns of a value label where its digits are painted (anything but its white).
  const auto ink = [&](const qv::Label* label) {
    std::vector<int> columns;
    const QRect place = label->geometry();
    // Scan each column top to bottom and stop at the first non-white pixel, so each column is
    // recorded once.
    for (int x = place.left(); x <= place.right(); ++x)
      for (int y = place.top(); y <= place.bottom(); ++y)
        if (image.pixelColor(x, y) != Qt::white) {
          columns.push_back(x);
          break;
        }
    return columns;
  };
  for (int k = 0; k < qv::kNumbers; ++k) {
    const qv::Label* value = Form50->r[k];
    ASSERT_EQ(value->text().size(), 4) << k;
    // The four digits must fit the label's content width, so none is clipped.
    EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->contentsRect().width()) << k;
    // Labels run 30 to a row, so at k = 29, 59 and 89 the next label is not a neighbour; skipping
    // 89 also keeps r[k + 1] inside the 90 labels.
    if ((k + 1) % 30 == 0) continue;  // the last of its row
    const std::vector<int> left = ink(value), right = ink(Form50->r[k + 1]);
    ASSERT_FALSE(left.empty() || right.empty()) << k;
    // Blank columns = first ink of the right label minus last ink of the left minus one; ink
    // ending at x = 100 and starting again at x = 105 gives 4.
    EXPECT_GE(right.front() - left.back() - 1, 4) << "blank columns between values " << k + 1 << " and " << k + 2;
  }
}
