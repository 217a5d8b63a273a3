// "Estratto Determinato" and its two result windows, on a small archive whose figures
// are known, and on the real archive against a count made here.
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/fixed_extract_best_window.h"
#include "methods/fixed_extract_table_window.h"
#include "methods/fixed_extract_window.h"
#include "shared/rich_edit.h"
#include "shared/state.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/systems_state.h"

namespace {

// Roma is wheel 8, so its five extracts sit at record indexes 35..39.
constexpr int kRoma = 8;

// 20 draws, every wheel but Roma empty. Roma: 7 first in draws 10 and 11, 7 third in
// draw 20, 30 first in draw 3; draw 15 has no Roma at all; other Roma cells hold
// numbers 80..84 in draws 1..2.
std::vector<qv::DrawRecord> smallArchive() {
  // All 20 records start zeroed, so every cell not set below reads as empty.
  std::vector<qv::DrawRecord> draws(20);
  // Maps 1-based draw, wheel and extract to the record's flat index; for example draw 20, wheel 8,
  // extract 3 gives draws[19][37].
  const auto set = [&](int draw, int wheel, int extract, int number) {
    draws[draw - 1][5 * (wheel - 1) + extract - 1] = static_cast<std::uint8_t>(number);
  };
  // Roma's extracts in draws 1 and 2 hold 80..84, so number 80 first on Roma has outings at draws
  // 1 and 2: delay 18, longest 1.
  for (int d : {1, 2})
    for (int k = 1; k <= 5; ++k) set(d, kRoma, k, 79 + k);
  set(3, kRoma, 1, 30);
  set(10, kRoma, 1, 7);
  set(11, kRoma, 1, 7);
  set(20, kRoma, 3, 7);
  set(20, 1, 3, 7);  // and third on Bari in draw 20
  return draws;
}

// Every test starts from the small archive written into the program folder before the program
// starts.
class FixedExtract : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    qvtest::writeArchive(folder, smallArchive());
    startProgram();
    // Opens the window under test. Later tests take Form78 as already shown.
    Form1->BitBtn38->click();
    // Drops any boxes or prints from start-up, so counts in the tests see only their own actions.
    platform.clearRecords();
  }
  // The span defaults to the item texts, which the computation turns into draw numbers (1 and 20
  // here).
  static void choose(const QString& number, const QString& wheel, const QString& from = "Prima Estrazione",
                     const QString& to = "Ultima Estrazione") {
    Form78->Edit1->setText(number);
    Form78->ComboBox5->write(wheel);
    Form78->ComboBox6->write(from);
    Form78->ComboBox7->write(to);
  }
  // Reads each position as delay/outings/longest, the same order the expected lists use.
  static QStringList figures() {
    QStringList out;
    for (int k = 0; k < 5; ++k)
      out << Form78->r[k]->text() + "/" + Form78->s[k]->text() + "/" + Form78->m[k]->text();
    return out;
  }
  // Only an exact pure red counts as marked.
  static bool red(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(role) == QColor(255, 0, 0); }
};

