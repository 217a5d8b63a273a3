// "Analisi andamento blocchi di numeri" and its statistics sheets, driven through their controls.
#include <gtest/gtest.h>

#include <QLabel>

#include "statistics/block_1_30_sheet_window.h"
#include "statistics/block_31_60_sheet_window.h"
#include "statistics/block_61_90_sheet_window.h"
#include "statistics/blocks_window.h"
#include "statistics/chosen_block_sheet_window.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"

namespace {

// Number of draws in the archive the Blocks fixture opens; the whole-archive run expects the end
// box to be rewritten to this value.
constexpr int kDraws = 90;

// Each test starts the program on an archive and clicks BitBtn15 of Form1 before it uses any
// control of Form10.
class Blocks : public qvtest::NinetyWindows {
 protected:
  // Opens a 90-draw archive built by the reference generator; BlockSheets overrides this with its
  // own archive.
  void SetUp() override { open(qvref::tieHeavyDraws(kDraws, 60, 31)); }
  void open(const std::vector<qv::DrawRecord>& archive) {
    start(archive);
    Form1->BitBtn15->click();
    // Clears the records after opening, so the messages and errors that tests check come only from
    // their own clicks.
    platform.clearRecords();
  }
  // Only writes the wheel, first-draw and last-draw boxes; the test still has to click a compute
  // button for anything to be calculated.
  static void span(const QString& wheel, const QString& first, const QString& last) {
    Form10->ComboBox5->write(wheel);
    Form10->ComboBox1->write(first);
    Form10->ComboBox2->write(last);
  }
  // An area's figures as its labels show them: outings then delays, ambi first.
  static std::array<QString, 10> area(int row) {
    // Rows 0 to 2 are the fixed blocks 1-30, 31-60 and 61-90. Row 3 is the user's block, which is
    // filled from ComboBox3 and ComboBox4.
    const TForm10::Area& a = Form10->aree[row];
    return {a.parti->text(),      a.arriva->text(),     a.sortite[0]->text(), a.sortite[1]->text(),
            a.sortite[2]->text(), a.sortite[3]->text(), a.ritardi[0]->text(), a.ritardi[1]->text(),
            a.ritardi[2]->text(), a.ritardi[3]->text()};
  }
  // Builds the ten label texts a row should show from the reference: the span's two ends, then
  // counts[0..3] and delays[0..3], in the same order area() reads them.
  static std::array<QString, 10> expected(const qvref::BlockRow& row, int first, int last) {
    std::array<QString, 10> texts{QString::number(first), QString::number(last)};
    for (int c = 0; c < 4; ++c) {
      texts[2 + c] = QString::number(row.counts[c]);
      texts[6 + c] = QString::number(row.delays[c]);
    }
    return texts;
  }
  // A sheet's band as its labels show it: outings, span, mean, delay, percentage, clovers shown.
  static std::array<QString, 6> band(const BlockSheetWindow* sheet, int b) {
    // isVisibleTo(sheet) counts the clovers the sheet would show, whether or not the sheet itself
    // is on screen.
    int shown = 0;
    for (const QLabel* image : sheet->quadrifogli[b]) shown += image->isVisibleTo(sheet);
    return {sheet->sortite[b]->text(), sheet->estrazioni[b]->text(), sheet->medie[b]->text(),
            sheet->ritardi[b]->text(),  sheet->percentuali[b]->text(), QString::number(shown)};
  }
};

// In 1000 draws Bari holds two numbers of 1-30 in 100 of them, the last 25 draws before the end.
class BlockSheets : public Blocks {
 protected:
  // Every draw gives Bari 31 40 50 61 70, so the block 1-30 gets nothing from these draws.
  void SetUp() override {
    std::vector<qv::DrawRecord> d(1000, qvref::drawOf({{1, {31, 40, 50, 61, 70}}}));
    // The indices run 974, 965, down to 83, which are draws 975 down to 84, nine draws apart. The
    // last one, draw 975, leaves a delay of 25 at draw 1000, and 1 and 2 are exactly one ambo of
    // the block 1-30.
    for (int k = 0; k < 100; ++k) d[974 - 9 * k] = qvref::drawOf({{1, {1, 2, 40, 61, 70}}});
    open(d);
  }
};

}  // namespace

