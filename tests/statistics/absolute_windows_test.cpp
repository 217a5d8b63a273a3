// The ranking windows driven through their controls: the numbers and the pairs of
// every wheel, the bars of the first thirty, the pairs of one wheel with their pad,
// and the exports to the Memorandum; on small archives built here and on the real one.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <map>

#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "shared/rich_edit.h"
#include "statistics/absolute_reference.h"
#include "statistics/ninety_windows.h"
#include "statistics/number_ranking_window.h"
#include "statistics/pair_ranking_window.h"
#include "statistics/statistics_state.h"
#include "statistics/top_thirty_chart_window.h"
#include "statistics/wheel_pairs_window.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/system_slots.h"
#include "systems/systems_state.h"

namespace {

// The labels of the first `places` places of a literal ranking.
QStringList literalLabels(const std::vector<qv::DrawRecord>& draws, qv::Span span, qv::RankingChoice choice,
                          bool pairs, size_t places) {
  // The literal entries of the span and choice, ordered by the literal sort, each turned into its
  // label such as "BA 5" or "BA 1 2".
  const qvref::Literal literal = qvref::literalEntries(draws, span, choice, pairs);
  QStringList labels;
  for (const size_t id : qvref::literalPlaces(literal.keys, literal.sense, places))
    labels << QString::fromStdString(qv::entryLabel(literal.entries[id]));
  return labels;
}

// Works for any window with a ris member of text boxes, read in order.
template <class Window>
QStringList boxes(const Window* window) {
  QStringList texts;
  for (const auto* box : window->ris) texts << box->text();
  return texts;
}

// The mode is written and applied through ComboBox2Change before the span and count are written;
// BitBtn5 then runs the search with the typed texts.
void search(AbsoluteRankingWindow* window, const QString& mode, const QString& first, const QString& last,
            const QString& count = "10") {
  window->ComboBox2->write(mode);
  window->ComboBox2Change();
  window->ComboBox1->write(first);
  window->ComboBox4->write(last);
  window->ComboBox5->write(count);
  window->BitBtn5->click();
}

// The main window's pair button of the mode, with its wheel, count and span.
void pairs(bool frequent, const QString& wheel, const QString& count, const QString& first = "Prima Estrazione",
           const QString& last = "Ultima Estrazione") {
  (frequent ? Form1->ComboBox8 : Form1->ComboBox5)->write(wheel);
  (frequent ? Form1->ComboBox7 : Form1->ComboBox6)->write(count);
  // The span combos are shared by both pair buttons of the main window.
  Form1->ComboBox3->write(first);
  Form1->ComboBox4->write(last);
  (frequent ? Form1->BitBtn21 : Form1->BitBtn20)->click();
}

// Types into a combo as the user does.
void type(qv::ComboBox* combo, const QString& text) {
  // The text goes in key by key, so the combo reacts to each partial text in turn; "Su Bar" then
  // "i" is how a partial text is tested below.
  combo->lineEdit()->clear();
  QTest::keyClicks(combo->lineEdit(), text);
}

// Draws in the small archive; "Ultima Estrazione" resolves to this.
constexpr int kDraws = 40;

class RankingWindows : public qvtest::NinetyWindows {
 protected:
  // 40 draws over numbers 1..9 with each wheel left undrawn about one draw in six, seed 21.
  void SetUp() override { start(qvref::tieHeavyArchive(kDraws, 9, 6, 21)); }
};

}  // namespace

