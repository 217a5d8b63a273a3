// "Ritardi dei 90 numeri" and the delay window, driven through their controls.
#include <gtest/gtest.h>

#include <QTest>

#include "shared/state.h"
#include "statistics/ninety_windows.h"
#include "statistics/statistics_state.h"

namespace {

// Every test runs on these 60 random draws, so a span end past the archive is brought back to "60"
// and the expected rows can be recomputed with qvref::delays.
constexpr int kDraws = 60;

long longestKey(const qvref::Row& r) { return r.second; }
// The current delay minus the longest one; e.g. a number 13 draws late with a record of 12 gives
// 1. Passed to reranked to predict the order after BitBtn5.
long probabilityKey(const qvref::Row& r) { return r.value - r.second; }

// Each test starts from the same seeded archive (seed 11), so the window's rows can be checked
// against delays computed independently of it.
class DelayWindow : public qvtest::NinetyWindows {
 protected:
  void SetUp() override { start(qvref::randomDraws(kDraws, 11)); }
  // A number is marked only when its current delay is strictly greater than its record; a delay
  // equal to its record stays unmarked.
  void checkMarks() {
    const auto rows = delayRows();
    for (int k = 1; k <= 90; ++k) EXPECT_EQ(marked(k), rows[k - 1].value > rows[k - 1].second) << "row " << k;
  }
  // Keystrokes go through QTest rather than write(), so the combo's own edit handling runs on each
  // character, as a typed name would.
  static void typeWheel(const QString& text) {
    Form2->ComboBox1->lineEdit()->clear();
    QTest::keyClicks(Form2->ComboBox1->lineEdit(), text);
  }
};

}  // namespace

TEST_F(DelayWindow, ComputesRanksAndShowsTheDelays) {
  EXPECT_FALSE(Form2->isVisible());
  // Before any run the window holds the texts "222" and "4000"; the run replaces the latter with
  // the span end.
  EXPECT_EQ(Form2->numeri[0]->text(), "222");
  EXPECT_EQ(Form2->Label113->text(), "4000");
  delays("Su Bari");
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form1->ComboBox3->text(), "1");
  EXPECT_EQ(Form1->ComboBox4->text(), "60");
  EXPECT_EQ(statisticsState.dallaestrazione.main, 1);
  EXPECT_EQ(statisticsState.allaestrazione.main, kDraws);
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Bari ordinati per Ritardo");
  EXPECT_EQ(Form2->Label113->text(), "60");
  EXPECT_EQ(Form2->Label114->text(), "60");
  EXPECT_EQ(Form2->ComboBox1->text(), "Su Bari");
  EXPECT_TRUE(Form2->ComboBox1->isEnabled());
  // Wheel 1 is Bari and the span is the whole archive; ordine.main must hold the numbers in the
  // order of the rows on show.
  const auto expected = qvref::delays(draws, 1, 1, kDraws);
  EXPECT_EQ(delayRows(), expected);
  for (int k = 0; k < 90; ++k) EXPECT_EQ(statisticsState.ordine.main[k], expected[k].number);
  checkMarks();
  // A computation alone chooses no sort, so the shared sort name stays empty.
  EXPECT_TRUE(statisticsState.ordinamentoritardi.empty());

  delays("Su Tutte le Ruote", "20", "45");
  EXPECT_EQ(delayRows(), qvref::delays(draws, 0, 20, 45));
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Tutte le Ruote ordinati per Ritardo");
  EXPECT_EQ(Form2->Label113->text(), "45");
  checkMarks();
}

TEST_F(DelayWindow, MarksOnlyDelaysBeyondTheirRecord) {
  delays("Su Napoli");
  // Number 1 gets delay and record 12/12 and number 46 gets 13/12; only the strict excess of 46 is
  // marked after BitBtn4.
  Form2->valori[0]->setText("12");
  Form2->secondi[0]->setText("12");
  Form2->valori[45]->setText("13");
  Form2->secondi[45]->setText("12");
  Form2->BitBtn4->click();
  EXPECT_FALSE(marked(1)) << "equal to its record";
  EXPECT_TRUE(marked(46));
  // Drawn as on a themed desktop: the bold maroon number on the block, not on red.
  EXPECT_GE(paintedContrast(Form2->numeri[45]), 3.0);
  // Sorting by delay again repaints the marks from the rows themselves, undoing the edited values.
  Form2->BitBtn2->click();
  checkMarks();
}