// Checks that the three fixed blocks and the user's block are computed and shown apart, and that
// each opens its own sheet.
TEST_F(Blocks, ThreeBlocksAndTheUsersBlockEachKeepTheirOwnFigures) {
  // Before any computation, the analysis buttons of the block 1-30 and of the user's block are
  // disabled.
  for (const qv::Button* b : {Form10->aree[0].analisi, Form10->aree[3].analisi}) EXPECT_FALSE(b->isEnabled());
  span("Su Tutte le Ruote", "Prima Estrazione", "Ultima Estrazione");
  Form10->BitBtn1->click();
  // The joined box texts are printed on failure, so any unexpected box can be read in the test
  // output.
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  // The placeholder texts in the span boxes are rewritten to the draws they stand for, 1 and 90.
  EXPECT_EQ(Form10->ComboBox1->text(), "1");
  EXPECT_EQ(Form10->ComboBox2->text(), QString::number(kDraws));
  // The last argument is the wheel. 0 means all wheels, which matches "Su Tutte le Ruote".
  const auto three = qvref::blocks(draws, {{1, 30}, {31, 60}, {61, 90}}, 1, kDraws, 0);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(area(row), expected(three[row], 1, kDraws)) << row;
    EXPECT_TRUE(Form10->aree[row].analisi->isEnabled());
  }
  // Computing the three blocks leaves the user's row at its "xx" placeholder, and its button stays
  // disabled.
  EXPECT_EQ(Form10->aree[3].parti->text(), "xx");
  EXPECT_FALSE(Form10->aree[3].analisi->isEnabled());

  span("Su Genova", "20", "9999");
  Form10->ComboBox3->write("25");
  Form10->ComboBox4->write("40");
  Form10->BitBtn2->click();
  // An end past the last draw is used as typed: its draws bring nothing and the delays
  // are measured from it.
  EXPECT_EQ(Form10->ComboBox2->text(), "9999");
  // Wheel 4 matches "Su Genova", and the span 20 to 9999 is used as typed.
  const auto users = qvref::blocks(draws, {{25, 40}}, 20, 9999, 4);
  EXPECT_EQ(area(3), expected(users[0], 20, 9999));
  EXPECT_EQ(Form10->dan->text(), "25");
  EXPECT_EQ(Form10->an->text(), "40");
  EXPECT_TRUE(Form10->aree[3].analisi->isEnabled());
  // The row of the block 1-30 keeps the figures computed on all wheels over 1..90, even though the
  // boxes now read Genova and 20..9999.
  EXPECT_EQ(area(0), expected(three[0], 1, kDraws)) << "the block 1-30 keeps its figures";

  // Each sheet shows its own block.
  Form10->aree[0].analisi->click();
  EXPECT_TRUE(Form11->isVisible());
  // The sheet reads the wheel box at the click, not the wheel the block was computed on.
  EXPECT_EQ(Form11->cheruota->text(), "Su Genova");
  // 9999 - 20 + 1 = 9980, taken from the boxes at the click. The outings, by contrast, are those
  // of the earlier all-wheels run.
  const int sheetSpan = 9999 - 20 + 1;
  EXPECT_EQ(band(Form11, 0)[0], QString::number(three[0].counts[0]));
  EXPECT_EQ(band(Form11, 0)[1], QString::number(sheetSpan));
  Form10->aree[3].analisi->click();
  EXPECT_TRUE(Form14->isVisible());
  // Form14 shows the user's bounds as "lo-hi" and also in the separate labels range7 and range6.
  EXPECT_EQ(Form14->range->text(), "25-40");
  EXPECT_EQ(qv::child<qv::Label>(Form14, "range7")->text(), "25");
  EXPECT_EQ(qv::child<qv::Label>(Form14, "range6")->text(), "40");
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(band(Form14, c)[0], QString::number(users[0].counts[c])) << c;
    EXPECT_EQ(band(Form14, c)[3], QString::number(users[0].delays[c])) << c;
  }
  Form10->aree[1].analisi->click();
  Form10->aree[2].analisi->click();
  // Form12 and Form13 are the sheets of 31-60 and 61-90. Band c is indexed like counts[c] and
  // delays[c].
  EXPECT_EQ(band(Form12, 1)[0], QString::number(three[1].counts[1]));
  EXPECT_EQ(band(Form13, 3)[3], QString::number(three[2].delays[3]));
}

