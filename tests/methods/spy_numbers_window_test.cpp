// The spy-number window on a small tie-heavy archive: the choice of number and wheel,
// the search against the core, the span's checks, the viewer's three modes (normal,
// "Cerca Risultati", the jump to a spied draw), the print and the three exports with
// their back-links; then the real archive against a count made here.
#include <gtest/gtest.h>

#include <QApplication>
#include <set>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/companion_reference.h"
#include "methods/spy_numbers_window.h"
#include "platform/widgets.h"
#include "shared/look.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/systems_state.h"

namespace {

// The archive holds this many draws. SetUp opens the window on draw 30, ten before the last, which
// leaves room for forward moves and for the jump to a spied draw and the draw after it.
constexpr int kDraws = 40;
// These are the expected colours: red marks the chosen wheel button and the chosen label, and blue
// marks the move buttons in results mode. They are compared by value with the widgets' palettes.
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

QColor caption(const QWidget* w) { return w->palette().color(QPalette::ButtonText); }
QColor background(const QWidget* w) { return w->palette().color(QPalette::Window); }

// Each test starts a fresh program on a tie-heavy archive written to the test folder, with the spy
// window open on draw 30.
class SpyWindow : public qvtest::WindowsTest {
 protected:
  // The order matters. The archive is written before startProgram so the program loads it, and
  // Edit7 is set before BitBtn66Click opens the window on that draw. clearRecords then drops
  // whatever opening produced, so later message counts start at zero.
  void SetUp() override {
    archive = companionref::tieArchive(kDraws, 5);
    qvtest::writeArchive(folder, archive.draws);
    startProgram();
    Form1->Edit7->write("30");
    Form1->BitBtn66Click();
    platform.clearRecords();
  }
  // Asks the core for the search the window should have run: the spying number is the label-th
  // number (1-based, as sp[label-1]) of wheel `wheel` in draw `last`. For example, expected(1,
  // false, 1, 30, 1) spies Bari's first number of draw 30 over draws 1..30.
  qv::SpyResult expected(int wheel, bool all, int first, int last, int label) const {
    return qv::spySearch(archive, {.wheel = wheel, .allWheels = all, .first = first, .last = last,
                                   .spy = archive.number(last, wheel, label)});
  }
  // Checks the search's wheel, scope, end and spying number, then rank by rank the number, its
  // count and the spying number, then each suggestion label. The ASSERT stops the check before an
  // empty result is dereferenced.
  void expectShows(const qv::SpyResult& want) {
    const auto& got = Form63->risultato();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->search.spy, want.search.spy);
    EXPECT_EQ(got->search.allWheels, want.search.allWheels);
    EXPECT_EQ(got->search.wheel, want.search.wheel);
    EXPECT_EQ(got->search.last, want.search.last);
    for (int k = 0; k < qv::kSpyRanks; ++k) {
      EXPECT_EQ(Form63->spiato[k]->text(), QString::number(want.numbers[k])) << k;
      EXPECT_EQ(Form63->r[k]->text(), QString::number(want.counts[k])) << k;
      EXPECT_EQ(Form63->n[k]->text(), QString::number(want.search.spy));
    }
    const auto labels = qv::spySuggestions(want);
    for (int i = 0; i < qv::kSpySuggestionLabels; ++i)
      EXPECT_EQ(Form63->suggerimenti[i]->text(), QString::number(labels[i])) << i;
  }
  // Cells 1..50 are ten wheels of five numbers, and wheel w owns 5w-4..5w, which row() lists in
  // order. So limeCells() == row(w) means wheel w, and only it, is highlighted.
  std::vector<int> limeCells() const {
    std::vector<int> out;
    for (int p = 1; p <= 50; ++p)
      if (Form63->marcata(p)) out.push_back(p);
    return out;
  }
  static std::vector<int> row(int wheel) { return {5 * wheel - 4, 5 * wheel - 3, 5 * wheel - 2, 5 * wheel - 1, 5 * wheel}; }
  // A spied rank whose count is above 0 and whose last spying draw is below `before`.
  int linkedRank(int before) const {
    const auto& r = *Form63->risultato();
    for (int k = 0; k < qv::kSpyRanks; ++k)
      if (r.counts[k] > 0 && r.lastSpied[k] + 1 < before) return k;
    return -1;
  }
  qv::Archive archive;
};