TEST_F(RankingWindows, NumberRankingByEveryKeyAsTheLiteralSort) {
  // The main window's button opens the number ranking window.
  Form1->e->click();
  EXPECT_TRUE(Form44->isVisible());
  // Before any search every box reads "00".
  EXPECT_EQ(boxes(Form44), QStringList(10, "00"));
  // A box clicked before any search only shows the warning.
  qv::runGuarded(Form44->ris[3]->onClick);
  EXPECT_EQ(platform.messages.value(0),
            "Attenzione: devi prima cercare i numeri più ritardatari o più frequenti tramite il pulsante 'Cerca'.");
  // The bars stay unavailable until a search has run.
  EXPECT_FALSE(Form44->BitBtn9->isEnabled());
  struct Case {
    const char* mode;
    bool second;
    qv::RankingChoice choice;
  };
  // Each mode with and without its second key; the delays' second key is the longest delay, the
  // outings' the expected wait.
  const Case cases[] = {{"Ritardatari", false, {qv::RankingMode::Delays, false, false}},
                        {"Ritardatari", true, {qv::RankingMode::Delays, true, false}},
                        {"Frequenti", false, {qv::RankingMode::Outings, false, false}},
                        {"Frequenti", true, {qv::RankingMode::Outings, true, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.second ? " by the second key" : ""));
    // The mode is applied first, so that the second-key check box of that mode is the one written.
    Form44->ComboBox2->write(c.mode);
    Form44->ComboBox2Change();
    (c.choice.mode == qv::RankingMode::Delays ? Form44->CheckBox2 : Form44->CheckBox1)->write(c.second);
    search(Form44, c.mode, "5", "Ultima Estrazione", "30");
    // The end is read as the archive's last draw, 40.
    const QStringList expected = literalLabels(draws, {5, kDraws}, c.choice, false, 30);
    EXPECT_EQ(boxes(Form44), expected.mid(0, 10));
    const QStringList lines = qv::righe(Form44->RichEdit1);
    const bool delays = c.choice.mode == qv::RankingMode::Delays;
    // Delays give one line per place, outings two (the second with frequency and wait), so the
    // label lines are at 2k.
    ASSERT_EQ(lines.size(), delays ? 30 : 60);
    for (int k = 0; k < 30; ++k)
      EXPECT_TRUE(lines[delays ? k : 2 * k].startsWith(QString("%1- Numero %2 ").arg(k + 1).arg(expected[k])))
          << lines[delays ? k : 2 * k].toStdString();
    // The placeholder end is replaced by its draw number in both the combo and the label, and the
    // span is stored in statisticsState.
    EXPECT_EQ(Form44->ComboBox4->text(), QString::number(kDraws));
    EXPECT_EQ(Form44->Label113->text(), QString::number(kDraws));
    EXPECT_EQ(statisticsState.dallaestrazione.main, 5);
    EXPECT_EQ(statisticsState.allaestrazione.main, kDraws);
  }
  // Enabled after the searches; the title is that of the last search, 30 numbers in "Frequenti".
  EXPECT_TRUE(Form44->BitBtn9->isEnabled());
  EXPECT_EQ(Form44->windowTitle(), "I 30 Numeri Più Frequenti in Assoluto");
  EXPECT_EQ(platform.errors, QStringList());
}

TEST_F(RankingWindows, TheSentenceOfABoxFollowsTheModeOfTheLastSearch) {
  Form1->e->click();
  search(Form44, "Frequenti", "1", "30");
  // A label such as "BA 5": wheel abbreviation, then number.
  const QStringList label = Form44->ris[2]->text().split(' ');
  // The abbreviations in wheel order, so indexOf gives the 0-based wheel.
  const int wheel = static_cast<int>(QStringList{"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE"}.indexOf(label[0]));
  // The numbers' table holds 90 entries per wheel: element 90 wheel + n - 1.
  const qvref::Figures f = qvref::numberScan(draws, 1, 30)[static_cast<size_t>(90 * wheel + label[1].toInt() - 1)];
  // The mode is changed but no search runs, so the sentence must still use the figures and wording
  // of the last search.
  Form44->ComboBox2->write("Ritardatari");
  qv::runGuarded(Form44->ris[2]->onClick);
  // Interval 30 divided by the outings in integer division, as the window computes the frequency.
  const int frequency = 30 / f.outings;
  EXPECT_EQ(Form44->Label8->text(), QString("Il Numero %1 è uscito %2 volte e ha un Ritardo di %3 estrazioni.")
                                        .arg(Form44->ris[2]->text())
                                        .arg(f.outings)
                                        .arg(f.delay));
  EXPECT_EQ(Form44->Label4->text(), QString("Ha una frequenza di %1, potrebbe quindi uscire entro %2 estrazioni.")
                                        .arg(frequency)
                                        .arg(frequency - f.delay));

  // An end before the start scans nothing: no outing anywhere, and no division by 0.
  search(Form44, "Frequenti", "30", "20");
  // Over an empty span every number ties and the first box keeps entry order.
  EXPECT_EQ(boxes(Form44)[0], "BA 1");
  EXPECT_TRUE(Form44->Label4->text().startsWith("Ha una frequenza di 0,")) << Form44->Label4->text().toStdString();
  EXPECT_EQ(qv::righe(Form44->RichEdit1).value(1).left(13), "Frequenza: 0 ");
  EXPECT_EQ(platform.errors, QStringList());
}