TEST_F(FixedExtract, OneNumberAtTheFivePositions) {
  ASSERT_TRUE(Form78->isVisible());
  choose("07", "Su Roma");
  Form78->BitBtn6->click();
  // Running the computation replaces the span items with the draw numbers they stand for.
  EXPECT_EQ(Form78->ComboBox6->text(), "1");
  EXPECT_EQ(Form78->ComboBox7->text(), "20");
  // First position: out in 10 and 11, then nine draws; third position: out in the last draw.
  EXPECT_EQ(figures(), (QStringList{"9/2/10", "20/0/0", "0/1/20", "20/0/0", "20/0/0"}));
  // The red mark goes by value: a delay strictly above the longest. 20 over 0 marks the second
  // position, while 0 under 20 leaves the third unmarked.
  EXPECT_FALSE(red(Form78->r[0], QPalette::Window)) << "9 is below the longest, 10";
  EXPECT_TRUE(red(Form78->r[1], QPalette::Window));
  EXPECT_FALSE(red(Form78->r[2], QPalette::Window));
  EXPECT_EQ(Form78->Label4->text(), "07");
  EXPECT_EQ(Form78->Label60->text(), "Su Roma");
  EXPECT_EQ(Form78->r[0]->toolTip(),
            "Clicca qui per vedere l'ultima estrazione in cui è uscito il numero 07 in Prima Posizione Su Roma");
  EXPECT_EQ(Form78->r[2]->toolTip(), "Clicca qui per vedere l'ultima estrazione in cui è uscito il 07 in Terza "
                                     "Posizione Su Roma");
  // Printing and the Memorandum export become available only after a computation.
  EXPECT_TRUE(Form78->SpeedButton6->isEnabled());
  EXPECT_EQ(Form78->SpeedButton6->text(), "Stampa Statistiche per il N° 07");
  EXPECT_EQ(Form78->ris1->text(), "Salva il 07 in Memorandum");
  EXPECT_TRUE(Form78->BitBtn10->isEnabled());
  EXPECT_FALSE(Form78->Image2->isHidden());

  // On every wheel the draw-20 outings on Bari and Roma are two outings of the third position.
  choose("7", "Su Tutte le Ruote", "11", "20");
  Form78->BitBtn6->click();
  // Span 11..20 on all wheels: draw 11 gives the first position 1/1, then nine draws age it. In
  // draw 20, Bari's 7 closes a delay of 10 and Roma's 7 a delay of 0, so the result is two outings
  // with longest 10.
  EXPECT_EQ(figures(), (QStringList{"9/1/1", "10/0/0", "0/2/10", "10/0/0", "10/0/0"}));
  // A valid run raises no box of any kind.
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(FixedExtract, ABadChoiceIsRefusedBeforeAnythingChanges) {
  choose("7", "Su Roma");
  Form78->BitBtn6->click();
  const QStringList before = figures();
  struct Case {
    const char *number, *wheel, *from;
    // Empty, 0 and 91 fall outside 1..90 and "Su Rom" is not a wheel item, so each gets a message.
    // "x", "0" and "abc" fail conversion or the span check and get an error box.
    bool error;  // the conversion or span error box, else a message
  };
  for (const Case c : {Case{"", "Su Roma", "5", false}, Case{"0", "Su Roma", "5", false},
                       Case{"91", "Su Roma", "5", false}, Case{"x", "Su Roma", "5", true},
                       Case{"7", "Su Rom", "5", false}, Case{"7", "Su Roma", "0", true},
                       Case{"7", "Su Roma", "abc", true}}) {
    // Cleared per case, so each wrong input must raise exactly one box on its own.
    platform.clearRecords();
    choose(c.number, c.wheel, c.from, "12");
    Form78->BitBtn6->click();
    EXPECT_EQ(platform.allBoxes().size(), 1) << c.number << c.wheel << c.from;
    EXPECT_EQ((c.error ? platform.errors : platform.messages).size(), 1) << c.number << c.wheel << c.from;
    // The figures of the last good run stay as they were.
    EXPECT_EQ(figures(), before);
    // A refused run leaves the span combos showing what was typed.
    EXPECT_EQ(Form78->ComboBox6->text(), c.from);
    EXPECT_EQ(Form78->ComboBox7->text(), "12");
  }
}

TEST_F(FixedExtract, TheDelayPanelShowsTheLastOutingOfTheComputedSpanAndMarksItByValue) {
  choose("07", "Su Roma", "1", "15");
  Form78->BitBtn6->click();
  // Clicking a delay shows the last outing within the span the figures were computed on (1..15).
  // That is draw 11, not draw 20.
  Form78->ComboBox7->write("20");  // changed afterwards: the figures' own span still counts
  QTest::mouseClick(Form78->r[0], Qt::LeftButton);
  EXPECT_EQ(Form78->panel->tot->text(), "11");
  // Index 5*(8-1) = 35 is Roma's first extract in the panel's 50 cells.
  const qv::EditBox* roma1 = Form78->panel->caselle[5 * (kRoma - 1)];
  EXPECT_EQ(roma1->text(), "7");
  EXPECT_TRUE(red(roma1, QPalette::Base));
  EXPECT_TRUE(platform.allBoxes().isEmpty());

  // With one wheel only that wheel's cells are marked.
  Form78->ComboBox7->write("20");
  Form78->BitBtn6->click();
  QTest::mouseClick(Form78->r[2], Qt::LeftButton);
  // The third position's last outing is draw 20, where Bari also holds a 7 in its third cell,
  // index 2.
  EXPECT_EQ(Form78->panel->tot->text(), "20");
  EXPECT_TRUE(red(Form78->panel->caselle[5 * (kRoma - 1) + 2], QPalette::Base));
  EXPECT_FALSE(red(Form78->panel->caselle[2], QPalette::Base)) << "Bari's 7 is not on Roma";
  Form78->ComboBox5->write("Su Tutte le Ruote");
  // Marking reads the wheel choice at the time it runs. Once the choice is all wheels, Bari's
  // third cell is marked as well.
  Form78->segnala();
  EXPECT_TRUE(red(Form78->panel->caselle[2], QPalette::Base));
}

TEST_F(FixedExtract, PrintAndExportTakeTheComputedNumber) {
  choose("07", "Su Roma");
  Form78->BitBtn6->click();
  // The number is edited after computing; printing and export must still use 07.
  Form78->Edit1->setText("44");
  Form78->SpeedButton6->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split("\n");
  ASSERT_GE(lines.size(), 14);
  EXPECT_EQ(lines[0], QString(180, '-'));
  EXPECT_EQ(lines[1], QString(29, ' ') + "Statistiche di Posizione per il Numero 07 - Quadrivento by www.quadrivento.it");
  EXPECT_EQ(lines[4], "Numero Analizzato: 07");
  // Matches the 9/2/10 figures shown in the window for the first position.
  EXPECT_EQ(lines[6], "Prima Posizione: RITARDO: 9  -  SORTITA: 2  -  MASSIMO RITARDO STORICO: 10");
  EXPECT_EQ(lines[10], "Quinta Posizione: RITARDO: 20  -  SORTITA: 0  -  MASSIMO RITARDO STORICO: 0");
  EXPECT_EQ(lines[13], "Statistiche di Posizione su Estratto Determinato per Numeri Singoli - by www.quadrivento.it");

  Form78->BitBtn10->click();
  // The leading zero is kept, so the exported number is "07" and not 7.
  EXPECT_EQ(Form49->Edit[0]->text(), "07");  // as typed, as the labels, hints and report carry it
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Il numero 07 è stato esportato con successo in Memorandum."));
  // The Memorandum is filled without being shown.
  EXPECT_FALSE(Form49->isVisible());
}

TEST_F(FixedExtract, TheTableOfTheNinetyNumbersSortsStepsAndKeepsItsSort) {
  choose("7", "Su Roma");
  Form78->ComboBox1->write("in Prima Posizione");
  Form78->BitBtn7->click();
  ASSERT_TRUE(Form79->isVisible());
  EXPECT_EQ(Form79->windowTitle(),
            "Statistiche dei 90 Numeri per Estratto Determinato in Prima Posizione Su Roma Ordinati x Numero");
  EXPECT_EQ(Form79->Label113->text(), "20");
  // Rows start in number order, so row 6 holds number 7.
  EXPECT_EQ(Form79->l[6]->text(), "7");
  EXPECT_EQ(Form79->a[6]->text() + Form79->s[6]->text() + Form79->m[6]->text(), "9210");
  // Number 30 was first on Roma only in draw 3: delay 3 closes the longest at 3, then draws 4..20
  // give a delay of 17.
  EXPECT_EQ(Form79->a[29]->text() + Form79->s[29]->text() + Form79->m[29]->text(), "1713");
  EXPECT_FALSE(red(Form79->m[6], QPalette::Base)) << "delay 9 is not above 10";
  EXPECT_TRUE(red(Form79->m[29], QPalette::Base)) << "17 is above 3";
  EXPECT_TRUE(red(Form79->m[0], QPalette::Base)) << "never out: 20 above 0";

  // With this sort, number 7 has key 9-10 = -1, never-drawn numbers have 20-0 = 20, and number 30
  // has 17-3 = 14.
  Form79->BitBtn5->click();  // by delay minus longest delay, largest first
  EXPECT_EQ(Form79->ordinamentoposizione(), "probabilita");
  EXPECT_EQ(Form79->windowTitle(), "Statistiche dei 90 Numeri per Estratto Determinato in Prima Posizione Su Roma "
                                   "Ordinati x Probabilità di Sortita");
  EXPECT_EQ(Form79->l[89]->text(), "7") << "-1, the only negative key";

  // Another position from the table: computed there, the remembered sort applied again.
  Form79->ComboBox2->write("in Terza Posizione");
  // Changing the position in the table writes it back to Form78, recomputes there, and keeps the
  // probability sort.
  Form79->ComboBox2Change();
  EXPECT_EQ(Form78->ComboBox1->text(), "in Terza Posizione");
  EXPECT_TRUE(Form79->windowTitle().endsWith("in Terza Posizione Su Roma Ordinati x Probabilità di Sortita"));

  // The span already ends at the archive's last draw, 20, so stepping forward only gives a
  // message.
  Form79->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  // Stepping back moves the span's end to 19, updates both windows and keeps the sort.
  Form79->SpeedButton2->click();
  EXPECT_EQ(Form78->ComboBox7->text(), "19");
  EXPECT_EQ(Form79->Label113->text(), "19");
  EXPECT_EQ(Form79->ordinamentoposizione(), "probabilita");
  Form78->ComboBox7->write("1");
  platform.clearRecords();
  // With the end at draw 1 there is nothing earlier, so the end stays 1.
  Form79->SpeedButton2->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione precedente"});
  EXPECT_EQ(Form78->ComboBox7->text(), "1");
}

TEST_F(FixedExtract, TheTablesFirstTenRowsGoToTheCollectingWindows) {
  choose("7", "Su Roma");
  Form78->BitBtn7->click();
  Form79->BitBtn2->click();  // by delay: the never drawn first
  QStringList ten;
  for (int k = 0; k < 10; ++k) ten << Form79->l[k]->text();
  // The first ten rows of the current order go to the Memorandum, and its origin text becomes the
  // table's title.
  Form79->BitBtn7->click();
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Form49->Edit[k]->text(), ten[k]);
  EXPECT_EQ(collectorsState.provenienzamemo, Form79->windowTitle());

  Form79->BitBtn13->click();
  ASSERT_TRUE(sistem->isVisible());
  EXPECT_EQ(sistem->caselle[0]->text(), ten[0]);
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Statistiche Estratto Determinato sui 90 Numeri'");
  EXPECT_EQ(sistem->Label50->text(), "20");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Roma");
  Form79->hide();
  // The systems window links back and shows the table again.
  sistem->ris1Click();
  EXPECT_TRUE(Form79->isVisible()) << "the back-link";

  Form79->BitBtn8->click();
  ASSERT_TRUE(Form31->isVisible());
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Statistiche Estratto Determinato sui 90 Numeri\"");
  EXPECT_EQ(Form31->e[0]->text().toInt(), ten[0].toInt());
  // After the relay the reduced-systems export flag is back to 0.
  EXPECT_EQ(systemsState.esportaridotti, 0);
  // Relayed through "Crea il Tuo Sistema Ridotto", which ends empty and closed.
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_TRUE(sistem->caselle[0]->text().isEmpty());
}