TEST_F(SpyWindow, OpeningChoosesBariAndSearchesItsFirstNumber) {
  ASSERT_TRUE(Form63->isVisible());
  EXPECT_EQ(Form63->panel->tot->text(), "30");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Form63->sp[k - 1]->text(), QString::number(archive.number(30, 1, k)));
  EXPECT_EQ(limeCells(), row(1));
  // Imposta[w-1] is the button of wheel w, and its red caption marks the chosen wheel.
  EXPECT_EQ(caption(Form63->Imposta[0]), kRed);
  EXPECT_EQ(background(Form63->sp[0]), kRed);
  EXPECT_EQ(Form63->ComboBox6->text(), "1");
  EXPECT_EQ(Form63->ComboBox7->text(), "30");
  EXPECT_EQ(Form63->Label62->text(), "Numeri Spia Estrazione 30 Su Bari");
  expectShows(expected(1, false, 1, 30, 1));
  EXPECT_TRUE(Form63->panel->caselle[0]->isReadOnly());

  // A wheel button: Torino's first number, the chosen label back to sp1.
  Form63->sp[2]->onClick();
  EXPECT_EQ(background(Form63->sp[2]), kRed);
  expectShows(expected(1, false, 1, 30, 3));
  Form63->Imposta[8]->click();
  EXPECT_EQ(Form63->ComboBox5->text(), "Su Torino");
  EXPECT_EQ(caption(Form63->Imposta[8]), kRed);
  EXPECT_EQ(caption(Form63->Imposta[0]), QColor(Qt::black));
  EXPECT_EQ(limeCells(), row(9));
  EXPECT_EQ(background(Form63->sp[0]), kRed);
  // Choosing a wheel sends the chosen label back to sp1, and sp3 falls back to maroon.
  EXPECT_EQ(background(Form63->sp[2]), qv::look::kMaroon);
  expectShows(expected(9, false, 1, 30, 1));
  EXPECT_EQ(Form63->Label23->text(), "Su Torino");

  // A partial wheel typed into the combo changes nothing; a whole one chooses it.
  Form63->ComboBox5->write("Su Rom");
  // Writing the text does not run the change handler, so it is called by hand. "Su Rom" names no
  // wheel, and the search keeps wheel 9.
  Form63->ComboBox5Change();
  EXPECT_EQ(caption(Form63->Imposta[8]), kRed);
  EXPECT_EQ(Form63->risultato()->search.wheel, 9);
  Form63->ComboBox5->write("Su Roma");
  Form63->ComboBox5Change();
  EXPECT_EQ(caption(Form63->Imposta[7]), kRed);
  expectShows(expected(8, false, 1, 30, 1));

  // Every wheel: the chosen number searched again on all wheels; the titles say so.
  Form63->sp[1]->onClick();
  // The chosen label sp2 is searched again over all wheels, and the labels still read Roma's draw,
  // so the expected search is wheel 8 with all set.
  Form63->CheckBox1->click();
  EXPECT_EQ(background(Form63->sp[1]), kRed);
  expectShows(expected(8, true, 1, 30, 2));
  EXPECT_EQ(Form63->Label53->text(), "Su Tutte le Ruote");
  EXPECT_TRUE(Form63->sp[0]->toolTip().endsWith(" Su tutte le Ruote "));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(SpyWindow, TheSpanIsCheckedBeforeTheResultChanges) {
  const qv::SpyResult before = *Form63->risultato();
  // The press runs through runGuarded, so a conversion failure of the span ends in platform.errors
  // rather than leaving the test.
  const auto search = [] { qv::runGuarded([] { Form63->button1->press(); }); };
  Form63->ComboBox6->write("1x");
  search();
  EXPECT_EQ(platform.errors, QStringList{"'1x' is not a valid integer value"});
  Form63->ComboBox6->write("0");
  search();
  Form63->ComboBox6->write("20");
  Form63->ComboBox7->write("10");
  search();
  // The two messages are for a start of 0 and for an end of 10 before a start of 20; neither
  // refusal touched the result.
  EXPECT_EQ(platform.messages.size(), 2);
  EXPECT_EQ(Form63->risultato()->numbers, before.numbers);
  EXPECT_EQ(Form63->risultato()->search.first, 1);

  // An end past the last draw stands as typed: the spying number is read from a draw that
  // holds nothing, so it is 0, and nothing is spied.
  Form63->ComboBox7->write("45");
  search();
  EXPECT_EQ(platform.messages.size(), 2);
  EXPECT_EQ(Form63->ComboBox7->text(), "45");
  // The spying number is read from draw 45, past the 40 held, so it is 0 and every count is 0.
  expectShows(expected(1, false, 20, 45, 1));
  EXPECT_EQ(Form63->n[0]->text(), "0");
  EXPECT_EQ(Form63->r[0]->text(), "0");
  EXPECT_EQ(Form63->Label19->text(), "Calcolati dall'Estrazione 20");
  EXPECT_EQ(Form63->Label21->text(), "all'Estrazione 45");
  // Past the archive's capacity of 10000 draws: refused, the result stays.
  Form63->ComboBox7->write("10001");
  search();
  // This is the third message, after the two refused spans above.
  EXPECT_EQ(platform.messages.value(2),
            "Attenzione: l'estrazione di arrivo non può superare la 10000, il massimo dell'archivio");
  EXPECT_EQ(Form63->risultato()->search.last, 45);
}