TEST_F(RankingWindows, SpansAndCountsAreCheckedBeforeAnythingChanges) {
  Form1->e->click();
  // A good search whose list, boxes and title every refused search below must leave unchanged.
  search(Form44, "Ritardatari", "1", "20", "20");
  const QStringList list = qv::righe(Form44->RichEdit1);
  const QStringList shown = boxes(Form44);
  const QString title = Form44->windowTitle();
  struct Case {
    const char* first;
    const char* last;
    const char* count;
  };
  // Bad first draw, bad last draw, draw 0, bad count and a negative first draw.
  for (const Case& c : {Case{"uno", "20", "10"}, Case{"1", "2x", "10"}, Case{"0", "20", "10"},
                        Case{"1", "20", "dieci"}, Case{"-3", "20", "10"}}) {
    SCOPED_TRACE(std::string(c.first) + " " + c.last + " " + c.count);
    // Records are cleared so each refused search accounts for exactly one error.
    platform.clearRecords();
    search(Form44, "Ritardatari", c.first, c.last, c.count);
    EXPECT_EQ(platform.errors.size(), 1);
    EXPECT_EQ(qv::righe(Form44->RichEdit1), list);
    EXPECT_EQ(boxes(Form44), shown);
    EXPECT_EQ(Form44->windowTitle(), title);
    // The stored end stays at 20 from the good search.
    EXPECT_EQ(statisticsState.allaestrazione.main, 20);
  }

  // An end past the archive comes back to its last draw; a count past the list lists it whole.
  search(Form44, "Ritardatari", "1", "99999", "1000");
  // 99999 is clipped to the last draw; the count 1000 lists all 900 numbers.
  EXPECT_EQ(Form44->ComboBox4->text(), QString::number(kDraws));
  EXPECT_EQ(qv::righe(Form44->RichEdit1).size(), 900);

  // The steps move the end one draw and search again, never below draw 1 nor past the last.
  Form44->ComboBox5->write("10");
  // The down step moves the end to 39 and searches again, matching the literal ranking of 1..39.
  Form44->SpeedButton4->click();
  EXPECT_EQ(Form44->Label113->text(), QString::number(kDraws - 1));
  EXPECT_EQ(boxes(Form44), literalLabels(draws, {1, kDraws - 1}, {}, false, 10));
  Form44->SpeedButton5->click();
  // The second up step would pass draw 40, so the end stays 40.
  Form44->SpeedButton5->click();
  EXPECT_EQ(Form44->ComboBox4->text(), QString::number(kDraws));
  Form44->ComboBox4->write("1");
  // From draw 1 the down step leaves the end at 1.
  Form44->SpeedButton4->click();
  EXPECT_EQ(Form44->ComboBox4->text(), "1");

  // The pair window takes an end past the archive as typed: each draw past the last adds
  // one to every delay; past the archive's capacity it is refused.
  Form1->BitBtn18->click();
  // Unlike the number window, an end of 60 past the 40 draws is kept, and the literal scan over
  // 1..60 gives the same boxes.
  search(Form16, "Ritardatari", "1", "60");
  EXPECT_EQ(Form16->ComboBox4->text(), "60");
  EXPECT_EQ(boxes(Form16), literalLabels(draws, {1, 60}, {}, true, 10));
  platform.clearRecords();
  // 10001 is refused with one error; the text in the combo is the one the helper typed.
  search(Form16, "Ritardatari", "1", "10001");
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(Form16->ComboBox4->text(), "10001") << "refused before the combos are written";
  platform.clearRecords();
  // A first draw of 0 is refused likewise.
  search(Form16, "Ritardatari", "0", "20");
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(Form16->ComboBox4->text(), "20") << "refused before the combos are written";
}

TEST_F(RankingWindows, TheBarsUseTheSearchTheyWereDrawnFrom) {
  Form1->e->click();
  // CheckBox2 is the second key of delays: longest delay.
  Form44->CheckBox2->write(true);
  search(Form44, "Ritardatari", "1", "30");
  // BitBtn9 opens the bars of the first thirty.
  Form44->BitBtn9->click();
  ASSERT_TRUE(Form51->isVisible());
  const qvref::Literal literal = qvref::literalEntries(draws, {1, 30}, {qv::RankingMode::Delays, true, false}, false);
  // Forty places are read although thirty bars are shown.
  const auto ids = qvref::literalPlaces(literal.keys, literal.sense, 40);
  for (size_t k = 0; k < 30; ++k) {
    EXPECT_EQ(Form51->etichette[k]->text(), QString::fromStdString(qv::entryLabel(literal.entries[ids[k]])));
    // Each bar's value is the ranking key of that place, here the longest delay.
    EXPECT_EQ(Form51->r[k]->text(), QString::number(literal.keys[ids[k]]));
  }
  EXPECT_EQ(Form51->windowTitle(), "I 30 Numeri con Maggior Ritardo Storico in Assoluto");
  EXPECT_LE(Form51->minimobarre(), Form51->massimobarre());

  // Controls changed after the search do not change what the steps draw, but the steps search again.
  Form44->ComboBox2->write("Frequenti");
  Form44->ComboBox2Change();
  // The down step moves the end to 29 and searches again; the title then follows the mode now in
  // the combo.
  Form51->SpeedButton2->click();
  EXPECT_EQ(Form51->Label113->text(), "29");
  EXPECT_EQ(Form51->windowTitle(), "I 30 Numeri Più Frequenti in Assoluto");
  Form44->ComboBox2->write("Ritardatari");
  Form44->ComboBox2Change();
  Form44->CheckBox2->write(true);
  // The up step brings the end back to 30, with the longest-delay title again.
  Form51->SpeedButton1->click();
  EXPECT_EQ(Form51->Label113->text(), "30");
  EXPECT_EQ(Form51->windowTitle(), "I 30 Numeri con Maggior Ritardo Storico in Assoluto");
  platform.clearRecords();
  // The end is set to the last draw and searched, so an up step from the bars has no draw to move
  // to and only shows the message.
  Form44->ComboBox4->write(QString::number(kDraws));
  Form44->BitBtn5->click();
  Form44->BitBtn9->click();
  Form51->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});

  // Ranked by expected wait, the smallest first: the bars start from 0 when the
  // fortieth wait is above the first one.
  Form44->ComboBox2->write("Frequenti");
  Form44->ComboBox2Change();
  // CheckBox1 is the second key of outings: the expected wait, ranked smallest first.
  Form44->CheckBox1->write(true);
  search(Form44, "Frequenti", "1", "30");
  Form44->BitBtn9->click();
  EXPECT_EQ(Form51->windowTitle(), "I 30 Numeri Più Probabili in Assoluto");
  EXPECT_LE(Form51->minimobarre(), Form51->massimobarre());
  // The bars' caption names the wait as frequency minus delay.
  EXPECT_EQ(Form51->Label92->text(), "= Freq - Rit");
}

