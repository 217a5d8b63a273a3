// "Frequenze dei 90 numeri" and the frequency window, driven through their controls.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTest>
#include <optional>

#include "shared/state.h"
#include "statistics/ninety_windows.h"
#include "statistics/statistics_state.h"

namespace {

// Sixty draws, so "Ultima Estrazione" reads as 60 throughout.
constexpr int kDraws = 60;

// The frequency text the window should show, computed apart.
QString frequency(int draws, int outings) {
  // A number never drawn shows "0". Otherwise the text is draws over outings with 15 significant
  // digits, e.g. 60 draws and 7 outings give "8.57142857142857".
  return outings == 0 ? "0" : QString::number(double(draws) / outings, 'g', 15);
}

class FrequencyWindow : public qvtest::NinetyWindows {
 protected:
  void SetUp() override { start(qvref::randomDraws(kDraws, 12)); }
  // draws is the length of the span. Row k's frequency text must match its own outings, in
  // whatever order the rows are shown.
  void checkFrequencies(int draws) {
    const auto rows = outingRows();
    const QStringList texts = frequencyTexts();
    for (int k = 0; k < 90; ++k) EXPECT_EQ(texts[k], frequency(draws, rows[k].value)) << "row " << k + 1;
  }
};

}  // namespace

TEST_F(FrequencyWindow, ComputesRanksAndShowsTheOutings) {
  // The window stays hidden until a computation shows it.
  EXPECT_FALSE(Form3->isVisible());
  frequencies("Su Bari");
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->windowTitle(), "Le Frequenze dei 90 numeri Su Bari");
  // Left at their defaults, the span combos are filled in as 1 and 60, and both span labels show
  // the end.
  EXPECT_EQ(Form1->ComboBox3->text(), "1");
  EXPECT_EQ(Form1->ComboBox4->text(), "60");
  EXPECT_EQ(Form3->Label113->text(), "60");
  EXPECT_EQ(Form3->Label114->text(), "60");
  EXPECT_EQ(Form3->ComboBox1->text(), "Su Bari");
  // Reference rows for wheel 1 (Bari) over the whole archive. statisticsState.ordine and sortite
  // must hold the same numbers and outings in row order.
  const auto expected = qvref::outings(draws, 1, 1, kDraws);
  EXPECT_EQ(outingRows(), expected);
  for (int k = 0; k < 90; ++k) {
    EXPECT_EQ(statisticsState.ordine.main[k], expected[k].number);
    EXPECT_EQ(statisticsState.sortite.main[k], expected[k].value);
  }
  checkFrequencies(kDraws);

  frequencies("Su Tutte le Ruote", "12", "33");
  EXPECT_EQ(outingRows(), qvref::outings(draws, 0, 12, 33));
  EXPECT_EQ(Form3->windowTitle(), "Le Frequenze dei 90 numeri Su Tutte le Ruote");
  // The span 12..33 holds 22 draws.
  checkFrequencies(22);
}

TEST_F(FrequencyWindow, SortByNumberUsesItsOwnLastComputation) {
  frequencies("Su Napoli", "1", "60");
  const auto computed = outingRows();
  Form3->hide();
  // delays overwrites the shared ordine and span, so sorting by number must use the frequency
  // window's own last results, and their 60-draw frequencies, not the Roma 11..30 ones.
  delays("Su Roma", "11", "30");  // reuses `ordine` and the span
  Form3->BitBtn1->click();
  EXPECT_EQ(outingRows(), byNumber(computed));
  checkFrequencies(kDraws);
  EXPECT_EQ(Form3->windowTitle(), "Le Frequenze dei 90 numeri Su Napoli") << "the caption stays";
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_EQ(statisticsState.ordinamentofrequenze, "numero");
}

