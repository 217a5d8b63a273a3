// The national wheel's window: its span and the national delays and frequencies
// it shows in the delay and frequency windows.
#include <gtest/gtest.h>

#include "archive/national_wheel_window.h"
#include "main/main_window.h"
#include "shared/state.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "support/program_folder.h"

namespace {

// 3900 draws, national draws 1..8: national draw k reads k 2 3 4 5 (draw 2 holds 2 twice).
class NationalWheelWindow : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // A sample of 3900 draws, of which the last 8 are national draws.
    qvtest::writeSampleArchive(folder, 3900, 8);
    startProgram();
    Form1->BitBtn74->click();
    // Clears the messages and errors recorded during startup, so each test sees only its own.
    platform.clearRecords();
  }
  static void span(const QString& from, const QString& to) {
    Form72->ComboBox3->write(from);
    Form72->ComboBox4->write(to);
  }
  // The value and second value of the row showing `number` in a result window.
  template <class Window>
  static std::pair<QString, QString> row(Window* w, int number) {
    // Scans all 90 rows for the number's label. The pair is empty when no row shows the number.
    for (int r = 0; r < 90; ++r)
      if (w->numeri[r]->text() == QString::number(number)) return {w->valori[r]->text(), w->secondi[r]->text()};
    return {};
  }
};

TEST_F(NationalWheelWindow, DelaysFillTheDelayWindowInNationalMode) {
  Form72->BitBtn5->click();
  EXPECT_EQ(Form72->ComboBox3->text(), "1");
  EXPECT_EQ(Form72->ComboBox4->text(), "8");
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->windowTitle(), "I 90 numeri sulla Ruota Nazionale ordinati per Ritardo");
  EXPECT_EQ(Form2->ComboBox1->text(), "sulla Ruota Nazionale");
  EXPECT_FALSE(Form2->ComboBox1->isEnabled());
  EXPECT_EQ(Form2->Label113->text(), "8");
  EXPECT_EQ(sharedFlags.risultatinazionale, 1);
  // The delay is 8 minus the last draw holding the number. Number 1 is only in draw 1, giving 7.
  // Number 6 gives 8-6=2, number 2 is in every draw and gives 0, and number 50 is never drawn and
  // gives 8.
  EXPECT_EQ(row(Form2, 1), (std::pair<QString, QString>{"7", "1"}));
  EXPECT_EQ(row(Form2, 6), (std::pair<QString, QString>{"2", "6"}));
  EXPECT_EQ(row(Form2, 2), (std::pair<QString, QString>{"0", "1"}));
  EXPECT_EQ(row(Form2, 50), (std::pair<QString, QString>{"8", "0"}));
  EXPECT_EQ(Form2->numeri[0]->text(), "9") << "the first of the never drawn, as the exchange ranking leaves them";

  // The steps of the delay window move the national span end.
  Form2->SpeedButton1->click();
  // At the last national draw, the forward step moves nothing and shows a message.
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  Form2->SpeedButton2->click();
  EXPECT_EQ(Form72->ComboBox4->text(), "7");
  EXPECT_EQ(Form2->Label113->text(), "7");
  // With the span ending at 7, number 8 is never drawn, so its delay is 7.
  EXPECT_EQ(row(Form2, 8), (std::pair<QString, QString>{"7", "0"}));
}

TEST_F(NationalWheelWindow, FrequenciesFillTheFrequencyWindowInNationalMode) {
  span("3", "6");
  Form72->BitBtn8->click();
  ASSERT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->windowTitle(), "Le Frequenze dei 90 numeri sulla Ruota Nazionale");
  EXPECT_EQ(Form3->Label113->text(), "6");
  EXPECT_EQ(row(Form3, 3).first, "5") << "four draws, and 3 twice in national draw 3";
  // In span 3 to 6, number 6 is drawn once, in draw 6.
  EXPECT_EQ(row(Form3, 6).first, "1");
  EXPECT_EQ(row(Form3, 6).second, "4");
  EXPECT_EQ(row(Form3, 1).first, "0");
}

TEST_F(NationalWheelWindow, ASpanEndPastTheLastNationalDrawIsClampedAndAnnouncedAfterTheDecades) {
  // An end past draw 8 is clamped to 8 without a message box.
  span("Prima Estrazione", "6500");
  Form72->BitBtn5->click();
  EXPECT_EQ(Form72->ComboBox4->text(), "8");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  Form72->sorgentedecinenazionale = "super";
  span("1", "6500");
  Form72->BitBtn8->click();
  // With sorgentedecinenazionale set to "super", the same clamp also records a message naming draw
  // 8.
  EXPECT_EQ(platform.messages, QStringList{"Non esistono estrazioni successive alla 8"});
  EXPECT_EQ(Form72->ComboBox4->text(), "8");
}

TEST_F(NationalWheelWindow, ABadSpanChangesNothing) {
  struct Case { const char* from; const char* to; };
  // Zero, negative, too large and non-numeric bounds each record one error. The boxes keep the
  // typed text, the delay window stays hidden and the national flag stays 0.
  for (const Case c : {Case{"0", "8"}, Case{"-3", "8"}, Case{"40000", "8"}, Case{"x", "8"}, Case{"1", "fine"}}) {
    span(c.from, c.to);
    Form72->BitBtn5->click();
    EXPECT_EQ(platform.errors.size(), 1) << c.from << " " << c.to;
    EXPECT_EQ(Form72->ComboBox3->text(), c.from);
    EXPECT_EQ(Form72->ComboBox4->text(), c.to);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(sharedFlags.risultatinazionale, 0);
    // Clears the records so the next case's single error is counted alone.
    platform.clearRecords();
  }
}

}  // namespace