TEST_F(RankingWindows, PairRankingWithAndWithoutThePairsNeverOut) {
  Form1->BitBtn18->click();
  EXPECT_TRUE(Form16->isVisible());
  const qv::Span span{3, 12};
  // The same search with never-out pairs kept and excluded.
  for (const bool exclude : {false, true}) {
    Form16->CheckBox1->write(exclude);
    search(Form16, "Ritardatari", "3", "12", "20");
    const QStringList expected = literalLabels(draws, span, {qv::RankingMode::Delays, false, exclude}, true, 20);
    EXPECT_EQ(boxes(Form16), expected.mid(0, 10));
    const QStringList lines = qv::righe(Form16->RichEdit1);
    ASSERT_EQ(lines.size(), 20);
    for (int k = 0; k < 20; ++k) EXPECT_TRUE(lines[k].startsWith(QString("%1- Ambo %2 ").arg(k + 1).arg(expected[k])));
    // Over the ten draws 3..12 the top delay is a pair never out, unless exclusion sets those
    // delays to 0.
    EXPECT_EQ(lines[0].endsWith(" non è mai uscito!"), !exclude) << lines[0].toStdString();
  }
  // The progress bar is back at 0 once the search ends.
  EXPECT_EQ(Form16->ProgressBar1->value(), 0);
  Form16->ComboBox2->write("Frequenti");
  Form16->ComboBox2Change();
  EXPECT_FALSE(Form16->CheckBox1->isChecked());
  // Switching to outings unchecks and hides the exclusion.
  EXPECT_FALSE(Form16->CheckBox1->isVisible());
  // CheckBox3 ranks pairs by expected wait in outings mode.
  Form16->CheckBox3->write(true);
  search(Form16, "Frequenti", "3", "12", "10");
  EXPECT_EQ(boxes(Form16), literalLabels(draws, span, {qv::RankingMode::Outings, true, false}, true, 10));

  // SpeedButton3 prints the list with a header naming the span.
  Form16->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  EXPECT_TRUE(platform.printedTexts[0].contains("Calcolati dalla Estrazione Numero 3 alla Estrazione Numero 12"));
  EXPECT_TRUE(platform.printedTexts[0].contains(qv::righe(Form16->RichEdit1).join("\n")));
}