TEST_F(SpyWindow, NormalModeSearchesAtEveryMoveButTheFirstDraw) {
  Form63->sp[3]->onClick();
  // BitBtn2 moves one draw forward and searches with the span ending on the new draw, here 31.
  Form63->BitBtn2->click();
  EXPECT_EQ(Form63->panel->tot->text(), "31");
  EXPECT_EQ(Form63->ComboBox7->text(), "31");
  EXPECT_EQ(background(Form63->sp[3]), kRed);
  expectShows(expected(1, false, 1, 31, 4));

  Form63->BitBtn3->click();  // "1° Estrazione": nothing but the move
  EXPECT_EQ(Form63->panel->tot->text(), "1");
  EXPECT_EQ(Form63->ComboBox7->text(), "31");
  EXPECT_EQ(Form63->sp[0]->text(), QString::number(archive.number(31, 1, 1)));
  Form63->sp[3]->onClick();  // back to the labels' draw
  EXPECT_EQ(Form63->panel->tot->text(), "31");
  expectShows(expected(1, false, 1, 31, 4));

  Form63->Edit7->write("12");  // the search box refreshes without searching
  EXPECT_EQ(Form63->sp[0]->text(), QString::number(archive.number(12, 1, 1)));
  EXPECT_EQ(Form63->risultato()->search.last, 31);
  EXPECT_TRUE(Form63->SpeedButton1->isVisibleTo(Form63));
  // BitBtn4 moves to the last draw and searches with the end at kDraws.
  Form63->BitBtn4->click();
  expectShows(expected(1, false, 1, kDraws, 4));
}

TEST_F(SpyWindow, ResultsModeMarksTheSuggestionsOfTheLastSearch) {
  for (bool all : {false, true}) {
    SCOPED_TRACE(all);
    if (all) Form63->CheckBox1->click();  // searches again on every wheel
    const qv::SpyResult searched = *Form63->risultato();
    const auto labels = qv::spySuggestions(searched);
    // Ticking CheckBox3 enters results mode: the move buttons turn blue and no cell is
    // highlighted.
    Form63->CheckBox3->click();
    for (auto* b : {Form63->BitBtn1, Form63->BitBtn2, Form63->BitBtn4}) EXPECT_EQ(caption(b), kBlue);
    EXPECT_TRUE(limeCells().empty());
    for (int step = 0; step < 4; ++step) {
      // Starting from 30, the moves visit 31, 32, 31 and 32. At each draw the marked labels must
      // equal the hits for wheel 0 (all wheels) or wheel 1, Bari.
      step == 2 ? Form63->BitBtn1->click() : Form63->BitBtn2->click();
      const int d = Form63->panel->tot->text().toInt();
      const auto hits = qv::spySuggestionHits(archive, d, all ? 0 : 1, labels);
      for (int i = 0; i < qv::kSpySuggestionLabels; ++i) EXPECT_EQ(Form63->segnato(i), hits[i]) << d << " " << i;
    }
    EXPECT_EQ(Form63->risultato()->search.last, searched.search.last) << "the moves keep the search";
    // Unticking returns to the normal mode: marks cleared, the labels from the shown draw.
    Form63->CheckBox3->click();
    EXPECT_EQ(caption(Form63->BitBtn2), QApplication::palette().color(QPalette::WindowText));
    for (int i = 0; i < qv::kSpySuggestionLabels; ++i) EXPECT_FALSE(Form63->segnato(i));
    EXPECT_EQ(Form63->ComboBox7->text(), Form63->panel->tot->text());
    EXPECT_EQ(limeCells(), row(1));
  }
}