TEST_F(FixedExtract, TheBestCasesListRecomputesAndExportsTheLastOfARepeat) {
  Form78->ComboBox6->write("1");
  Form78->ComboBox7->write("20");
  Form78->ComboBox3->write("Frequenti");
  // The list is built on the span typed just above, 1..20, with the frequency ranking.
  Form78->BitBtn8->click();
  ASSERT_TRUE(Form80->isVisible());
  EXPECT_EQ(Form80->windowTitle(), "I 10 Più Frequenti Fra Tutte le Posizioni di Tutte le Ruote");
  EXPECT_EQ(Form80->Label17->text(), "I 10 Più Frequenti");
  EXPECT_EQ(Form80->Label113->text(), "20");
  const QStringList lines = qv::righe(Form80->RichEdit1);
  ASSERT_EQ(lines.size(), 10);
  EXPECT_TRUE(Form80->RichEdit1->isReadOnly());
  // The window's lines must equal the library's ranking, formatted line by line and stripped to
  // plain text.
  const std::vector<qv::BestCase> expected =
      qv::bestCases(archiveState.archivio, 1, 20, qv::CaseRanking::Frequent, 10);
  for (int q = 0; q < 10; ++q)
    EXPECT_EQ(lines[q].toStdString(), qv::plainText(qv::caseLine(q + 1, expected[q])));

  // The Memorandum takes the last occurrence of each number, in list order.
  QStringList kept;
  for (int i = 0; i < 10; ++i) {
    bool later = false;
    // A number is kept only when no later row repeats it, so a repeated number lands at the place
    // of its last row.
    for (int j = i + 1; j < 10; ++j) later = later || expected[j].number == expected[i].number;
    if (!later) kept << QString::number(expected[i].number);
  }
  // The export check below means something only if the list holds a repeat.
  ASSERT_LT(kept.size(), 10) << "the fixture must hold a repeat";
  Form80->BitBtn1->click();
  for (int k = 0; k < kept.size(); ++k) EXPECT_EQ(Form49->Edit[k]->text(), kept[k]);
  // The cell after the kept numbers stays empty.
  EXPECT_EQ(Form49->Edit[kept.size()]->text(), "");
  EXPECT_EQ(collectorsState.provenienzamemo, "I 10 Estratti Determinati Più Frequenti fra Tutte le Posizioni");
  // Exporting with repeats ends with a warning message.
  EXPECT_TRUE(platform.messages.last().startsWith("Attenzione: "));

  // A choice in the list window runs the computation with it; a typed non-item is refused.
  Form80->ComboBox2->write("20");
  // A count chosen in the list window is copied to Form78 and the list is rebuilt with 20 lines.
  Form80->ComboBox2Change();
  EXPECT_EQ(Form78->ComboBox2->text(), "20");
  EXPECT_EQ(qv::righe(Form80->RichEdit1).size(), 20);
  platform.clearRecords();
  Form80->ComboBox3->write("Frequ");
  // "Frequ" is not an item, so it raises one message, both combos return to "Frequenti" and the 20
  // lines stay.
  Form80->ComboBox3Change();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form80->ComboBox3->text(), "Frequenti");
  EXPECT_EQ(Form78->ComboBox3->text(), "Frequenti");
  EXPECT_EQ(qv::righe(Form80->RichEdit1).size(), 20);

  // Stepping back recomputes on the span ending at draw 19.
  Form80->SpeedButton2->click();
  EXPECT_EQ(Form80->Label113->text(), "19");
  Form80->BitBtn16->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  EXPECT_TRUE(platform.printedTexts[0].contains("I 20 Più Frequenti Fra Tutte le Posizioni di Tutte le Ruote"));
}