TEST_F(RankingWindows, PairButtonsFillThePairWindowAndItsCombosRunThemAgain) {
  // BitBtn20, the delays button, for Firenze over the whole archive with 20 places.
  pairs(false, "Su Firenze", "20");
  ASSERT_TRUE(Form17->isVisible());
  // The placeholder span texts are replaced by their draw numbers on the main window.
  EXPECT_EQ(Form1->ComboBox3->text(), "1");
  EXPECT_EQ(Form1->ComboBox4->text(), QString::number(kDraws));
  // Delays count only the draws in which Firenze was drawn.
  const auto table = qvref::wheelPairScanR(draws, 3, 1, kDraws);
  std::vector<int> keys;
  for (const auto& f : table) keys.push_back(f.delay);
  const auto ids = qvref::literalPlaces(keys, qv::Sense::Descending, 20);
  const QStringList lines = qv::righe(Form17->RichEdit1);
  ASSERT_EQ(lines.size(), 20);
  for (int k = 0; k < 20; ++k) {
    // pairAt turns a pair index back into its two numbers.
    const auto [a, b] = qv::pairAt(static_cast<int>(ids[k]));
    EXPECT_TRUE(lines[k].startsWith(QString("%1- Ambo %2 %3 - Ritardo: %4 ").arg(k + 1).arg(a).arg(b).arg(keys[ids[k]])))
        << lines[k].toStdString();
  }
  EXPECT_EQ(Form17->windowTitle(), "I 20 Ambi piu' ritardatari Su Firenze");
  EXPECT_EQ(Form17->ComboBox5->text(), "Su Firenze");
  // The pad label names the first-ranked pair and the wheel.
  const auto [a, b] = qv::pairAt(static_cast<int>(ids[0]));
  EXPECT_EQ(Form17->Label107->text(), QString("AMBO %1 %2 Su Firenze").arg(a).arg(b));
  // The viewer shows the draw in which the first pair really came out last.
  int last = 0;
  // The last draw of the span in which the first pair came out on Firenze, 0 if never.
  for (int d = 1; d <= kDraws; ++d)
    if (qvref::hitsOf(draws, 3, d, a, b) >= 2) last = d;
  if (last > 0) EXPECT_EQ(Form1->estrazioneMostrata().tot, QString::number(last));
  // Cells painted red mark the pair's numbers; at least two are marked exactly when the pair came
  // out.
  int marked = 0;
  for (auto* cell : Form17->panel->caselle)
    if (cell->palette().color(QPalette::Base) == QColor(255, 0, 0)) ++marked;
  EXPECT_EQ(marked >= 2, last > 0);

  Form17->BitBtn16->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList printed = platform.printedTexts[0].trimmed().split('\n');
  EXPECT_TRUE(printed.value(1).startsWith(QString(24, ' ') + "I 20 Ambi piu' ritardatari Su Firenze - Quadrivento by "));
  EXPECT_EQ(printed.mid(4, 20), lines);
  EXPECT_TRUE(printed.last().startsWith("Trova i Migliori Ambi - by ")) << printed.last().toStdString();

  // The window's own combos run the main window's button again, on an item only.
  type(Form17->ComboBox6, "5");
  EXPECT_EQ(Form1->ComboBox6->text(), "5");
  EXPECT_EQ(qv::righe(Form17->RichEdit1).size(), 5);
  // "Su Bar" is no item, so nothing runs; the added "i" makes "Su Bari" and runs.
  type(Form17->ComboBox5, "Su Bar");
  EXPECT_EQ(Form1->ComboBox5->text(), "Su Firenze") << "no run on a partial text";
  QTest::keyClicks(Form17->ComboBox5->lineEdit(), "i");
  EXPECT_EQ(Form1->ComboBox5->text(), "Su Bari");
  EXPECT_EQ(Form17->windowTitle(), "I 5 Ambi piu' ritardatari Su Bari");

  // The most frequent pairs of all wheels count Venezia's draws; an end past the archive
  // stays as typed, its draws past the last bring no outing.
  pairs(true, "Su Tutte le Ruote", "10", "2", "9999");
  EXPECT_EQ(Form1->ComboBox4->text(), "9999");
  const auto outings = qvref::wheelPairScanF(draws, 0, 2, kDraws);
  keys.clear();
  for (const auto& f : outings) keys.push_back(f.outings);
  const auto top = qvref::literalPlaces(keys, qv::Sense::Descending, 10);
  const QStringList frequent = qv::righe(Form17->RichEdit1);
  ASSERT_EQ(frequent.size(), 10);
  for (int k = 0; k < 10; ++k) {
    const auto [x, y] = qv::pairAt(static_cast<int>(top[k]));
    EXPECT_TRUE(frequent[k].startsWith(QString("%1- Ambo %2 %3 - Sortito: %4 Volte").arg(k + 1).arg(x).arg(y).arg(keys[top[k]])))
        << frequent[k].toStdString();
  }
  // The pair window is left in mode 'f' by the outings button.
  EXPECT_EQ(Form17->modoambi(), 'f');

  platform.clearRecords();
  // A wheel not in the list is refused with one error before the mode changes.
  pairs(false, "Su Nessuna", "10");
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(Form17->modoambi(), 'f') << "a refused wheel changes nothing";
}

