// The decades of the national wheel: the run from the national window, the result
// window's rows, re-runs, steps, choice of the decade, exports, back-link and print.
#include <gtest/gtest.h>

#include <QTest>

#include "archive/archive_state.h"
#include "archive/national.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "shared/state.h"
#include "statistics/national_decades_window.h"
#include "statistics/national_pairs_window.h"
#include "statistics/national_wheel_window.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/systems_state.h"

namespace {

// 3900 draws and eight national draws (the third not held):
//   1: 10 11 50 60 70    2: 20 21 22 90 01   3: 00 00 00 00 00   4: 10 12 13 40 80
//   5: 30 31 41 42 85    6: 90 05 06 07 33   7: 10 20 30 40 50   8: 11 19 55 56 57
// With "ambo": 90-09 out at 2 and 6, 10-19 at 1, 4 and 8, 20-29 at 2, 30-39 and 40-49 at
// 5, 50-59 at 8; 60-69, 70-79 and 80-89 never.
class NationalDecadesWindow : public qvtest::WindowsTest {
 protected:
  // The national file is written before startProgram so the program loads these eight draws
  // alongside the 3900-draw sample. BitBtn74 opens the national window.
  void SetUp() override {
    qvtest::writeSampleArchive(folder, 3900, 0);
    std::string national;
    for (const qv::NationalDraw& d : std::vector<qv::NationalDraw>{{10, 11, 50, 60, 70},
                                                                   {20, 21, 22, 90, 1},
                                                                   {0, 0, 0, 0, 0},
                                                                   {10, 12, 13, 40, 80},
                                                                   {30, 31, 41, 42, 85},
                                                                   {90, 5, 6, 7, 33},
                                                                   {10, 20, 30, 40, 50},
                                                                   {11, 19, 55, 56, 57}})
      national += qv::formatNationalLine(d) + "\r\n";
    folder.write("ruotanazionale.dat", national);
    startProgram();
    Form1->BitBtn74->click();
    platform.clearRecords();
  }
  // Sets measure and class on the national window, then starts the decade run.
  static void run(const QString& measure, const QString& kind) {
    Form72->ComboBox10->write(measure);
    Form72->ComboBox9->write(kind);
    Form72->BitBtn29->click();
  }
  // The rows as the window shows them: label, value, longest delay.
  static std::vector<std::tuple<QString, QString, QString>> rows() {
    std::vector<std::tuple<QString, QString, QString>> shown;
    // Reads the nine rows from the result window's three label arrays.
    for (int r = 0; r < 9; ++r) shown.emplace_back(Form76->ris[r]->text(), Form76->rr[r]->text(), Form76->mr[r]->text());
    return shown;
  }
  // The figures the engine gives for the same span, threshold and measure, in the window's form.
  static std::vector<std::tuple<QString, QString, QString>> expected(int first, int last, int threshold,
                                                                      qv::DecadeMeasure measure) {
    std::vector<std::tuple<QString, QString, QString>> rows;
    for (const qv::DecadeFigures& d : qv::nationalDecades(archiveState.archivio, first, last, threshold, measure))
      rows.emplace_back(QString::fromStdString(qv::decadeLabel(d.decade)),
                        QString::number(qv::nationalDecadeValue(d, measure)), QString::number(d.longestDelay));
    return rows;
  }
  // Returns -1 when no row shows the label, so callers indexing rows with it rely on the label
  // being present.
  static int rowOf(const QString& label) {
    for (int r = 0; r < 9; ++r)
      if (Form76->ris[r]->text() == label) return r;
    return -1;
  }
};

TEST_F(NationalDecadesWindow, ARunRanksTheDecadesOfTheSpanAndShowsThem) {
  run("ritardo", "ambo");
  ASSERT_TRUE(Form76->isVisible());
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(Form76->windowTitle(), "Le decine che hanno maggiore ritardo di ambo sulla R. Naz.");
  // With no span typed, the run fills in 1..8, the count of national draws, and the result window
  // shows the end 8.
  EXPECT_EQ(Form72->ComboBox3->text(), "1");
  EXPECT_EQ(Form72->ComboBox4->text(), "8");
  EXPECT_EQ(Form76->Label113->text(), "8");
  EXPECT_EQ(Form76->Label114->text(), "8");
  EXPECT_EQ(Form72->sorgentedecinenazionale, "super");
  EXPECT_EQ(sharedFlags.risultatinazionale, 1);
  // The never drawn decades first, as the exchange ranking leaves them; 10-19 out at the
  // end, its longest gap 4 (between draws 4 and 8).
  EXPECT_EQ(rows(), expected(1, 8, 2, qv::DecadeMeasure::Delay));
  // 60-69 is never out in eight draws: delay 8. Its longest delay is 0 because that figure changes
  // only at an outing.
  EXPECT_EQ(rows()[0], std::make_tuple(QString("60-69"), QString("8"), QString("0")));
  // 10-19 is out at draws 1, 4 and 8. The run from 4 to 8 reaches 4, and its delay ends at 0.
  EXPECT_EQ(rows()[rowOf("10-19")], std::make_tuple(QString("10-19"), QString("0"), QString("4")));
  // 90-09 is out at 2 and 6. Draws 7 and 8 leave delay 2, and the run from 2 to 6 gives the
  // longest, 4.
  EXPECT_EQ(rows()[rowOf("90-09")], std::make_tuple(QString("90-09"), QString("2"), QString("4")));
  // One range on every bar, the smallest value less one to the largest plus one.
  for (int r = 0; r < 9; ++r) {
    // The values here run from 0 to 8, so every bar spans -1..9.
    EXPECT_EQ(Form76->ProgressBar[r]->minimum(), -1);
    EXPECT_EQ(Form76->ProgressBar[r]->maximum(), 9);
    EXPECT_EQ(Form76->ProgressBar[r]->value(), Form76->rr[r]->text().toInt());
  }
  EXPECT_TRUE(Form76->CheckBox[0]->isChecked());
  EXPECT_EQ(Form76->BitBtn13->text(), "Esporta i Numeri della Decina 60-69 a \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(Form76->BitBtn3->text(), "Esporta i Numeri della Decina 60-69 a \"MemoranduM\"");
  EXPECT_EQ(Form76->Label27->text(), "Esporta i Numeri della Decina 60-69");

  // Every measure and class, over another span.
  struct Case { const char* measure; const char* kind; qv::DecadeMeasure m; int threshold; const char* bars; const char* values; };
  const Case cases[] = {{"sortita", "ambo", qv::DecadeMeasure::Outings, 2, "GRAFICA SORTITE", "SORTITE"},
                        {"frequenza", "terno", qv::DecadeMeasure::Frequency, 3, "GRAFICA FREQUENZA", "FREQ."},
                        {"ritardo", "quaterna", qv::DecadeMeasure::Delay, 4, "GRAFICA RITARDO", "RITARDO"},
                        {"sortita", "cinquina", qv::DecadeMeasure::Outings, 5, "GRAFICA SORTITE", "SORTITE"}};
  for (const Case& c : cases) {
    // The span 2..7 is typed before each run, and the result window must echo the measure and
    // class it ran.
    Form72->ComboBox3->write("2");
    Form72->ComboBox4->write("7");
    run(c.measure, c.kind);
    EXPECT_EQ(rows(), expected(2, 7, c.threshold, c.m)) << c.measure << " " << c.kind;
    EXPECT_EQ(Form76->Label16->text(), c.bars);
    EXPECT_EQ(Form76->Label18->text(), c.values);
    EXPECT_EQ(Form76->ComboBox10->text(), c.measure);
    EXPECT_EQ(Form76->ComboBox9->text(), c.kind);
  }
  // Under "frequenza" the decades never out (frequency 0) come first.
  run("frequenza", "ambo");
  EXPECT_EQ(Form76->rr[0]->text(), "0");
  EXPECT_EQ(Form76->mr[0]->text(), "0");
}

TEST_F(NationalDecadesWindow, BadChoicesAndSpansChangeNothing) {
  run("ritardo", "ambo");
  const auto before = rows();
  platform.clearRecords();
  struct Case { const char* measure; const char* kind; const char* from; const char* to; };
  // A truncated measure, an empty class, class "0", and a start of "x" or "0" or an end of "fine"
  // must each raise one error and leave rows and title as they were.
  for (const Case c : {Case{"rit", "ambo", "1", "8"}, Case{"ritardo", "", "1", "8"}, Case{"ritardo", "0", "1", "8"},
                       Case{"sortita", "ambo", "x", "8"}, Case{"sortita", "ambo", "0", "8"},
                       Case{"sortita", "ambo", "1", "fine"}}) {
    Form72->ComboBox3->write(c.from);
    Form72->ComboBox4->write(c.to);
    run(c.measure, c.kind);
    EXPECT_EQ(platform.errors.size(), 1) << c.measure << " " << c.kind << " " << c.from << " " << c.to;
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(Form76->windowTitle(), "Le decine che hanno maggiore ritardo di ambo sulla R. Naz.");
    platform.clearRecords();
  }
}

TEST_F(NationalDecadesWindow, TheResultWindowRunsAgainAndStepsTheSpanEnd) {
  run("ritardo", "ambo");
  // Clicking a row's label ticks its box, unticks the first row's, and puts the decade in the
  // export caption.
  QTest::mouseClick(Form76->ris[3], Qt::LeftButton);
  EXPECT_TRUE(Form76->CheckBox[3]->isChecked());
  EXPECT_FALSE(Form76->CheckBox[0]->isChecked());
  EXPECT_EQ(Form76->Label26->text(), "Esporta i Numeri della Decina " + Form76->ris[3]->text());

  // Another class from the result window: the national window's twin takes it, and the
  // new run chooses row 1 again.
  Form76->ComboBox9->write("terno");
  // A class change in the result window is copied to the national window's combo and runs again,
  // and the new run ticks the first row again.
  Form76->ComboBox9Change();
  EXPECT_EQ(Form72->ComboBox9->text(), "terno");
  EXPECT_EQ(Form76->windowTitle(), "Le decine che hanno maggiore ritardo di terno sulla R. Naz.");
  EXPECT_EQ(rows(), expected(1, 8, 3, qv::DecadeMeasure::Delay));
  EXPECT_TRUE(Form76->CheckBox[0]->isChecked());
  EXPECT_FALSE(Form76->CheckBox[3]->isChecked());
  Form76->ComboBox10->write("sortita");
  Form76->ComboBox10Change();
  EXPECT_EQ(Form72->ComboBox10->text(), "sortita");
  EXPECT_EQ(rows(), expected(1, 8, 3, qv::DecadeMeasure::Outings));

  // Steps: back one draw; forward past the last national draw is brought back and announced.
  Form76->SpeedButton2->click();
  EXPECT_EQ(Form72->ComboBox4->text(), "7");
  EXPECT_EQ(Form76->Label113->text(), "7");
  EXPECT_EQ(rows(), expected(1, 7, 3, qv::DecadeMeasure::Outings));
  Form76->SpeedButton1->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  // The first forward returns to 8 quietly. The second would pass the last national draw, so it
  // stays at 8 with one message.
  Form76->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Non esistono estrazioni successive alla 8"});
  EXPECT_EQ(Form76->Label113->text(), "8");

  // Below the span start every row is 0, in decade order; never below draw 1.
  Form72->ComboBox3->write("3");
  Form72->ComboBox4->write("3");
  Form72->BitBtn29->click();
  Form76->SpeedButton2->click();
  EXPECT_EQ(Form76->Label113->text(), "2");
  for (int r = 0; r < 9; ++r) {
    EXPECT_EQ(Form76->ris[r]->text().toStdString(), qv::decadeLabel(r + 1));
    EXPECT_EQ(Form76->rr[r]->text(), "0");
    EXPECT_EQ(Form76->mr[r]->text(), "0");
  }
  Form72->ComboBox3->write("1");
  Form72->ComboBox4->write("1");
  Form72->BitBtn29->click();
  platform.clearRecords();
  // From a span ending at draw 1, a step back gives a message and leaves the end at 1.
  Form76->SpeedButton2->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione precedente"});
  EXPECT_EQ(Form72->ComboBox4->text(), "1");

  // Once the national window is closed, a run no longer raises the national mode.
  Form72->close();
  Form76->ComboBox9->write("ambo");
  Form76->ComboBox9Change();
  EXPECT_EQ(Form76->windowTitle(), "Le decine che hanno maggiore sortita di ambo sulla R. Naz.");
  EXPECT_EQ(sharedFlags.risultatinazionale, 0);
}

TEST_F(NationalDecadesWindow, TheChosenDecadeGoesToTheCollectingWindowsWhichLeadBack) {
  run("ritardo", "ambo");
  const QString draw = Form72->tot->text();
  QTest::mouseClick(Form76->ris[rowOf("90-09")], Qt::LeftButton);
  // The box is unticked after the click, yet the export still takes 90-09.
  Form76->CheckBox[rowOf("90-09")]->write(false);  // unticked, the captions still name it

  // The build-your-own window gets 90 and 1..9 unpadded, the source caption and the national draw
  // count, with two of its buttons disabled. Clicking its caption hides it and shows the result
  // window again.
  Form76->BitBtn13->click();
  ASSERT_TRUE(sistem->isVisible());
  const QStringList system{"90", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(sistem->caselle[k]->text(), system[k]);
  EXPECT_EQ(Form76->Edit1->text(), "90-09");
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Analisi Decine R. Naz.' maggior ritardo di ambo fra tutte");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Analisi Decine R. Naz.\"");
  EXPECT_EQ(sistem->Label50->text(), draw);
  EXPECT_EQ(sistem->ComboBox10->text(), "sulla Ruota Nazionale");
  EXPECT_FALSE(sistem->BitBtn9->isEnabled());
  EXPECT_FALSE(sistem->BitBtn11->isEnabled());
  QTest::mouseClick(sistem->ris1, Qt::LeftButton);
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_TRUE(Form76->isVisible());

  // The export to the reduced systems window leaves the build-your-own window hidden and empty
  // with its export flag 0. Clicking the source caption leads back to the result window even after
  // it was hidden.
  Form76->BitBtn2->click();
  ASSERT_TRUE(Form31->isVisible());
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Form31->e[k]->text().toInt(), system[k].toInt());  // padded by "Elabora"
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Analisi Decine R. Naz.\"");
  EXPECT_EQ(Form31->Label12->text(), draw);
  EXPECT_EQ(Form31->ComboBox10->text(), "sulla Ruota Nazionale");
  EXPECT_FALSE(Form31->BitBtn9->isEnabled());
  EXPECT_FALSE(Form31->BitBtn4->isEnabled());
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_EQ(sistem->caselle[0]->text(), "");
  EXPECT_EQ(systemsState.esportaridotti, 0);
  Form76->hide();
  QTest::mouseClick(Form31->Label5, Qt::LeftButton);
  EXPECT_TRUE(Form76->isVisible());