TEST_F(DelayWindow, FourSortsEachStartingFromThePresentRows) {
  delays("Su Firenze");
  const auto computed = delayRows();
  Form2->BitBtn2->click();
  EXPECT_EQ(delayRows(), computed) << "rows already in delay order";
  EXPECT_EQ(statisticsState.ordinamentoritardi, "ritardo");

  // Each sort ranks the rows now on show: byLongest comes from the delay order and byProbability
  // from byLongest, so ties keep the previous sort's order.
  Form2->BitBtn3->click();
  const auto byLongest = reranked(computed, longestKey);
  EXPECT_EQ(delayRows(), byLongest);
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Firenze ordinati per Massimo Ritardo Storico");
  EXPECT_EQ(statisticsState.ordinamentoritardi, "ritardostorico");
  checkMarks();

  Form2->BitBtn5->click();
  const auto byProbability = reranked(byLongest, probabilityKey);
  EXPECT_EQ(delayRows(), byProbability);
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Firenze ordinati per Probabilità di Sortita");
  EXPECT_EQ(statisticsState.ordinamentoritardi, "probabilita");
  checkMarks();

  Form2->BitBtn1->click();
  EXPECT_EQ(delayRows(), byNumber(computed));
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Firenze ordinati per Numero");
  EXPECT_EQ(statisticsState.ordinamentoritardi, "numero");
  checkMarks();

  // From number order the delay sort gives back exactly the computation's ranking and rewrites the
  // shared table to match.
  Form2->BitBtn2->click();
  EXPECT_EQ(delayRows(), computed) << "from number order the delay ranking is the computation's";
  for (int k = 0; k < 90; ++k) EXPECT_EQ(statisticsState.ordine.main[k], computed[k].number) << "the shared tables follow the rows";
}

TEST_F(DelayWindow, ReSortsKeepEveryNumberWithItsOwnDelays) {
  delays("Su Genova");
  const auto computed = delayRows();
  // A frequency run in between overwrites ordine.main with other data; the later sorts must still
  // pair each number with its own delays.
  frequencies("Su Roma", "5", "50");
  EXPECT_NE(std::vector<int>(statisticsState.ordine.main.begin(), statisticsState.ordine.main.end()), std::vector<int>(90, 0));
  Form2->BitBtn1->click();
  EXPECT_EQ(delayRows(), byNumber(computed));
  Form2->BitBtn2->click();
  EXPECT_EQ(delayRows(), computed);
}

TEST_F(DelayWindow, ASortBeforeAnyComputationShowsZeros) {
  Form2->BitBtn3->click();
  // With nothing computed every row is {0, 0, 0}, and 0 > 0 is false, so nothing is marked.
  for (const auto& row : delayRows()) EXPECT_EQ(row, (qvref::Row{0, 0, 0}));
  EXPECT_FALSE(marked(1));
}

TEST_F(DelayWindow, BadSpansAndWheelsChangeNothing) {
  delays("Su Bari", "10", "50");
  const auto rows = delayRows();
  const auto shared = statisticsState.ordine.main;
  const QString caption = Form2->windowTitle();

  // A non-integer end is a conversion error before anything changes: rows, shared order, stored
  // end 50 and title all stay; the start combo keeps its typed text.
  delays("Su Roma", "Prima Estrazione", "abc");
  EXPECT_EQ(platform.errors, QStringList{"'abc' is not a valid integer value"});
  EXPECT_EQ(Form1->ComboBox3->text(), "Prima Estrazione");
  EXPECT_EQ(delayRows(), rows);
  EXPECT_EQ(statisticsState.ordine.main, shared);
  EXPECT_EQ(statisticsState.allaestrazione.main, 50);
  EXPECT_EQ(Form2->windowTitle(), caption);

  delays("Su Marte", "Prima Estrazione", "Ultima Estrazione");
  EXPECT_EQ(platform.errors.last(), "Ruota non valida: scegli una delle ruote dell'elenco");
  EXPECT_EQ(Form1->ComboBox3->text(), "Prima Estrazione");
  EXPECT_EQ(Form1->ComboBox4->text(), "Ultima Estrazione");
  EXPECT_EQ(delayRows(), rows);

  // Out-of-range spans are clamped rather than refused: -7 becomes 1 and 900 becomes 60; Roma is
  // wheel 8.
  delays("Su Roma", "-7", "900");
  EXPECT_EQ(Form1->ComboBox3->text(), "1") << "a start below 1 is the first draw";
  EXPECT_EQ(Form1->ComboBox4->text(), "60") << "an end past the archive is its last draw";
  EXPECT_EQ(delayRows(), qvref::delays(draws, 8, 1, kDraws));
}