TEST_F(RankingWindows, ThePadQueriesThePairOnTheTablesItReads) {
  // Delays on Bari over 1..30 with 10 places.
  pairs(false, "Su Bari", "10", "1", "30");
  // The pad's buttons are 0-based: b[11] is 12 and b[6] is 7; the memo shows them in click order,
  // the figures are those of pair 7-12.
  Form17->b[11]->click();
  Form17->b[6]->click();
  const qvref::Figures f = qvref::wheelPairScanR(draws, 1, 1, 30)[static_cast<size_t>(qv::pairIndex(7, 12))];
  const QStringList memo = qv::righe(Form17->Memo1);
  EXPECT_EQ(memo.value(0), "Ambo: 12 7");
  EXPECT_EQ(memo.value(2), QString("Ritardo: %1").arg(f.delay));
  EXPECT_EQ(memo.value(3), QString("Max Rit St: %1").arg(f.longest));
  EXPECT_EQ(Form17->Label107->text(), "AMBO 12 7 Su Bari");
  // After the second pick no first pick is pending.
  EXPECT_EQ(Form17->primonumero(), 0);

  // Another computation over another span does not change what the pad reads.
  delays("Su Roma", "5", "9");
  // The same picks after another computation must give the same memo.
  Form17->b[11]->click();
  Form17->b[6]->click();
  EXPECT_EQ(qv::righe(Form17->Memo1), memo);

  // A pair that never came out leaves the viewer where it is, without a message.
  const QString shown = Form1->estrazioneMostrata().tot;
  // Picks 50 and 60.
  Form17->b[49]->click();
  Form17->b[59]->click();
  const int counted = qvref::wheelPairScanR(draws, 1, 1, 30)[static_cast<size_t>(qv::pairIndex(50, 60))].delay;
  EXPECT_EQ(qv::righe(Form17->Memo1).value(2), QString("Ritardo: %1").arg(counted));
  // The viewer stays on the draw it showed before.
  EXPECT_EQ(Form1->estrazioneMostrata().tot, shown);

  // The panel's navigation marks the pending first pick wherever it stands.
  const int first = draws[0][0];
  // Picks Bari's first number of draw 1 as a pending first pick.
  Form17->b[static_cast<size_t>(first - 1)]->click();
  // The panel's first-draw button shows draw 1, where the pending number must be the only one
  // marked red.
  Form17->panel->prima->click();
  EXPECT_EQ(Form17->panel->tot->text(), "1");
  for (auto* cell : Form17->panel->caselle)
    EXPECT_EQ(cell->palette().color(QPalette::Base) == QColor(255, 0, 0), cell->text() == QString::number(first));
  // No message box came up.
  EXPECT_EQ(platform.allBoxes(), QStringList());
}

TEST_F(RankingWindows, ExportsToTheMemorandumDropRepeatedNumbers) {
  Form1->e->click();
  // Ten boxes of the most frequent numbers over the whole archive.
  search(Form44, "Frequenti", "1", "Ultima Estrazione");
  QList<int> numbers;
  // Only the number of each label counts; the wheel is dropped, so the same number on two wheels
  // repeats.
  for (const auto* box : Form44->ris) numbers << box->text().split(' ')[1].toInt();
  QList<int> kept;
  // A number is kept only at its last occurrence, as the exports keep it.
  for (int k = 0; k < 10; ++k)
    if (!numbers.mid(k + 1).contains(numbers[k])) kept << numbers[k];
  platform.clearRecords();
  // BitBtn6 exports to the Memorandum.
  Form44->BitBtn6->click();
  QStringList expectedBoxes{
      "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli."};
  // The repeat message follows the success message only when something was dropped, singular for
  // one.
  const int dropped = 10 - static_cast<int>(kept.size());
  if (dropped == 1) expectedBoxes << "Attenzione: 1 Numero non è stato esportato perchè doppio";
  if (dropped > 1) expectedBoxes << QString("Attenzione: %1 Numeri non sono stati esportati perchè doppi").arg(dropped);
  EXPECT_EQ(platform.messages, expectedBoxes);
  // The Memorandum's fields hold the kept numbers in order, with no gaps.
  for (int k = 0; k < kept.size(); ++k) EXPECT_EQ(Form49->Edit[static_cast<size_t>(k)]->text(), QString::number(kept[k]));
  // The source text ends with a space.
  EXPECT_EQ(collectorsState.provenienzamemo, "I Numeri Più Frequenti in Assoluto ");

  // The pair window hands its wheel with the numbers of its first five pairs.
  pairs(true, "Su Milano", "10");
  platform.clearRecords();
  // The pair window's BitBtn8 exports to the Memorandum with its wheel.
  Form17->BitBtn8->click();
  EXPECT_EQ(platform.messages.value(0).left(29), "Numeri Esportati con Successo");
  EXPECT_EQ(collectorsState.provenienzamemo, "Ambi Più Frequenti Su Milano");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Milano");

}