TEST_F(SpyWindow, TheJumpShowsTheLastSpiedDrawAndTheNext) {
  // Searching to the last draw lets lastSpied cover the whole archive.
  Form63->BitBtn4->click();
  const int k = linkedRank(kDraws);
  ASSERT_GE(k, 0);
  const qv::SpyResult result = *Form63->risultato();
  const int jumped = result.lastSpied[k];
  // A click on a spied rank jumps to its last spying draw. There the cells holding the spying
  // number on Bari are highlighted, verde[k] shows, and BitBtn2 turns red as the way to the next
  // draw.
  Form63->spiato[k]->onClick();
  EXPECT_EQ(Form63->panel->tot->text(), QString::number(jumped));
  std::vector<int> spyCells;
  for (int p = 1; p <= 5; ++p)
    if (archive.cell(p, jumped) == result.search.spy) spyCells.push_back(p);
  EXPECT_EQ(limeCells(), spyCells);
  EXPECT_TRUE(Form63->verde[k]->isVisibleTo(Form63));
  EXPECT_EQ(caption(Form63->BitBtn2), kRed);
  EXPECT_EQ(Form63->sp[0]->text(), QString::number(archive.number(kDraws, 1, 1))) << "the labels stay";

  Form63->BitBtn2->click();
  EXPECT_EQ(Form63->panel->tot->text(), QString::number(jumped + 1));
  std::vector<int> spiedCells;
  for (int p = 1; p <= 5; ++p)
    if (archive.cell(p, jumped + 1) == result.numbers[k]) spiedCells.push_back(p);
  EXPECT_EQ(limeCells(), spiedCells);
  // The spied number was counted in this draw on Bari, so at least one cell must hold it.
  EXPECT_FALSE(spiedCells.empty());
  EXPECT_TRUE(Form63->verde[k]->isVisibleTo(Form63));
  EXPECT_NE(caption(Form63->BitBtn2), kRed);

  // A second move leaves the jump: at jumped + 2 the window searches normally again.
  Form63->BitBtn2->click();  // the next move refreshes and searches again
  EXPECT_FALSE(Form63->verde[k]->isVisibleTo(Form63));
  expectShows(expected(1, false, 1, jumped + 2, 1));

  // A number never spied is no link.
  Form63->ComboBox7->write("3");
  Form63->ComboBox6->write("3");
  // The span 3..3 has no draw before its end that can spy, so every count is 0 and rank 0 gets no
  // link cursor.
  Form63->button1->press();
  EXPECT_EQ(Form63->r[0]->text(), "0");
  EXPECT_EQ(Form63->spiato[0]->cursor().shape(), Qt::ArrowCursor);
  const QString shown = Form63->panel->tot->text();
  Form63->spiato[0]->onClick();
  EXPECT_EQ(Form63->panel->tot->text(), shown);
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(SpyWindow, PrintAndExportsUseTheSearch) {
  Form63->Imposta[7]->click();  // Roma
  const qv::SpyResult result = *Form63->risultato();
  // Moving without a new search and re-typing the combo change nothing of the report.
  Form63->BitBtn3->click();
  Form63->ComboBox5->write("Su Napol");
  Form63->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  const qv::SpyReport report = qv::spyReport(result);
  EXPECT_EQ(lines[0], QString(180, '-'));
  EXPECT_EQ(lines[1], QString::fromStdString(report.titles[0]));
  EXPECT_TRUE(lines[1].endsWith(" Su Roma"));
  EXPECT_EQ(lines[3], QString(180, '-'));
  EXPECT_EQ(lines[6], "Numero Spia: " + QString::number(result.search.spy));
  EXPECT_EQ(lines[40], "");
  EXPECT_EQ(lines[41], "Numeri Spia - by www.quadrivento.it");

  QStringList ten;
  // The exports carry the first ten ranks in rank order.
  for (int k = 0; k < 10; ++k) ten << QString::number(result.numbers[k]);
  Form63->BitBtn8->click();
  for (int k = 0; k < 10; ++k) EXPECT_EQ(sistem->caselle[k]->text(), ten[k]);
  // This shows the search's end draw, 30, not the draw 1 that the move displays.
  EXPECT_EQ(sistem->Label50->text(), "30");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Roma");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Numeri Spia\"");
  EXPECT_TRUE(sistem->isVisible());

  Form63->BitBtn9->click();
  // These are compared as integers, since the reduced-system window may format its boxes
  // differently.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Form31->e[k]->text().toInt(), ten[k].toInt());
  EXPECT_EQ(Form31->Label12->text(), "30");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Roma");
  EXPECT_EQ(Form31->ComboBox3->text(), "Ruota");
  EXPECT_EQ(systemsState.provenienzaridotti, "\"Numeri Spia\"");
  EXPECT_FALSE(Form31->Memo1->toPlainText().isEmpty()) << "the system is developed";

  // Clearing here makes the single message below come from the third export alone.
  platform.clearRecords();
  Form63->BitBtn10->click();
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Form49->Edit[k]->text(), ten[k]);
  EXPECT_EQ(Form49->Edit[0]->toolTip(),
            "Numero Importato da Numeri Spia: numero spiato dal " + QString::number(result.search.spy) + " Su Roma");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");
  EXPECT_EQ(platform.messages.size(), 1);

  // The back-links of the two system windows show the window again.
  Form63->close();
  Form31->Label5->onClick();
  EXPECT_TRUE(Form63->isVisible());
  EXPECT_FALSE(Form31->isVisible());
  Form63->close();
  sistem->ris1->onClick();
  EXPECT_TRUE(Form63->isVisible());
}

