// The first ten rows of the delay and frequency windows exported to the Memorandum.
#include <gtest/gtest.h>

#include "collectors/memorandum_window.h"
#include "statistics/ninety_windows.h"

namespace {

class NinetyExports : public qvtest::NinetyWindows {
 protected:
  void SetUp() override { start(qvref::randomDraws(60, 5)); }
  static QStringList firstTen(const NinetyWindow* window) {
    QStringList numbers;
    for (int row = 0; row < 10; ++row) numbers << window->numeri[row]->text();
    return numbers;
  }
  static QStringList slotTexts(int from, int to) {
    QStringList texts;
    for (int k = from; k <= to; ++k) texts << Form49->Edit[k - 1]->text();
    return texts;
  }
};

}  // namespace

TEST_F(NinetyExports, DelayWindowFillsTheFirstFreeSlotsWithItsSource) {
  Form49->Edit[0]->write("7");  // a number typed before: slot 1 is taken
  delays("Su Bari");
  platform.clearRecords();
  Form2->BitBtn7->click();
  EXPECT_EQ(platform.messages, QStringList{"Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> "
                                           "Memorandum per consultarli."});
  EXPECT_EQ(slotTexts(2, 11), firstTen(Form2));
  EXPECT_EQ(Form49->Edit[1]->toolTip(), "Numero Importato da I Ritardi dei 90 Numeri Su Bari");
  EXPECT_EQ(Form49->Edit[10]->toolTip(), "Numero Importato da I Ritardi dei 90 Numeri Su Bari");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Bari");
  EXPECT_FALSE(Form49->isVisible());
}

TEST_F(NinetyExports, FrequencyWindowRunsOutOfSlotsAndShowsTheMemorandum) {
  for (int k = 1; k <= 25; ++k) Form49->Edit[k - 1]->write(QString::number(k));
  frequencies("Su Roma");
  Form3->BitBtn1->click();  // by number: the first ten rows are 1..10
  platform.clearRecords();
  Form3->BitBtn3->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: spazio in Memorandum insufficiente"});
  EXPECT_EQ(slotTexts(26, 32), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(Form49->Edit[31]->toolTip(), "Numero Importato da Le Frequenze dei 90 Numeri Su Roma");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");
  EXPECT_TRUE(Form49->isVisible());
}