TEST_F(RankingWindows, ExportsToTheSystemWindowsKeepTheLastOfARepeatedNumber) {
  // The number window has not been opened here, so the search runs on it directly.
  search(Form44, "Frequenti", "1", "Ultima Estrazione");
  QList<int> numbers;
  for (const auto* box : Form44->ris) numbers << box->text().split(' ')[1].toInt();
  QStringList expected, kept;
  for (int k = 0; k < 10; ++k) {
    const bool repeated = numbers.mid(k + 1).contains(numbers[k]);
    // A repeated position becomes an empty slot, unlike the Memorandum, which closes the gaps.
    expected << (repeated ? QString() : QString::number(numbers[k]));
    if (!repeated) kept << expected.last();
  }
  const int dropped = 10 - static_cast<int>(kept.size());
  const QStringList repeats = dropped == 0   ? QStringList()
                              : dropped == 1 ? QStringList{"Attenzione: 1 Numero non è stato esportato perchè doppio"}
                                             : QStringList{QString("Attenzione: %1 Numeri non sono stati esportati "
                                                                   "perchè doppi")
                                                               .arg(dropped)};
  // The archive's last draw as text, shown by both system windows.
  const QString last = QString::number(draws.size());

  // "Crea il Tuo Sistema Ridotto": a dropped position leaves its slot empty.
  platform.clearRecords();
  // BitBtn13 exports to the build-your-own window (sistem).
  Form44->BitBtn13->click();
  EXPECT_EQ(platform.messages, repeats);
  EXPECT_EQ(qvtest::caselleTuoSistema(), expected);
  // The count is of the kept numbers only.
  EXPECT_EQ(sistem->numeri->text(), QString::number(kept.size()));
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'I Numeri Più Ritard. o Freq. in Assoluto'");
  EXPECT_EQ(sistem->Label50->text(), last);
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Tutte le Ruote");
  EXPECT_TRUE(sistem->isVisible());

  // "Sistemi Ridotti" through the build-your-own window, with this window's title.
  ASSERT_GE(kept.size(), 5) << "the fixture ranks at least five different numbers first";
  // The system number expected for each count of kept numbers, 5 to 10.
  const std::map<int, int> systemFor = {{5, 49}, {6, 50}, {7, 1}, {8, 2}, {9, 4}, {10, 51}};
  platform.clearRecords();
  // BitBtn8 goes to the reduced systems through the build-your-own window and picks the system for
  // the kept count.
  Form44->BitBtn8->click();
  EXPECT_EQ(platform.messages, repeats);
  EXPECT_EQ(systemsState.sistemasceltoridotti, systemFor.at(static_cast<int>(kept.size())));
  EXPECT_EQ(qvtest::numeriRidotti(), kept);
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"I Numeri Più Ritardatari o Frequenti in Assoluto\"");
  EXPECT_EQ(Form31->Label13->text(), last);
  // The build-your-own window is left hidden with its count back at 0.
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_EQ(sistem->numeri->text(), "0");
  Form44->hide();
  // Closing the reduced systems window shows again the window that exported.
  Form31->close();
  EXPECT_TRUE(Form44->isVisible()) << "closing leads back";

  // The pair window hands its own wheel and its mode's title.
  pairs(true, "Su Milano", "10");
  // BitBtn6 of the pair window hands its wheel Milano to the reduced systems.
  Form17->BitBtn6->click();
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Ambi Più Frequenti\"");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Milano");
  EXPECT_EQ(Form31->ComboBox3->text(), "Ruota");
  Form17->hide();
  // Clicking the source label leads back to the pair window.
  Form31->Label5->onClick();
  EXPECT_TRUE(Form17->isVisible());
  // BitBtn13 of the pair window hands the wheel to the build-your-own window.
  Form17->BitBtn13->click();
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Milano");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Ambi Più Frequenti\"");
}

// --- The real archive ---------------------------------------------------------------------

namespace {

class RankingsOnRealArchive : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    // Skipped when the real archive cannot be loaded.
    if (!startOnRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
  }
  // The real archive's draw count, which is its last draw.
  int last() const { return static_cast<int>(draws.size()); }
};

// The pairs of every wheel from the draws of the span: the last outing of each pair
// and its gaps, every draw of the span counted on every wheel.
std::vector<qvref::Figures> pairsFromOutings(const std::vector<qv::DrawRecord>& draws, int first, int last) {
  // Computes the same figures another way, from each pair's outings and the gaps between them, not
  // by counting draw by draw.
  std::vector<qvref::Figures> t(40050);
  // Starting at first - 1 makes the first gap count from the span's first draw; a pair never out
  // ends with delay last - first + 1.
  std::vector<int> previous(40050, first - 1);
  for (int d = first; d <= last; ++d)
    for (int w = 1; w <= 10; ++w) {
      // Zeros are skipped and the numbers sorted and made unique, so an undrawn wheel gives no
      // pair and a repeated number no pair with itself.
      std::vector<int> drawn;
      for (int p = 5 * w - 4; p <= 5 * w; ++p)
        if (const int n = qvref::cell(draws, p, d); n != 0) drawn.push_back(n);
      std::sort(drawn.begin(), drawn.end());
      drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
      for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
          const size_t e = static_cast<size_t>(4005 * (w - 1) + qv::pairIndex(drawn[i], drawn[j]));
          // The gap ends the delay running since the previous outing: with first 1000 and outings
          // in 1003 and 1010, the gaps are 4 and 7.
          t[e].longest = std::max(t[e].longest, d - previous[e]);
          ++t[e].outings;
          previous[e] = d;
        }
    }
  // The delay is the draws after the last outing, or the whole span for a pair never out.
  for (size_t e = 0; e < t.size(); ++e) t[e].delay = last - previous[e];
  return t;
}

}  // namespace