// It reads the copied real archive and skips when none is available.
class SpyRealArchive : public qvtest::WindowsTest {};

// The count made here: for every draw of the span but its last holding X in scope, each
// distinct number in scope of the next draw gains one.
std::array<int, 91> countedHere(const qv::Archive& a, int wheel, int last, int x) {
  std::array<int, 91> counts{};
  // Wheel 0 scans all 50 cells, and wheel w scans 5w-4..5w, so wheel 1 scans cells 1..5.
  const int from = wheel ? 5 * wheel - 4 : 1, to = wheel ? 5 * wheel : 50;
  // Draws run only to last - 1, so the last draw never spies; one match of X is enough, and the
  // set counts each number of the next draw once.
  for (int d = 1; d < last; ++d) {
    bool spies = false;
    for (int p = from; p <= to; ++p) spies = spies || a.cell(p, d) == x;
    if (!spies) continue;
    std::set<int> next;
    for (int p = from; p <= to; ++p)
      if (a.cell(p, d + 1) != 0) next.insert(a.cell(p, d + 1));
    for (int n : next) ++counts[n];
  }
  return counts;
}

TEST_F(SpyRealArchive, OneWheelAndAllWheelsMatchACountMadeHere) {
  if (!folder.copyRealArchive()) GTEST_SKIP();
  startProgram();
  // Edit7 is left untouched, so the window opens on the last draw, and its first Bari number is
  // the spying one.
  Form1->BitBtn66Click();
  const qv::Archive& a = archiveState.archivio;
  const int last = archiveState.ultimaestrazione;
  for (bool all : {false, true}) {
    if (all) Form63->CheckBox1->click();
    const qv::SpyResult& r = *Form63->risultato();
    const int x = a.number(last, 1, 1);
    ASSERT_EQ(r.search.spy, x);
    const auto counts = countedHere(a, all ? 0 : 1, last, x);
    // Counts are looked up by number, because among equal counts the exchange sort's order is not
    // recomputed here.
    for (int k = 0; k < 90; ++k) EXPECT_EQ(r.counts[k], counts[r.numbers[k]]) << all << " " << k;
    // Counts must not increase down the ranks.
    for (int k = 0; k + 1 < 90; ++k) EXPECT_GE(r.counts[k], r.counts[k + 1]);
    // This assumes the real archive has at least one draw before its last that holds X.
    EXPECT_GT(r.counts[0], 0);
  }
}

}  // namespace