// The real archive: one number, the table of one position and the best cases, each
// against a count made here.
class FixedExtractReal : public qvtest::WindowsTest {};

TEST_F(FixedExtractReal, TheComputationsAgreeWithACountMadeHere) {
  // The test runs only when a copy of the real archive can be placed in the folder.
  if (!folder.copyRealArchive()) GTEST_SKIP();
  startProgram();
  Form1->BitBtn38->click();
  const qv::Archive& a = archiveState.archivio;
  const int last = archiveState.ultimaestrazione;
  struct Count {
    int delay = 0, outings = 0, longest = 0;
  };
  // Number 47 first on Napoli (wheel 6).
  Count c;
  for (int d = 1; d <= last; ++d) {
    ++c.delay;
    // Index 26 is 5*(6-1)+1, the first extract of Napoli (wheel 6).
    if (a.cell(26, d) == 47) {
      // Same rule as the library: the delay closed by an outing may raise the longest, then
      // restarts from zero.
      c.longest = std::max(c.longest, c.delay);
      c.delay = 0;
      ++c.outings;
    }
  }
  Form78->Edit1->setText("47");
  Form78->ComboBox5->write("Su Napoli");
  Form78->BitBtn6->click();
  EXPECT_EQ(Form78->r[0]->text(), QString::number(c.delay));
  EXPECT_EQ(Form78->s[0]->text(), QString::number(c.outings));
  EXPECT_EQ(Form78->m[0]->text(), QString::number(c.longest));

  Form78->ComboBox1->write("in Prima Posizione");
  Form78->BitBtn7->click();
  // Row 46 holds number 47 because the table starts in number order.
  EXPECT_EQ(Form79->a[46]->text(), QString::number(c.delay));
  EXPECT_EQ(Form79->s[46]->text(), QString::number(c.outings));

  // The most delayed case of all: the largest delay, the first of them in scan order.
  int best = -1, bestNumber = 0;
  for (int p = 1; p <= qv::kPositions; ++p)
    for (int n = 1; n <= 90; ++n) {
      int lastOut = 0;
      for (int d = 1; d <= last; ++d)
        if (a.cell(p, d) == n) lastOut = d;
      // The strict comparison keeps the first position and number in scan order among equal
      // delays, matching the ranking's tie rule.
      if (last - lastOut > best) {
        best = last - lastOut;
        bestNumber = n;
      }
    }
  Form78->ComboBox3->write("Ritardatari");
  Form78->BitBtn8->click();
  const QString first = qv::righe(Form80->RichEdit1).value(0);
  EXPECT_TRUE(first.contains(QString("Num. %1 su").arg(bestNumber))) << first.toStdString();
  EXPECT_TRUE(first.contains(QString("Ritardo: %1 Estr.").arg(best))) << first.toStdString();
}

}  // namespace