// Checks the mean, ratio and clover figures of a sheet, and what the sheet shows when the span is
// zero or the span box holds no number.
TEST_F(BlockSheets, ComputeMeanRatioAndClovers) {
  span("Su Bari", "1", "1000");
  Form10->BitBtn1->click();
  Form10->aree[0].analisi->click();
  // Traced from the archive: 100 outings over 1000 draws gives a mean of 1000 / 100 = 10. The
  // delay is 25, and 25 / 10 is shown with a decimal comma as "2,5".
  EXPECT_EQ(band(Form11, 0), (std::array<QString, 6>{"100", "1000", "10", "25", "2,5", "4"}));
  // Terni never come out, so the delay is the full span of 1000, and the mean and percentage read
  // "NON DISPONIBILE".
  EXPECT_EQ(band(Form11, 1), (std::array<QString, 6>{"0", "1000", "NON DISPONIBILE", "1000", "NON DISPONIBILE", "0"}));

  // A span of 0 at the click: no ratio, no division by zero.
  Form10->ComboBox1->write("1001");
  // With a first draw of 1001 and a last of 1000, the span is 1000 - 1001 + 1 = 0. The outings
  // still show the 100 found by the earlier computation, while the mean is 0 and no clover shows.
  Form10->aree[0].analisi->click();
  EXPECT_EQ(band(Form11, 0), (std::array<QString, 6>{"100", "0", "0", "25", "NON DISPONIBILE", "0"}));
  // A span box that is no number: the conversion error, and the sheet keeps what it showed.
  platform.clearRecords();
  Form10->ComboBox2->write("Ultima Estrazione");
  Form10->aree[0].analisi->click();
  EXPECT_EQ(platform.errors, QStringList{"'Ultima Estrazione' is not a valid integer value"});
  // The draws label still shows the 0 from the previous click, because the conversion error stops
  // the update.
  EXPECT_EQ(band(Form11, 0)[1], "0");
}