TEST_F(DelayWindow, StepsTheSpanEndAndReappliesTheSort) {
  delays("Su Cagliari");
  // Stepping back one draw moves the span end from 60 to 59 in the main combo and both labels.
  Form2->SpeedButton2->click();
  EXPECT_EQ(Form1->ComboBox4->text(), "59");
  EXPECT_EQ(Form2->Label113->text(), "59");
  EXPECT_EQ(Form2->Label114->text(), "59");
  EXPECT_EQ(delayRows(), qvref::delays(draws, 2, 1, 59)) << "no sort chosen yet: delay order";

  Form2->BitBtn5->click();
  // Once the probability sort is chosen, each step recomputes and then reapplies it: 59 becomes
  // 58.
  Form2->SpeedButton2->click();
  EXPECT_EQ(delayRows(), reranked(qvref::delays(draws, 2, 1, 58), probabilityKey));
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Cagliari ordinati per Probabilità di Sortita");
  checkMarks();

  Form2->SpeedButton1->click();
  Form2->SpeedButton1->click();
  EXPECT_EQ(Form2->Label113->text(), "60");
  EXPECT_EQ(delayRows(), reranked(qvref::delays(draws, 2, 1, 60), probabilityKey));
  const auto rows = delayRows();
  // At the last draw a further step only shows a message and leaves the span end and rows alone.
  Form2->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  EXPECT_EQ(Form1->ComboBox4->text(), "60");
  EXPECT_EQ(delayRows(), rows);

  // Choosing another wheel shows delay order; the next step brings the sort back.
  Form2->ComboBox1->setCurrentIndex(8);
  // setCurrentIndex raises no activated signal, so it is emitted by hand; item 8 matches wheel 8,
  // Roma.
  emit Form2->ComboBox1->activated(8);
  EXPECT_EQ(Form1->ComboBox1->text(), "Su Roma");
  EXPECT_EQ(delayRows(), qvref::delays(draws, 8, 1, 60));
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Roma ordinati per Ritardo");
  EXPECT_EQ(statisticsState.ordinamentoritardi, "probabilita");
  Form2->SpeedButton2->click();
  EXPECT_EQ(delayRows(), reranked(qvref::delays(draws, 8, 1, 59), probabilityKey));
}

TEST_F(DelayWindow, StepsBelowTheStartGiveAnEmptySpan) {
  delays("Su Torino", "1", "1");
  Form2->BitBtn3->click();
  // Stepping from end 1 gives end 0, an empty span: the rows are those of an empty archive in
  // number order and nothing is marked.
  Form2->SpeedButton2->click();
  EXPECT_EQ(Form2->Label113->text(), "0");
  EXPECT_EQ(delayRows(), byNumber(qvref::delays({}, 9, 1, 0)));
  for (int k = 1; k <= 90; ++k) EXPECT_FALSE(marked(k));
  Form2->SpeedButton2->click();
  // A second step goes below zero with no message; two forward steps bring it back to 1 with the
  // longest-delay sort reapplied.
  EXPECT_EQ(Form1->ComboBox4->text(), "-1");
  Form2->SpeedButton1->click();
  Form2->SpeedButton1->click();
  EXPECT_EQ(Form2->Label113->text(), "1");
  EXPECT_EQ(delayRows(), reranked(qvref::delays(draws, 9, 1, 1), longestKey));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(DelayWindow, AStepWithNoNumberInTheSpanEndChangesNothing) {
  delays("Su Milano", "1", "30");
  const auto rows = delayRows();
  Form1->ComboBox4->write("Ultima Estrazione");
  // The step reads the span end as an integer; a text end is a conversion error that leaves label
  // and rows unchanged.
  Form2->SpeedButton2->click();
  EXPECT_EQ(platform.errors, QStringList{"'Ultima Estrazione' is not a valid integer value"});
  EXPECT_EQ(Form2->Label113->text(), "30");
  EXPECT_EQ(delayRows(), rows);
  // A computation that refuses the span gives the step's span end back.
  Form1->ComboBox4->write("30");
  Form1->ComboBox3->write("primo");
  Form2->SpeedButton2->click();
  EXPECT_EQ(platform.errors.last(), "'primo' is not a valid integer value");
  EXPECT_EQ(Form1->ComboBox4->text(), "30");
  EXPECT_EQ(Form2->Label113->text(), "30");
}

TEST_F(DelayWindow, TypingAWheelRecomputesOnlyOnAnItem) {
  delays("Su Bari");
  const QString caption = Form2->windowTitle();
  // An unknown wheel name raises no box and starts no computation.
  typeWheel("Su Marte");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(Form1->ComboBox1->text(), "Su Bari");
  EXPECT_EQ(Form2->windowTitle(), caption);
  typeWheel("Su Venezia");
  EXPECT_EQ(Form1->ComboBox1->text(), "Su Venezia");
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Venezia ordinati per Ritardo");
  EXPECT_EQ(delayRows(), qvref::delays(draws, 10, 1, kDraws));
}

TEST_F(DelayWindow, OtherWindowsBorrowTheComputationQuietly) {
  // With nonmostrare set to 1 the computation fills the window and the span end without showing
  // it.
  sharedFlags.nonmostrare = 1;
  Form2->ComboBox1->write("Su Tutte le Ruote");
  Form2->cambiacombo();
  EXPECT_FALSE(Form2->isVisible());
  const auto expected = qvref::delays(draws, 0, 1, kDraws);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Form2->numeri[k]->text(), QString::number(expected[k].number));
  EXPECT_EQ(Form1->ComboBox4->text(), "60");
  EXPECT_EQ(Form2->Label113->text(), "60");

  // Through the main window's choices, as the method windows do, which then put them back.
  Form1->ComboBox2->write("Su Bari");
  // Fields left out of the choice are empty and leave their combos as they are; Palermo is wheel
  // 7, span 1 to 40, computed quietly since nonmostrare is still 1.
  Form1->scegliCalcolo({.ruotaRitardi = "Su Palermo", .dalla = "Prima Estrazione", .alla = "40"});
  Form1->BitBtn5Click();
  EXPECT_FALSE(Form2->isVisible());
  const auto palermo = qvref::delays(draws, 7, 1, 40);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(statisticsState.ordine.main[k], palermo[k].number);
  Form1->scegliCalcolo({.ruotaRitardi = "Su Tutte le Ruote", .dalla = "Prima Estrazione", .alla = "Ultima Estrazione"});
  EXPECT_EQ(Form1->ComboBox1->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form1->ComboBox3->text(), "Prima Estrazione");
  EXPECT_EQ(Form1->ComboBox4->text(), "Ultima Estrazione");
  EXPECT_EQ(Form1->ComboBox2->text(), "Su Bari") << "an empty choice stays as it is";
}

