// The twelve-number, block and even and odd windows on the real archive, checked
// against values computed here from the file's records.
#include <gtest/gtest.h>

#include "statistics/blocks_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"
#include "statistics/twelve_numbers_window.h"

namespace {

// SetUp skips the test when the real archive cannot be copied. It parses arcena.sl1 into the
// records the reference reads, and keeps their count as the last draw. Records are cleared after
// startup so each test sees only the boxes it raises.
class GroupWindowsOnRealArchive : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
    draws = qv::parseArchiveFile(folder.read("arcena.sl1")).draws;
    last = static_cast<int>(draws.size());
    startProgram();
    platform.clearRecords();
  }
  // Turns numbers into strings to compare with a combo's items.
  static QStringList texts(const std::vector<int>& numbers) {
    QStringList out;
    for (const int n : numbers) out << QString::number(n);
    return out;
  }
  // Every item of the combo, in order.
  static QStringList items(const qv::ComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
  }
  int last = 0;
};

}  // namespace

TEST_F(GroupWindowsOnRealArchive, TwelveNumbersOnOneWheelAndOnAllWheels) {
  Form1->BitBtn9->click();
  const std::vector<int> group = {4, 11, 19, 23, 36, 42, 50, 57, 68, 71, 85, 90};
  for (int i = 0; i < 12; ++i) Form4->numeri[i]->write(QString::number(group[i]));
  // Wheel 7 first, then 0. The reference is told held only for wheel 0, matching the window's
  // all-wheels run.
  for (const int wheel : {7, 0}) {
    Form4->ComboBox5->write(QString::fromUtf8(qv::kWheelItems[wheel].data(), qv::kWheelItems[wheel].size()));
    Form4->ComboBox6->write("Prima Estrazione");
    Form4->ComboBox7->write("Ultima Estrazione");
    Form4->button1->click();
    EXPECT_TRUE(platform.allBoxes().isEmpty());
    const auto ref = qvref::contagruppo(draws, group, 1, last, wheel, wheel == 0);
    // The labels of each class, in the reference's class order (index 0 first).
    const std::array<qv::Label*, 4> counts = {Form4->seia, Form4->trea, Form4->quattroa, Form4->cinquea};
    const std::array<qv::Label*, 4> delays = {Form4->rit4, Form4->rit, Form4->rit2, Form4->rit3};
    const std::array<qv::Label*, 4> frequencies = {Form4->freq4, Form4->freq, Form4->freq2, Form4->freq3};
    const std::array<qv::ComboBox*, 4> lists = {Form4->ComboBox4, Form4->ComboBox1, Form4->ComboBox2, Form4->ComboBox3};
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(counts[c]->text(), QString::number(ref[c].total)) << wheel << " " << c;
      EXPECT_EQ(delays[c]->text(), QString::number(ref[c].delay)) << wheel << " " << c;
      // The window shows 0 where the reference has no frequency because no exact outing happened.
      EXPECT_EQ(frequencies[c]->text(), QString::number(ref[c].frequency.value_or(0))) << wheel << " " << c;
      EXPECT_EQ(items(lists[c]), texts(ref[c].list)) << wheel << " " << c;
    }
    // A lower bound on the ambo list size, so an empty reference list cannot pass by matching an
    // empty combo.
    EXPECT_GT(Form4->ComboBox4->count(), wheel == 0 ? 5000 : 500);
  }
}

TEST_F(GroupWindowsOnRealArchive, ThreeBlocksOnAllWheels) {
  Form1->BitBtn15->click();
  Form10->BitBtn1->click();
  // The three blocks 1-30, 31-60 and 61-90 over the whole archive on wheel 0.
  const auto ref = qvref::blocks(draws, {{1, 30}, {31, 60}, {61, 90}}, 1, last, 0);
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(Form10->aree[row].sortite[c]->text(), QString::number(ref[row].counts[c])) << row << " " << c;
      EXPECT_EQ(Form10->aree[row].ritardi[c]->text(), QString::number(ref[row].delays[c])) << row << " " << c;
    }
}

TEST_F(GroupWindowsOnRealArchive, EvenAndOddOnAllWheels) {
  Form1->BitBtn16->click();
  Form15->ComboBox2->write("2 Pari - 3 Dispari");
  Form15->BitBtn5->click();
  // The item "2 Pari - 3 Dispari" is passed to the reference as 2.
  const auto ref = qvref::evenOdd(draws, 2, 1, last, 0);
  EXPECT_EQ(Form15->Label4->text(), QString::number(ref.delay));
  EXPECT_EQ(Form15->volte->text(), QString::number(ref.count));
  EXPECT_EQ(Form15->freq->text(), QString::number(ref.frequency));
  EXPECT_EQ(Form15->prossima->text(), QString::number(ref.next));
  EXPECT_EQ(items(Form15->ComboBox3), texts(ref.list));
}

// An end typed past the last draw counts each draw after it as one in which no wheel was
// drawn: twenty more draws, twenty more of delay, and the combo keeps the number.
TEST_F(GroupWindowsOnRealArchive, EvenAndOddPastTheLastDraw) {
  Form1->BitBtn16->click();
  Form15->ComboBox1->write("5000");
  // The first run ends exactly at the last draw and gives the baseline delay and outing count.
  Form15->ComboBox4->write(QString::number(last));
  Form15->BitBtn5->click();
  const int delay = Form15->Label4->text().toInt();
  const QString outings = Form15->volte->text();
  Form15->ComboBox4->write(QString::number(last + 20));
  Form15->BitBtn5->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(Form15->Label4->text(), QString::number(delay + 20));
  EXPECT_EQ(Form15->volte->text(), outings);
  EXPECT_EQ(Form15->ComboBox4->text(), QString::number(last + 20));
  EXPECT_EQ(Form15->alla->text(), QString::number(last + 20));
}