// Covers the refusals, conversion errors and empty spans, then the two printed reports, the help
// message and the image print of a sheet.
TEST_F(Blocks, RefusalsReportsHelpAndTheSheetsPrint) {
  Form10->SpeedButton1->click();
  Form10->SpeedButton2->click();
  // Both print buttons refuse while nothing has been computed. Each one raises its own message,
  // and nothing is printed.
  ASSERT_EQ(platform.messages.size(), 2);
  EXPECT_TRUE(platform.messages[0].startsWith("Attenzione, prima di stampare devi calcolare l'andamento dei 3 blocchi"));
  EXPECT_TRUE(platform.messages[1].startsWith("Attenzione, prima di stampare devi calcolare l'andamento di un blocco"));
  EXPECT_TRUE(platform.printedTexts.isEmpty());

  struct Case {
    QString wheel, first, last, lo;
    QString message;
  };
  // The first case has a first draw below 1. The second case has a wheel name without "Su", which
  // is not one of the combo's items.
  const Case cases[] = {
      {"Su Bari", "0", "50", "1", "Attenzione: l'estrazione di partenza non può essere inferiore a 1"},
      {"Bari", "1", "50", "1", "Ruota non valida: scegli una delle ruote dell'elenco"},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    span(c.wheel, c.first, c.last);
    Form10->BitBtn1->click();
    Form10->BitBtn2->click();
    // Both compute buttons give the same refusal, and neither fills a row.
    EXPECT_EQ(platform.messages, (QStringList{c.message, c.message}));
    EXPECT_EQ(Form10->aree[0].parti->text(), "xx");
    EXPECT_EQ(Form10->aree[3].parti->text(), "xx");
  }
  platform.clearRecords();
  span("Su Bari", "Prima Estrazione", "50");
  Form10->ComboBox3->write("dieci");
  Form10->BitBtn2->click();
  EXPECT_EQ(platform.errors, QStringList{"'dieci' is not a valid integer value"});
  // When the conversion fails, the first-draw placeholder is not rewritten to "1".
  EXPECT_EQ(Form10->ComboBox1->text(), "Prima Estrazione");

  // Start above the end: no draw scanned, delays equal to the end, the sheets available all the same.
  span("Su Bari", "60", "50");
  Form10->BitBtn1->click();
  // Traced for the 31-60 row with first 60 and last 50: no draw is scanned, so every count is 0
  // and every delay is the end draw, 50.
  EXPECT_EQ(area(1), (std::array<QString, 10>{"60", "50", "0", "0", "0", "0", "50", "50", "50", "50"}));
  EXPECT_TRUE(Form10->aree[1].analisi->isEnabled());

  span("Su Roma", "1", "70");
  Form10->BitBtn1->click();
  Form10->ComboBox3->write("10");
  Form10->ComboBox4->write("40");
  Form10->BitBtn2->click();
  platform.clearRecords();
  Form10->SpeedButton1->click();
  Form10->SpeedButton2->click();
  ASSERT_EQ(platform.printedTexts.size(), 2);
  // Only the first 34 lines of the three-block report and the first 16 of the user report are
  // compared. The three-block report splits into 36 lines in all.
  const QStringList three = platform.printedTexts[0].split('\n').mid(0, 34);
  const QStringList users = platform.printedTexts[1].split('\n').mid(0, 16);
  EXPECT_EQ(platform.printedTexts[0].split('\n').size(), 36);
  // Headings are indented by 24 spaces.
  EXPECT_EQ(three[1], QString(24, ' ') + "Analisi andamento blocchi di numeri (1/30 - 31/60 - 61/90)");
  EXPECT_EQ(three[2], QString(24, ' ') + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 70 Su Roma");
  EXPECT_EQ(three[6], "I numeri da 1 a 30 hanno formato: ");
  const TForm10::Area& a = Form10->aree[1];
  // The 31-60 section reads its outings and its delays from row 1's labels, so the report matches
  // what the window shows.
  EXPECT_EQ(three[16], a.sortite[0]->text() + " Ambi - " + a.sortite[1]->text() + " Terni - " + a.sortite[2]->text() +
                           " Quaterne - " + a.sortite[3]->text() + " Cinquine");
  EXPECT_EQ(three[18], "Il ritardo degli Ambi è di: " + a.ritardi[0]->text() + " estrazioni");
  EXPECT_EQ(three[24], "I numeri da 61 a 90 hanno formato: ");
  EXPECT_EQ(three[33], "Analisi Gruppi di Numeri calcolati con Quadrivento - by www.quadrivento.it");
  EXPECT_EQ(users[1], QString(24, ' ') + "Analisi andamento blocchi di numeri (10/40)");
  EXPECT_EQ(users[6], "I numeri da 10 a 40 hanno formato: ");
  EXPECT_EQ(users[12], "Il ritardo delle Cinquine è di: " + Form10->aree[3].ritardi[3]->text() + " estrazioni");
  // Both reports end with the same footer line.
  EXPECT_EQ(users[15], three[33]);

  Form10->BitBtn7->click();
  // BitBtn7 shows a help message that starts by asking for the wheel and the two draws.
  EXPECT_TRUE(platform.messages.last().startsWith("Indica la ruota, l'estrazione di partenza e quella di arrivo e"));
  Form10->aree[3].analisi->click();
  Form14->SpeedButton2->click();
  // The sheet's SpeedButton2 prints one image, and the button is still visible after the print.
  EXPECT_EQ(platform.printedImages.size(), 1);
  EXPECT_TRUE(Form14->SpeedButton2->isVisible());
}