TEST_F(DelayWindow, PrintsItsImage) {
  delays("Su Bari");
  Form2->BitBtn6->click();
  ASSERT_EQ(platform.printedImages.size(), 1);
  // The printed image is in device pixels: window size times the pixel ratio.
  EXPECT_EQ(platform.printedImages[0].size(), Form2->size() * Form2->devicePixelRatio());
}

TEST_F(DelayWindow, NationalRowsAreSortedApartFromTheMainOnes) {
  delays("Su Bari");
  const auto mainRows = delayRows();
  const auto mainShared = statisticsState.ordine.main;
  // A table for wheel 5 over draws 1 to 20 is shown as national rows; the wheel combo is disabled
  // and a number sort writes ordine.national, not ordine.main.
  qv::DelayTable national = qv::computeDelays(qv::Archive{draws, {}}, 5, {1, 20});
  Form2->mostraRitardi(national, {1, 20}, "sulla Ruota Nazionale", "20", true);
  EXPECT_EQ(sharedFlags.risultatinazionale, 0) << "only the open national window raises the national mode";
  EXPECT_FALSE(Form2->ComboBox1->isEnabled());
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri sulla Ruota Nazionale ordinati per Ritardo");
  Form2->BitBtn1->click();
  EXPECT_EQ(delayRows(), byNumber(qvref::delays(draws, 5, 1, 20)));
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri sulla Ruota Nazionale ordinati per Numero");
  EXPECT_EQ(statisticsState.ordine.national[0], 1);
  EXPECT_EQ(statisticsState.ordine.main, mainShared) << "the main tables stay as they were";

  // The sorts follow the rows on show, whatever the national mode: national rows rank
  // the national tables, main rows the main ones.
  sharedFlags.risultatinazionale = 1;
  delays("Su Bari");
  EXPECT_EQ(delayRows(), mainRows);
  Form2->BitBtn1->click();
  EXPECT_EQ(delayRows(), byNumber(mainRows));
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri Su Bari ordinati per Numero");
  EXPECT_EQ(statisticsState.ordine.national[0], 1) << "the national tables stay as they were";
  sharedFlags.risultatinazionale = 0;
  Form2->mostraRitardi(national, {1, 20}, "sulla Ruota Nazionale", "20", true);
  Form2->BitBtn1->click();
  EXPECT_EQ(delayRows(), byNumber(qvref::delays(draws, 5, 1, 20)));
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri sulla Ruota Nazionale ordinati per Numero");
}