  // The Memorandum takes two digits and the national wheel; the pad is left alone.
  sistem->Pulisci1Click();
  platform.clearRecords();
  Form76->BitBtn3->click();
  const QStringList memo{"90", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Form49->Edit[k]->text(), memo[k]);
  EXPECT_EQ(Form49->ComboBox5->text(), "sulla Ruota Nazionale");
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Numeri Esportati con Successo!"));
  EXPECT_EQ(sistem->ris1->text(), "Numeri Inseriti Manualmente");
  EXPECT_EQ(systemsState.provenienzatuosistema, "");
}

TEST_F(NationalDecadesWindow, PrintsWhatItShows) {
  run("ritardo", "ambo");
  Form76->BitBtn16->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  EXPECT_EQ(lines[0], QString(180, '-'));
  EXPECT_TRUE(lines[1].startsWith("          Le decine della R. Naz. che hanno maggiore ritardo di ambo - Quadrivento by "));
  EXPECT_EQ(lines[4], "1= 60-69 - RITARDO= 8 - MAX RIT STORICO= 0");
  EXPECT_EQ(lines[4 + rowOf("10-19")], QString("%1= 10-19 - RITARDO= 0 - MAX RIT STORICO= 4").arg(rowOf("10-19") + 1));
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "");
  EXPECT_TRUE(lines[15].startsWith("Ritardi e Frequenze delle Decine sulla R. Naz. calcolati con Quadrivento - by "));
}

