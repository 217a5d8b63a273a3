// "Crea il Tuo Sistema Ridotto" on the real archive: the delay window's first ten
// numbers, their 210 lines and a reduction, each checked against values computed here.
#include <gtest/gtest.h>

#include "statistics/ninety_windows.h"
#include "systems/build_your_own_window.h"

namespace {

// Skips instead of failing when startOnRealArchive reports no real archive.
class BuildYourOwnOnRealArchive : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    if (!startOnRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
  }
};

// Zero-padded to two digits, so 7 becomes "07" as the bet lines write it.
QString twoDigits(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

}  // namespace

TEST_F(BuildYourOwnOnRealArchive, DelayNumbersDevelopedAndReduced) {
  delays("Su Roma", "1000", "5000");
  Form2->BitBtn13->click();
  // Reference delays over the same draws 1000 to 5000; its first ten rows are the numbers expected
  // in the slots, in that order.
  const std::vector<qvref::Row> rows = qvref::delays(draws, 8, 1000, 5000);
  std::vector<int> ten;
  for (int k = 0; k < 10; ++k) {
    ten.push_back(rows[k].number);
    EXPECT_EQ(sistem->caselle[k]->text(), QString::number(rows[k].number)) << "row " << k + 1;
  }
  EXPECT_EQ(sistem->Label50->text(), "5000");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Roma");
  EXPECT_EQ(sistem->numeri->text(), "10");

  sistem->BitBtn1->click();
  // Six nested choices of the ten slot positions, the last turning fastest.
  QStringList expected;
  int threeEven = 0;
  for (int a = 0; a < 10; ++a)
    for (int b = a + 1; b < 10; ++b)
      for (int c = b + 1; c < 10; ++c)
        for (int d = c + 1; d < 10; ++d)
          for (int e = d + 1; e < 10; ++e)
            for (int f = e + 1; f < 10; ++f) {
              QStringList line;
              int even = 0;
              for (int p : {a, b, c, d, e, f}) {
                line << twoDigits(ten[p]);
                even += ten[p] % 2 == 0;
              }
              expected << line.join(' ');
              // Lines with exactly three even numbers are the ones the reduction below should
              // keep.
              threeEven += even == 3;
            }
  ASSERT_EQ(expected.size(), 210);
  EXPECT_EQ(sistem->Memo2->lines(), expected);
  EXPECT_EQ(sistem->Edit13->text(), "210");

  sistem->BitBtn3->click();
  sistem->CheckBox[5]->click();
  sistem->ComboBox6->setCurrentIndex(sistem->ComboBox6->findText("3"));
  // The reduction is set to keep lines with three even numbers; the count and the lines must then
  // match the count above.
  sistem->BitBtn2->click();
  EXPECT_EQ(sistem->Edit13->text(), QString::number(threeEven));
  EXPECT_EQ(sistem->Memo2->lines().size(), threeEven);
  // No box may appear at any step.
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}
