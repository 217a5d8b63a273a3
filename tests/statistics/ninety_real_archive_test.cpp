// The delay and frequency windows on the real archive, checked against values
// computed here from the file's bytes.
#include <gtest/gtest.h>

#include "statistics/ninety_windows.h"

namespace {

class NinetyOnRealArchive : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    if (!startOnRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
  }
};

}  // namespace

// How long a press takes is measured by the benchmark BM_Press, not here.
TEST_F(NinetyOnRealArchive, DelaysOfOneWheelOverASpan) {
  delays("Su Roma", "1000", "5000");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(delayRows(), qvref::delays(draws, 8, 1000, 5000));

  Form2->BitBtn5->click();
  Form2->SpeedButton2->click();
  std::vector<qvref::Row> expected = qvref::delays(draws, 8, 1000, 4999);
  qvref::exchangeSort<qvref::Row>(expected, [](const qvref::Row& r) -> long { return r.value - r.second; }, true);
  EXPECT_EQ(delayRows(), expected);
}

TEST_F(NinetyOnRealArchive, DelaysAndOutingsOfAllWheelsOverTheWholeArchive) {
  const int last = static_cast<int>(draws.size());
  delays("Su Tutte le Ruote");
  EXPECT_EQ(Form2->Label113->text(), QString::number(last));
  EXPECT_EQ(delayRows(), qvref::delays(draws, 0, 1, last));
  frequencies("Su Tutte le Ruote");
  const auto rows = qvref::outings(draws, 0, 1, last);
  EXPECT_EQ(outingRows(), rows);
  for (int k = 0; k < 90; ++k)
    EXPECT_EQ(Form3->secondi[k]->text(), QString::number(double(last) / rows[k].value, 'g', 15)) << k;
  // Every value of both windows reads whole in its box.
  for (const NinetyWindow* window : std::initializer_list<const NinetyWindow*>{Form2, Form3})
    for (const auto* boxes : {&window->valori, &window->secondi})
      for (const qv::EditBox* box : *boxes)
        EXPECT_TRUE(showsWhole(box)) << window->objectName().toStdString() << " " << box->objectName().toStdString()
                                     << " " << box->text().toStdString();
}