TEST_F(FrequencyWindow, SortByOutingsRunsTheComputationAgain) {
  frequencies("Su Napoli");
  Form3->BitBtn1->click();
  Form1->ComboBox2->write("Su Roma");
  // BitBtn2 computes again with the wheel now in Form1's combo (Roma, wheel 8), and the caption
  // follows it.
  Form3->BitBtn2->click();
  EXPECT_EQ(outingRows(), qvref::outings(draws, 8, 1, kDraws));
  EXPECT_EQ(Form3->windowTitle(), "Le Frequenze dei 90 numeri Su Roma");
  EXPECT_EQ(statisticsState.ordinamentofrequenze, "sortite");
}

TEST_F(FrequencyWindow, StepsKeepTheChosenSort) {
  frequencies("Su Genova", "10", "Ultima Estrazione");
  // SpeedButton2 moves the end back one draw, from 60 to 59. No sort has been chosen yet, so the
  // rows keep the computation's order.
  Form3->SpeedButton2->click();
  EXPECT_EQ(Form3->Label113->text(), "59");
  EXPECT_EQ(outingRows(), qvref::outings(draws, 4, 10, 59)) << "no sort chosen yet: the computation's order";
  Form3->BitBtn1->click();
  // Once sorting by number is chosen, steps keep that order: span 10..58, or 49 draws.
  Form3->SpeedButton2->click();
  EXPECT_EQ(Form1->ComboBox4->text(), "58");
  EXPECT_EQ(outingRows(), byNumber(qvref::outings(draws, 4, 10, 58)));
  checkFrequencies(49);
  // From 58, two steps reach 60 and the third is refused with one message, leaving the end at 60.
  Form3->SpeedButton1->click();
  Form3->SpeedButton1->click();
  Form3->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  EXPECT_EQ(Form3->Label113->text(), "60");

  Form1->ComboBox4->write("9");
  Form3->BitBtn2->click();
  // With start 10, end 9 stepped back to 8 makes an empty span. Every number has zero outings and
  // a frequency text of "0".
  Form3->SpeedButton2->click();
  EXPECT_EQ(Form3->Label113->text(), "8");
  EXPECT_EQ(outingRows(), byNumber(qvref::outings({}, 4, 1, 0))) << "an empty span: zeros in number order";
  for (const QString& text : frequencyTexts()) EXPECT_EQ(text, "0");
}

TEST_F(FrequencyWindow, TypingAWheelRecomputesOnlyOnAnItem) {
  frequencies("Su Bari");
  Form3->ComboBox1->lineEdit()->clear();
  QTest::keyClicks(Form3->ComboBox1->lineEdit(), "Su Tutte");
  // A partial wheel text leaves Form1's wheel unchanged. Only the complete item text is copied
  // there and recomputed, with no box raised.
  EXPECT_EQ(Form1->ComboBox2->text(), "Su Bari");
  QTest::keyClicks(Form3->ComboBox1->lineEdit(), " le Ruote");
  EXPECT_EQ(Form1->ComboBox2->text(), "Su Tutte le Ruote");
  EXPECT_EQ(outingRows(), qvref::outings(draws, 0, 1, kDraws));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(FrequencyWindow, OtherWindowsBorrowTheComputationQuietly) {
  // With nonmostrare set, cambiacombo fills the rows but keeps the window hidden. The first six
  // numbers are checked against the all-wheels reference.
  sharedFlags.nonmostrare = 1;
  Form3->ComboBox1->write("Su Tutte le Ruote");
  Form3->cambiacombo();
  EXPECT_FALSE(Form3->isVisible());
  const auto expected = qvref::outings(draws, 0, 1, kDraws);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Form3->numeri[k]->text(), QString::number(expected[k].number));
}

TEST_F(FrequencyWindow, PrintsItsImage) {
  frequencies("Su Bari");
  Form3->BitBtn6->click();
  // The print button records exactly one image.
  EXPECT_EQ(platform.printedImages.size(), 1);
}