TEST_F(NationalDecadesWindow, TheNationalWindowShowsTheNationalDrawWheneverItIsShownAndHasItsHelp) {
  // Closing first makes the show below a fresh one. Draw 3896 of Form1 shows national draw 4,
  // whose first and fifth numbers are 10 and 80.
  Form72->close();
  Form1->Edit7->write("");
  Form1->Edit7->write("3896");
  Form72->show();
  EXPECT_EQ(Form72->tot->text(), "4");
  EXPECT_EQ(Form72->rn[0]->text(), "10");
  EXPECT_EQ(Form72->rn[4]->text(), "80");
  EXPECT_EQ(Form72->gg->text(), Form1->estrazioneMostrata().gg);
  // The help button gives exactly one message, on how to search a draw.
  Form72->BitBtn27->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Scrivi un numero di estrazione nella finestra 'Cerca Estrazione N:'"));
}

// The best pairs' export to "Sistemi Ridotti" goes through "Crea il Tuo Sistema Ridotto".
TEST_F(NationalDecadesWindow, TheBestPairsReachSistemiRidottiThroughTheRelay) {
  Form72->ComboBox7->write("5");
  Form72->BitBtn21->click();
  // The same five best pairs the window exported, turned into texts. Empty texts are dropped
  // before comparing with the boxes.
  const qv::ExportList list =
      qv::nationalPairsExport(qv::nationalPairs(archiveState.archivio, 1, 8, qv::PairRanking::Frequent, 5));
  QStringList kept;
  for (const std::string& text : qv::exportTexts(list)) kept << QString::fromStdString(text);
  kept.removeAll("");
  ASSERT_GE(kept.size(), 5);
  platform.clearRecords();
  // The export lands in the reduced systems window, leaving the relay hidden and cleared. A
  // message appears only when the list dropped numbers.
  Form75->BitBtn8->click();
  ASSERT_TRUE(Form31->isVisible());
  for (int k = 0; k < kept.size(); ++k) EXPECT_EQ(Form31->e[k]->text().toInt(), kept[k].toInt());
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Ambi Più Frequenti sulla R. Naz.\"");
  EXPECT_EQ(Form31->Label12->text(), Form72->tot->text());
  EXPECT_EQ(Form31->ComboBox10->text(), "sulla Ruota Nazionale");
  EXPECT_FALSE(Form31->BitBtn9->isEnabled());
  EXPECT_FALSE(Form31->BitBtn4->isEnabled());
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_EQ(sistem->caselle[0]->text(), "");
  EXPECT_EQ(systemsState.esportaridotti, 0);
  EXPECT_EQ(platform.messages.size(), list.dropped > 0 ? 1 : 0);
}

}  // namespace
