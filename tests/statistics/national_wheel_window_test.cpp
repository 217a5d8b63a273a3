// The national wheel's window: its span and the national delays and frequencies
// it shows in the delay and frequency windows.
#include <gtest/gtest.h>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "shared/rich_edit.h"
#include "shared/state.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_pairs_window.h"
#include "statistics/national_wheel_window.h"
#include "support/program_folder.h"
#include "systems/reduced_systems_window.h"

namespace {

// 3900 draws, national draws 1..8: national draw k reads k 2 3 4 5 (draw 2 holds 2 twice).
class NationalWheelWindow : public qvtest::WindowsTest {
 protected:
  // Writes 3900 ordinary and 8 national draws and starts the program. The records are cleared
  // last, so each test sees only what its own presses raise.
  void SetUp() override {
    qvtest::writeSampleArchive(folder, 3900, 8);
    startProgram();
    Form1->BitBtn74->click();
    platform.clearRecords();
  }
  // Only writes the span texts into Form72. A later press reads them.
  static void span(const QString& from, const QString& to) {
    Form72->ComboBox3->write(from);
    Form72->ComboBox4->write(to);
  }
  // The value and second value of the row showing `number` in a result window.
  template <class Window>
  static std::pair<QString, QString> row(Window* w, int number) {
    // Rows are ranked, so a number's row moves between runs and is found by its number box. A
    // number that no row shows gives the empty pair, which matches no expected pair.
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
  // National draw 1 is the only one holding 1: it ages to 1 and is reset, then draws 2..8 leave it
  // at 7 with longest 1. 6, out only in draw 6, ends at 2 with longest 6. 2, out in every draw,
  // stays 0 with longest 1. 50, never out, reaches 8 with no maximum.
  EXPECT_EQ(row(Form2, 1), (std::pair<QString, QString>{"7", "1"}));
  EXPECT_EQ(row(Form2, 6), (std::pair<QString, QString>{"2", "6"}));
  EXPECT_EQ(row(Form2, 2), (std::pair<QString, QString>{"0", "1"}));
  EXPECT_EQ(row(Form2, 50), (std::pair<QString, QString>{"8", "0"}));
  // Ranking from number order, row 0 holds 1 at 7 until number 9 at 8 is the first larger key met.
  // The swap puts 9 there, and no later key beats 8.
  EXPECT_EQ(Form2->numeri[0]->text(), "9") << "the first of the never drawn, as the exchange ranking leaves them";

  // The steps of the delay window move the national span end.
  Form2->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  // The backward step lowers the end to 7, both in Form72 and in the delay window's label.
  Form2->SpeedButton2->click();
  EXPECT_EQ(Form72->ComboBox4->text(), "7");
  EXPECT_EQ(Form2->Label113->text(), "7");
  EXPECT_EQ(row(Form2, 8), (std::pair<QString, QString>{"7", "0"}));
}

TEST_F(NationalWheelWindow, FrequenciesFillTheFrequencyWindowInNationalMode) {
  span("3", "6");
  Form72->BitBtn8->click();
  ASSERT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->windowTitle(), "Le Frequenze dei 90 numeri sulla Ruota Nazionale");
  EXPECT_EQ(Form3->Label113->text(), "6");
  EXPECT_EQ(row(Form3, 3).first, "5") << "four draws, and 3 twice in national draw 3";
  // 6 comes out once, so its frequency is the span's four draws per outing, 4. 1 is out only in
  // draw 1, outside the span, so it counts nothing.
  EXPECT_EQ(row(Form3, 6).first, "1");
  EXPECT_EQ(row(Form3, 6).second, "4");
  EXPECT_EQ(row(Form3, 1).first, "0");
}

TEST_F(NationalWheelWindow, ASpanEndPastTheLastNationalDrawIsClampedAndAnnouncedAfterTheDecades) {
  // A start keyword and an end past the eighth national draw: the end is cut to 8 and no box is
  // shown.
  span("Prima Estrazione", "6500");
  Form72->BitBtn5->click();
  EXPECT_EQ(Form72->ComboBox4->text(), "8");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  // Once sorgentedecinenazionale is "super", the same cut on the frequency press is announced with
  // the last national draw's number.
  Form72->sorgentedecinenazionale = "super";
  span("1", "6500");
  Form72->BitBtn8->click();
  EXPECT_EQ(platform.messages, QStringList{"Non esistono estrazioni successive alla 8"});
  EXPECT_EQ(Form72->ComboBox4->text(), "8");
}

TEST_F(NationalWheelWindow, ABadSpanChangesNothing) {
  struct Case { const char* from; const char* to; };
  // Starts 0 and -3 are refused here, though resolveSpan raises such starts to 1. Each case must
  // raise exactly one error, keep both texts as typed, show no window and leave the national flag
  // at 0.
  for (const Case c : {Case{"0", "8"}, Case{"-3", "8"}, Case{"40000", "8"}, Case{"x", "8"}, Case{"1", "fine"}}) {
    span(c.from, c.to);
    Form72->BitBtn5->click();
    EXPECT_EQ(platform.errors.size(), 1) << c.from << " " << c.to;
    EXPECT_EQ(Form72->ComboBox3->text(), c.from);
    EXPECT_EQ(Form72->ComboBox4->text(), c.to);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(sharedFlags.risultatinazionale, 0);
    platform.clearRecords();
  }
}

TEST_F(NationalWheelWindow, TheBestPairsAreListedSteppedAndExportedFromTheirOwnRanking) {
  Form72->ComboBox7->write("3");
  Form72->ComboBox1->write("Frequenti");
  Form72->BitBtn21->click();
  ASSERT_TRUE(Form75->isVisible());
  EXPECT_EQ(Form75->windowTitle(), "I 3 Ambi più Frequenti sulla Ruota Nazionale - Quadrivento");
  EXPECT_EQ(Form75->Label17->text(), "I 3 Ambi più Frequenti");
  EXPECT_EQ(Form75->Label113->text(), "8");
  EXPECT_EQ(sharedFlags.risultatinazionale, 1);
  // The ranking is asked for five pairs though three are listed. The first three lines must match
  // it, each with its rank and the span 1..8.
  const auto expected = qv::nationalPairs(archiveState.archivio, 1, 8, qv::PairRanking::Frequent, 5);
  const QStringList lines = qv::righe(Form75->RichEdit1);
  ASSERT_EQ(lines.size(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(lines[r].toStdString(), qv::plainText(qv::pairLine(r + 1, expected[r], 1, 8)));

  // Five pairs go, whatever the count listed; a repeated number keeps its last place.
  std::vector<int> numbers;
  for (const auto& p : expected) numbers.insert(numbers.end(), {p.first, p.second});
  QStringList kept;
  // A number is kept only when it does not appear again further on. For example, pairs (2,3),(2,4)
  // give 2 3 2 4 and keep 3 2 4.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (std::find(numbers.begin() + i + 1, numbers.end(), numbers[i]) == numbers.end())
      kept << QString::number(numbers[i]);
  ASSERT_LT(kept.size(), 5) << "the sample's pairs share their numbers";
  Form75->BitBtn1->click();
  for (int k = 0; k < kept.size(); ++k) EXPECT_EQ(Form49->Edit[k]->text(), kept[k]);
  EXPECT_EQ(Form49->ComboBox5->text(), "sulla Ruota Nazionale");
  EXPECT_TRUE(platform.messages.last().startsWith("Attenzione: "));
  platform.clearRecords();
  Form75->BitBtn8->click();  // fewer than five numbers: refused, nothing written
  EXPECT_FALSE(Form31->isVisible());
  EXPECT_NE(Form31->Label5->text(), "Numeri Importati da: \"Ambi Più Frequenti sulla R. Naz.\"");

  // The steps move the national span end; a kind that is none of the items is refused.
  Form75->SpeedButton1->click();
  EXPECT_EQ(platform.messages.last(), "Nessuna estrazione successiva");
  Form75->SpeedButton2->click();
  EXPECT_EQ(Form72->ComboBox4->text(), "7");
  EXPECT_EQ(Form75->Label113->text(), "7");
  platform.clearRecords();
  // The item match is exact. Lower-case text is no item, so one message is raised and both the
  // pairs window and Form72 return to Frequenti.
  Form75->ComboBox1->write("frequenti");
  Form75->ComboBox1Change();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form75->ComboBox1->text(), "Frequenti");
  EXPECT_EQ(Form72->ComboBox1->text(), "Frequenti");

  // Once the national window is closed a run no longer raises the national mode.
  Form72->close();
  Form75->ComboBox1->write("Ritardatari");
  Form75->ComboBox1Change();
  EXPECT_EQ(Form75->windowTitle(), "I 3 Ambi più Ritardatari sulla Ruota Nazionale - Quadrivento");
  EXPECT_EQ(sharedFlags.risultatinazionale, 0);
}

}  // namespace