namespace {

// Ten draws on Bari: 7 comes out three times, 9 five times; the tenth draw has 80
// on Bari, Cagliari and Firenze.
std::vector<qv::DrawRecord> craftedDraws() {
  std::vector<qv::DrawRecord> draws(10);
  for (int d = 1; d <= 10; ++d) {
    qv::DrawRecord& r = draws[d - 1];
    // Draw d gives Bari 20+5d..24+5d (25..74 overall), so no filler equals 7, 9 or 80. Position 0
    // becomes 7 in draws 1, 4 and 8, and position 1 becomes 9 in the five odd draws.
    for (int i = 0; i < 5; ++i) r[i] = static_cast<std::uint8_t>(20 + 5 * d + i);
    if (d == 1 || d == 4 || d == 8) r[0] = 7;
    if (d % 2 == 1) r[1] = 9;
  }
  // Position 2 is Bari's third number. Positions 5 and 10 are the first numbers of wheels 2 and 3,
  // so those wheels count as drawn in draw 10.
  draws[9][2] = 80;
  draws[9][5] = 80;
  draws[9][10] = 80;
  return draws;
}

class FrequencyTexts : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    // The Italian locale uses a comma as decimal separator. TearDown puts back the C locale before
    // the base TearDown, so later tests see the default.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    start(craftedDraws());
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    NinetyWindows::TearDown();
  }
  // Finds the row whose number box shows the number and returns its frequency text, or an empty
  // text if no row shows it.
  QString frequencyOf(int number) const {
    for (int k = 0; k < 90; ++k)
      if (Form3->numeri[k]->text() == QString::number(number)) return Form3->secondi[k]->text();
    return {};
  }
};

}  // namespace

TEST_F(FrequencyTexts, UseFifteenDigitsAndTheUsersDecimalSeparator) {
  frequencies("Su Bari");
  // Bari over ten draws: 7 gives 10/3 = 3,33333333333333, 9 gives 10/5 = 2, and 1, never drawn,
  // gives 0.
  EXPECT_EQ(frequencyOf(7), "3,33333333333333");
  EXPECT_EQ(frequencyOf(9), "2");
  EXPECT_EQ(frequencyOf(1), "0");
  // In the one-draw span 10..10, 80 comes out on three wheels. It heads the rows with 3, and 1/3
  // has fifteen digits after "0," because the leading zero is not significant.
  frequencies("Su Tutte le Ruote", "10", "10");
  EXPECT_EQ(Form3->numeri[0]->text(), "80");
  EXPECT_EQ(Form3->valori[0]->text(), "3");
  EXPECT_EQ(frequencyOf(80), "0,333333333333333");
}

// Every frequency reads whole in its box, the longest (more outings than draws, fifteen
// digits after "0,") too, under the three headers in one font, each clear of its block's edges.
TEST_F(FrequencyTexts, ShowWholeUnderHeadersInOneFont) {
  frequencies("Su Tutte le Ruote", "10", "10");
  ASSERT_EQ(frequencyOf(80), "0,333333333333333");
  for (const qv::EditBox* box : Form3->secondi)
    EXPECT_TRUE(showsWhole(box)) << box->objectName().toStdString() << " " << box->text().toStdString();
  std::optional<QFont> font;
  // Each block of rows starts at every twentieth number box and is that box's parent widget.
  for (int first = 0; first < 90; first += 20) {
    const QWidget* block = Form3->numeri[first]->parentWidget();
    QList<const QLabel*> headers;
    // Headers are the block's direct QLabel children that are not qv::Label. Exactly three must be
    // found in each block.
    for (const QLabel* label : block->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<const qv::Label*>(label)) headers << label;
    ASSERT_EQ(headers.size(), 3) << block->objectName().toStdString();
    for (const QLabel* header : headers) {
      const std::string where = block->objectName().toStdString() + " " + header->text().toStdString();
      // The first header met sets the font every other header must share.
      if (!font) font = header->font();
      EXPECT_EQ(header->font(), *font) << where;
      // alignedRect places the text's size inside the header's geometry by its alignment. This
      // gives where the text sits in the block, which must be at least 4 px from its left edge and
      // 5 px from its right.
      const QRect text = QStyle::alignedRect(Qt::LeftToRight, header->alignment(),
                                             header->fontMetrics().size(0, header->text()), header->geometry());
      EXPECT_GE(text.left(), 4) << where;
      EXPECT_LE(text.right(), block->width() - 5) << where;
    }
  }
}