TEST_F(RankingsOnRealArchive, NumbersOfEveryWheelOverTheWholeArchive) {
  Form1->e->click();
  // 500 places with the default mode and span, the whole archive.
  Form44->ComboBox5->write("500");
  Form44->BitBtn5->click();
  const QStringList expected = literalLabels(draws, {1, last()}, {}, false, 500);
  EXPECT_EQ(boxes(Form44), expected.mid(0, 10));
  const QStringList lines = qv::righe(Form44->RichEdit1);
  ASSERT_EQ(lines.size(), 500);
  const auto table = qvref::numberScan(draws, 1, last());
  const QStringList wheels{"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE"};
  for (int k = 0; k < 500; ++k) {
    const QStringList label = expected[k].split(' ');
    // The table entry of the label's wheel and number.
    const auto& f = table[static_cast<size_t>(90 * wheels.indexOf(label[0]) + label[1].toInt() - 1)];
    // The fifth figure is longest minus delay.
    EXPECT_EQ(lines[k], QString("%1- Numero %2 - Ritardo: %3 - Max. Rit. St.:: %4 - MaxRitSt-Rit: %5")
                            .arg(k + 1)
                            .arg(expected[k])
                            .arg(f.delay)
                            .arg(f.longest)
                            .arg(f.longest - f.delay));
  }
}

TEST_F(RankingsOnRealArchive, PairsOfEveryWheelByDelayAndByOutings) {
  // Span 1000 to the last draw, the same for both modes.
  const auto table = pairsFromOutings(draws, 1000, last());
  const QStringList wheels{"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE"};
  for (const bool frequent : {false, true}) {
    SCOPED_TRACE(frequent ? "outings" : "delays");
    std::vector<int> keys;
    for (const auto& f : table) keys.push_back(frequent ? f.outings : f.delay);
    const auto ids = qvref::literalPlaces(keys, qv::Sense::Descending, 10);
    // The pair window is opened again for each mode.
    Form1->BitBtn18->click();
    Form16->ComboBox2->write(frequent ? "Frequenti" : "Ritardatari");
    Form16->ComboBox2Change();
    // Only the start is typed; the end keeps its default, the last draw.
    Form16->ComboBox1->write("1000");
    Form16->BitBtn5->click();
    for (size_t k = 0; k < 10; ++k) {
      // A ranking index holds the wheel in its quotient by 4005 and the pair in its remainder.
      const auto [a, b] = qv::pairAt(static_cast<int>(ids[k] % 4005));
      EXPECT_EQ(Form16->ris[k]->text(), QString("%1 %2 %3").arg(wheels[static_cast<int>(ids[k] / 4005)]).arg(a).arg(b));
    }
  }
  EXPECT_EQ(platform.errors, QStringList());
}

TEST_F(RankingsOnRealArchive, ThePadGoesToTheDrawThePairReallyCameOutIn) {
  // Needs an archive reaching draw 6757.
  if (last() < 6757) GTEST_SKIP();
  // Delays on Napoli over 1..6757, then the pad picks 10 and 36.
  pairs(false, "Su Napoli", "10", "1", "6757");
  Form17->b[9]->click();
  Form17->b[35]->click();
  // Napoli was not drawn in some of the draws after the pair's last outing.
  int lastOuting = 0, counted = 0;
  // Napoli is wheel 6, first cell 5 * 6 - 4 = 26: a draw adds to the delay only when that cell is
  // drawn, and an outing resets it.
  for (int d = 1; d <= 6757; ++d) {
    if (qvref::hitsOf(draws, 6, d, 10, 36) >= 2) {
      lastOuting = d;
      counted = 0;
    } else if (qvref::cell(draws, 26, d) != 0) {
      ++counted;
    }
  }
  EXPECT_EQ(qv::righe(Form17->Memo1).value(2), QString("Ritardo: %1").arg(counted));
  // The viewer and the panel show the draw of the pair's last outing, not the one the delay alone
  // would give.
  EXPECT_EQ(Form1->estrazioneMostrata().tot, QString::number(lastOuting));
  EXPECT_EQ(Form17->panel->tot->text(), QString::number(lastOuting));
  EXPECT_EQ(platform.allBoxes(), QStringList());
}
