// The windows of catalogued groups (cinquine and sestine, terzine and quartine) driven
// through their controls on a tie-heavy archive: the catalogue combos, the search, the
// marks of the shown draw, the two batches with their report windows, print and export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include "collectors/memorandum_window.h"
#include "shared/rich_edit.h"
#include "statistics/five_six_groups_best_window.h"
#include "statistics/five_six_groups_family_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"
#include "statistics/three_four_groups_best_window.h"
#include "statistics/three_four_groups_family_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_window.h"

namespace {

constexpr int kDraws = 80;

QStringList items(const QComboBox* combo) {
  QStringList out;
  for (int k = 0; k < combo->count(); ++k) out << combo->itemText(k);
  return out;
}

QStringList texts(const std::vector<int>& numbers) {
  QStringList out;
  for (const int n : numbers) out << QString::number(n);
  return out;
}

// The user's choice of an item from a combo's list.
void choose(qv::ComboBox* combo, const QString& text) {
  // findText gives -1 when no item matches, and the assert then ends only this helper and reports
  // the missing text. As with a QComboBox, setting the index from code does not emit activated, so
  // the signal is sent here and the windows react as if the user had picked the item.
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Reads the group edits in order and skips every "0". A five-number family leaves the sixth edit
// at "0", so a cinquina yields five numbers, and a terzina with its fourth edit reset yields
// three.
std::vector<int> shownGroup(const qv::SmallGroupWindow* w) {
  std::vector<int> numbers;
  for (const qv::EditBox* edit : w->gruppo)
    if (edit->text() != "0") numbers.push_back(edit->text().toInt());
  return numbers;
}

// One ranking place computed here: the literal figures of each interval, then the
// exchange sort by index.
struct Place {
  QString name;
  int key, other;
};

// For each interval of the family, runs the reference scan over draws first..last on the wheel. It
// takes row 1 of the result for terno and row 0 for ambo, and keys on total outings or on delay.
// It then sorts by key, largest first, with an exchange sort. For example, keys A2 B3 C3 become B3
// C3 A2. The expected reports use this same loop, so equal keys land in the order it leaves them.
std::vector<Place> literalRanking(const std::vector<qv::DrawRecord>& draws, const qv::SmallGroupFamily& family,
                                  int wheel, int first, int last, bool byOutings, bool terno) {
  std::vector<Place> v;
  for (const auto& interval : family.intervals) {
    const auto rows = qvref::contagruppo(draws, qv::smallGroupNumbers(family, interval), first, last, wheel, true);
    const int c = terno ? 1 : 0;
    v.push_back(byOutings ? Place{interval.name, rows[c].total, rows[c].delay}
                          : Place{interval.name, rows[c].delay, rows[c].total});
  }
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (v[i].key < v[j].key) std::swap(v[i], v[j]);
  return v;
}

// Every test starts from the same archive of kDraws draws with the five/six-number window already
// open, and with nothing recorded from startup.
class SmallGroupWindows : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    start(qvref::tieHeavyDraws(kDraws, 12, 33));
    // The first test shows that this click leaves Form64 visible.
    Form1->BitBtn68->click();
    // Empties the recorded boxes, messages and prints, so each test sees only what its own clicks
    // produce.
    platform.clearRecords();
  }
  // Writes the wheel and the span ends as plain text without running a search. The default
  // keywords are turned into 1 and kDraws once a search accepts them.
  static void scope(qv::SmallGroupWindow* w, const QString& wheel, const QString& first = "Prima Estrazione",
                    const QString& last = "Ultima Estrazione") {
    w->ComboBox5->write(wheel);
    w->ComboBox6->write(first);
    w->ComboBox7->write(last);
  }
  // The result panel against the literal search of the shown group.
  void expectResults(const qv::SmallGroupWindow* w, int classes, int wheel, int first, int last) {
    // Index c of each array below matches row c of the reference scan, where row 0 is ambo and row
    // 1 is terno. Three-number and four-number windows check three classes; five/six-number
    // windows check four. A missing frequency must show as 0. A class with no outings must leave
    // its draw list disabled and without the "Estrazioni" caption.
    const auto ref = qvref::contagruppo(draws, shownGroup(w), first, last, wheel, true);
    const std::array<qv::Label*, 4> counts = {w->seia, w->trea, w->quattroa, w->cinquea};
    const std::array<qv::Label*, 4> delays = {w->rit4, w->rit, w->rit2, w->rit3};
    const std::array<qv::Label*, 4> frequencies = {w->freq4, w->freq, w->freq2, w->freq3};
    const std::array<qv::ComboBox*, 4> lists = {w->ComboBox4, w->ComboBox1, w->ComboBox2, w->ComboBox3};
    for (int c = 0; c < classes; ++c) {
      EXPECT_EQ(counts[c]->text(), QString::number(ref[c].total)) << c;
      EXPECT_EQ(delays[c]->text(), QString::number(ref[c].delay)) << c;
      EXPECT_EQ(frequencies[c]->text(), QString::number(ref[c].frequency.value_or(0))) << c;
      EXPECT_EQ(items(lists[c]), texts(ref[c].list)) << c;
      EXPECT_EQ(lists[c]->text(), ref[c].total ? "Estrazioni" : "") << c;
      EXPECT_EQ(lists[c]->isEnabled(), ref[c].total != 0) << c;
    }
  }
  // The report lines after the heading, as the ranking computed here gives them.
  static QStringList rankingLines(const std::vector<Place>& places, const QString& label1, const QString& label2,
                                  const QString& tail) {
    // Builds each line as place, twelve spaces, name, label1, key, label2, other, tail. For
    // example, place 1 "85-89" with key 7, other 3 and the ambo labels gives "1            85-89 -
    // Ritardo Ambo: 7 - Sortito: 3 Volte".
    QStringList lines;
    for (std::size_t r = 0; r < places.size(); ++r)
      lines << QString::number(r + 1) + QString(12, ' ') + places[r].name + label1 + QString::number(places[r].key) +
                   label2 + QString::number(places[r].other) + tail;
    return lines;
  }
  // base is the fill behind a widget's text and ink is the text colour, both read from the
  // widget's own palette.
  static QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }
  static QColor ink(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
};

}  // namespace

// On opening, the spinner stays disabled at kDraws until a search runs. The first family has five
// numbers and a hidden sixth edit. Switching families reloads the interval list and shows or hides
// the extra edits.
TEST_F(SmallGroupWindows, OpensOnItsFirstFamilyAndFollowsTheChoices) {
  TForm64* w = Form64;
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->ComboBox7->text(), "Ultima Estrazione");
  EXPECT_FALSE(w->UpDown1->isEnabled());
  EXPECT_EQ(w->UpDown1->value(), kDraws);
  EXPECT_EQ(w->UpDown1->maximum(), kDraws);
  EXPECT_EQ(shownGroup(w), (std::vector<int>{1, 45, 46, 90, 2}));
  EXPECT_FALSE(w->i[5]->isVisibleTo(w));
  EXPECT_EQ(w->gruppo[5]->text(), "0");
  EXPECT_EQ(w->Label54->text(), "1 - 2");
  EXPECT_EQ(w->quantiintervalli, 22);

  // A six-number family brings the sixth edit back and shows its first interval's group and name.
  choose(w->ComboBox12, "Sestine Tricifriche");
  EXPECT_EQ(items(w->ComboBox8), (QStringList{"1-33", "2-44", "3-55", "4-66", "5-77", "6-88"}));
  EXPECT_EQ(w->ComboBox8->text(), "1-33");
  EXPECT_EQ(w->quantiintervalli, 6);
  EXPECT_TRUE(w->i[5]->isVisibleTo(w));
  EXPECT_EQ(shownGroup(w), (std::vector<int>{1, 2, 3, 11, 22, 33}));
  EXPECT_EQ(w->Label50->text(), "Sestine Tricifriche");
  EXPECT_EQ(w->Label54->text(), "1-33");
  choose(w->ComboBox8, "6-88");
  EXPECT_EQ(shownGroup(w), (std::vector<int>{6, 7, 8, 66, 77, 88}));
  EXPECT_EQ(w->Label54->text(), "6-88");
  // A name typed by halves, or of another family, changes no group.
  w->ComboBox8->lineEdit()->clear();
  QTest::keyClicks(w->ComboBox8->lineEdit(), "1-73");
  EXPECT_EQ(shownGroup(w), (std::vector<int>{6, 7, 8, 66, 77, 88}));
  // Closing and reopening keeps the family that was chosen and its interval count.
  w->close();
  Form1->BitBtn68->click();
  EXPECT_EQ(w->ComboBox12->text(), "Sestine Tricifriche");
  EXPECT_EQ(w->quantiintervalli, 6);

  Form1->BitBtn75->click();
  TForm82* t = Form82;
  EXPECT_EQ(t->quantiintervalli, 90);
  EXPECT_EQ(shownGroup(t), (std::vector<int>{1, 2, 3}));
  choose(t->ComboBox12, "Quartine Simmetriche");
  EXPECT_EQ(shownGroup(t), (std::vector<int>{1, 90, 45, 46}));
  EXPECT_TRUE(t->i[3]->isVisibleTo(t));
  // Going from a quartina to a terzina hides the fourth edit and writes "0" into it, so the old
  // number does not leak into the group.
  choose(t->ComboBox12, "Terzine a Somma Gemellare");
  EXPECT_FALSE(t->i[3]->isVisibleTo(t));
  EXPECT_EQ(t->gruppo[3]->text(), "0");
  choose(t->ComboBox8, "44-84");
  EXPECT_EQ(shownGroup(t), (std::vector<int>{44, 47, 84}));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

// The wheel numbers follow the ones used elsewhere in these tests: 0 means all wheels, and Bari 1,
// Genova 4, Napoli 6, Palermo 7, Roma 8. The keywords resolve to 1 and kDraws. A start after the
// end is still searched and finds nothing. An end past the archive is kept exactly as typed.
TEST_F(SmallGroupWindows, SearchesMatchTheLiteralScan) {
  struct Case {
    qv::SmallGroupWindow* window;
    QString family, interval, wheel, first, last;
    int classes, wheelNumber, from, to;
  };
  // The three/four-number window is opened before the table is built, because its cases take the
  // Form82 pointer at that point.
  Form1->BitBtn75->click();
  const Case cases[] = {
      {Form64, "Cinquine Consecutive", "5-9", "Su Tutte le Ruote", "Prima Estrazione", "Ultima Estrazione", 4, 0, 1,
       kDraws},
      {Form64, "Sestine Circolari", "7-12", "Su Roma", "11", "70", 4, 8, 11, 70},
      {Form64, "Sestine Circolari", "1-6", "Su Bari", "30", "20", 4, 1, 30, 20},  // start past the end: nothing
      {Form82, "Quartine Consecutive", "4-7", "Su Tutte le Ruote", "5", "900", 3, 0, 5, 900},  // end as typed
      {Form82, "Terzine Consecutive", "10-12", "Su Napoli", "Prima Estrazione", "60", 3, 6, 1, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval.toStdString() + " " + c.wheel.toStdString());
    choose(c.window->ComboBox12, c.family);
    choose(c.window->ComboBox8, c.interval);
    scope(c.window, c.wheel, c.first, c.last);
    c.window->button1->click();
    EXPECT_TRUE(platform.allBoxes().isEmpty());
    expectResults(c.window, c.classes, c.wheelNumber, c.from, c.to);
    // After a search the span combos hold the resolved numbers, so "Prima Estrazione" reads back
    // as 1 and 900 stays 900.
    EXPECT_EQ(c.window->ComboBox6->text(), QString::number(c.from));
    EXPECT_EQ(c.window->ComboBox7->text(), QString::number(c.to));
    EXPECT_EQ(c.window->Label2->text(), c.family);
    EXPECT_EQ(c.window->sottotitolo[1]->text(), " " + c.interval + " " + c.wheel);
    EXPECT_EQ(c.window->Label13->text(), "Intervallo " + c.interval);
    EXPECT_EQ(c.window->Label21->text(), "all'Estrazione: " + QString::number(c.to));
    EXPECT_TRUE(c.window->UpDown1->isEnabled());
    EXPECT_TRUE(c.window->SpeedButton3->isEnabled());
  }
}

// A good search first fixes the ambi count and the subtitle " 1-5 Su Tutte le Ruote". Each refused
// input must then raise exactly one box from the search, from Vai and from Il Migliore alike. It
// must leave the results, the subtitle and both batch counters as they were, and open no report.
TEST_F(SmallGroupWindows, RefusedInputChangesNothing) {
  TForm64* w = Form64;
  choose(w->ComboBox12, "Cinquine Consecutive");
  scope(w, "Su Tutte le Ruote");
  w->button1->click();
  const QString ambi = w->seia->text();
  ASSERT_NE(ambi, "0");
  platform.clearRecords();
  struct Case {
    QString wheel, first, last;
    QString box;
  };
  const Case cases[] = {
      {"Su Tutte le Ruote", "x", "40", "'x' is not a valid integer value"},
      {"Su Tutte le Ruote", "0", "40", "Attenzione: l'estrazione di partenza non può essere inferiore a 1"},
      {"su roma", "1", "40", ""},
  };
  for (const Case& c : cases) {
    // The interval changes before each case, yet the subtitle must still name 1-5, because a
    // refused search never writes it.
    choose(w->ComboBox8, "13-17");
    scope(w, c.wheel, c.first, c.last);
    for (auto* button : {w->button1, w->BitBtn6, w->BitBtn8}) {
      platform.clearRecords();
      button->click();
      ASSERT_EQ(platform.allBoxes().size(), 1);
      if (!c.box.isEmpty()) EXPECT_EQ(platform.allBoxes()[0], c.box);
      EXPECT_EQ(w->seia->text(), ambi);
      EXPECT_EQ(w->sottotitolo[1]->text(), " 1-5 Su Tutte le Ruote");
      EXPECT_EQ(w->vaiincorso, 0);
      EXPECT_EQ(w->miglioreincorso, 0);
      EXPECT_FALSE(Form65->isVisible());
    }
  }
  // An order typed into the ranking's combo is no order.
  scope(w, "Su Tutte le Ruote");
  // "Rit" is not an item of the order combo, so Vai gives a single message rather than a box and
  // shows no report.
  w->ComboBox10->write("Rit");
  platform.clearRecords();
  w->BitBtn6->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_FALSE(Form65->isVisible());
}

// In the five/six-number window, stepping the spinner moves the span end and searches again over
// the shorter span. In the three/four-number window, only the end text moves and the results still
// cover the whole span.
TEST_F(SmallGroupWindows, SpinnerSearchesAgainOnlyInTheFiveSixWindow) {
  TForm64* w = Form64;
  choose(w->ComboBox12, "Cinquine Consecutive");
  scope(w, "Su Tutte le Ruote");
  w->button1->click();
  w->UpDown1->stepBy(-5);
  EXPECT_EQ(w->ComboBox7->text(), QString::number(kDraws - 5));
  expectResults(w, 4, 0, 1, kDraws - 5);

  Form1->BitBtn75->click();
  TForm82* t = Form82;
  scope(t, "Su Tutte le Ruote");
  t->button1->click();
  const QString delay = t->rit4->text();
  t->UpDown1->stepBy(-30);
  EXPECT_EQ(t->ComboBox7->text(), QString::number(kDraws - 30));
  expectResults(t, 3, 0, 1, kDraws);  // still the search over the whole span
  // A later show reads the span end back, the keyword too.
  t->ComboBox7->write("Ultima Estrazione");
  t->close();
  platform.clearRecords();
  Form1->BitBtn75->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(t->UpDown1->value(), kDraws);
}

// The panel has 50 cells, and the test treats cells 10 to 14 as Firenze. When all wheels are
// shown, a group number found in the draw turns its cell red and its edit's text yellow. When one
// wheel is shown, the cell turns yellow and the text red. A number not found keeps the text cyan.
TEST_F(SmallGroupWindows, MarksTheGroupInTheShownDraw) {
  TForm64* w = Form64;
  choose(w->ComboBox12, "Cinquine Consecutive");  // 1 2 3 4 5, a hidden "0"
  scope(w, "Su Tutte le Ruote");
  w->button1->click();
  const QColor rest = QApplication::palette().color(QPalette::Base);
  // Each draw picked from the ambi list, all wheels then one wheel.
  for (const QString wheel : {"Su Tutte le Ruote", "Su Firenze"}) {
    // Only the wheel combo changes; no new search runs, so the ambi list stays the one found on
    // all wheels.
    w->ComboBox5->write(wheel);
    for (const QString& item : items(w->ComboBox4)) {
      w->ComboBox4->setCurrentIndex(w->ComboBox4->findText(item));
      emit w->ComboBox4->activated(w->ComboBox4->currentIndex());
      ASSERT_EQ(w->panel->tot->text(), item);
      const int d = item.toInt();
      const bool all = wheel == "Su Tutte le Ruote";
      for (int p = 0; p < 50; ++p) {
        // Draws are numbered from 1, so draw d is row d-1 of the archive.
        const int n = draws[d - 1][p];
        const bool inView = all || p / 5 == 2;
        const bool hit = inView && n >= 1 && n <= 5;
        EXPECT_EQ(base(w->panel->caselle[p]), hit ? (all ? QColor(Qt::red) : QColor(Qt::yellow)) : rest)
            << d << " " << p;
      }
      for (int s = 0; s < 5; ++s) {
        bool found = false;
        for (int p = 0; p < 50; ++p)
          if ((all || p / 5 == 2) && draws[d - 1][p] == s + 1) found = true;
        EXPECT_EQ(ink(w->i[s]), found ? (all ? QColor(Qt::yellow) : QColor(Qt::red)) : QColor(0, 255, 255));
      }
    }
  }
  // Picking the draw that the main search box already holds still shows it.
  const QString first = w->ComboBox4->itemText(0);
  choose(w->ComboBox4, first);
  w->panel->avanti->click();
  ASSERT_NE(w->panel->tot->text(), first);
  choose(w->ComboBox4, first);
  EXPECT_EQ(w->panel->tot->text(), first);
  // A change of interval clears the marks.
  choose(w->ComboBox8, "85-89");
  for (const auto* cell : w->panel->caselle) EXPECT_EQ(base(cell), rest);
}

// Vai ranks every interval of Cinquine Consecutive, 1-5 through 85-89 in steps of four, which
// makes 22 lines. The report opens with three blank lines, the heading and a blank line.
TEST_F(SmallGroupWindows, VaiRanksTheFamilyAndItsReportRunsItAgain) {
  TForm64* w = Form64;
  choose(w->ComboBox12, "Cinquine Consecutive");
  scope(w, "Su Tutte le Ruote", "Prima Estrazione", "Ultima Estrazione");
  const auto& family = *qv::findSmallGroupFamily(qv::fiveSixGroupCatalogue(), "Cinquine Consecutive");
  w->BitBtn6->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  ASSERT_TRUE(Form65->isVisible());
  const QStringList report = qv::righe(Form65->Memo1);
  EXPECT_EQ(report.mid(0, 5), (QStringList{"", "", "", "Cinquine Consecutive Su Tutte le Ruote", ""}));
  EXPECT_EQ(report.mid(5, 22), rankingLines(literalRanking(draws, family, 0, 1, kDraws, false, false),
                                            " - Ritardo Ambo: ", " - Sortito: ", " Volte"));
  EXPECT_EQ(Form65->windowTitle(), "Cinquine Consecutive - Ritardo di Ambo Su Tutte le Ruote");
  EXPECT_EQ(Form65->Label2->text(), "DALLA ESTR.:  1  ALLA ESTR.:  80");
  EXPECT_EQ(Form65->ComboBox12->text(), "Cinquine Consecutive");
  // The window: on its first interval, the results of the last one, the viewer on the span's end.
  EXPECT_EQ(w->vaiincorso, 0);
  EXPECT_EQ(w->ComboBox8->text(), "1-5");
  EXPECT_EQ(shownGroup(w), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(w->Label54->text(), "1-5");
  EXPECT_EQ(w->sottotitolo[1]->text(), " 85-89 Su Tutte le Ruote");
  EXPECT_EQ(w->panel->tot->text(), "80");
  EXPECT_EQ(w->panel->cerca->text(), "80");
  // The print caption still reads as it did before any user search, because batch searches do not
  // count for printing.
  EXPECT_EQ(w->Label13->text(), "Stampa non");  // the batch's searches leave the print panel alone
  {
    const auto ref = qvref::contagruppo(draws, {85, 86, 87, 88, 89}, 1, kDraws, 0, true);
    EXPECT_EQ(w->seia->text(), QString::number(ref[0].total));
  }
  // The report's combos: a choice from the list runs "Vai" again, half a word does not.
  choose(Form65->ComboBox10, "Sortite");
  EXPECT_EQ(w->ComboBox10->text(), "Sortite");
  EXPECT_EQ(qv::righe(Form65->Memo1).mid(5, 22),
            rankingLines(literalRanking(draws, family, 0, 1, kDraws, true, false), " - Ambo Sortito: ",
                         " Volte - Ritardo: ", ""));
  Form65->ComboBox11->lineEdit()->clear();
  QTest::keyClicks(Form65->ComboBox11->lineEdit(), "Ter");
  EXPECT_EQ(w->ComboBox11->text(), "Ambo");
  choose(Form65->ComboBox12, "Cinquine Dispari");
  EXPECT_EQ(w->ComboBox12->text(), "Cinquine Dispari");
  // Cinquine Dispari gives five header lines, nine ranking lines and one trailing blank line.
  EXPECT_EQ(qv::righe(Form65->Memo1).size(), 5 + 9 + 1);
  // Its print: the caption, the span the group window shows, the report, the footer.
  platform.clearRecords();
  Form65->BitBtn6->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList printed = platform.printedTexts[0].split('\n');
  // The printed caption is indented by 28 spaces and names the family and order that the report
  // now shows.
  EXPECT_EQ(printed[1], QString(28, ' ') + "Cinquine Dispari - Sortite di Ambo Su Tutte le Ruote");
  EXPECT_EQ(printed[3], "Dall'Estrazione Numero: 1 All'Estrazione Numero: 80");
  EXPECT_TRUE(printed.contains("Ritardi e Frequenze su Cinquine e Sestine by www.quadrivento.it"));
  Form65->BitBtn1->click();
  EXPECT_FALSE(Form65->isVisible());
}

// Palermo is wheel 7. Each family of the three/four-number catalogue sends up the top place of its
// own terno ranking by outings. Those places are then sorted again with the same exchange sort,
// and each line is named "family interval".
TEST_F(SmallGroupWindows, IlMiglioreRanksTheBestOfEveryFamily) {
  Form1->BitBtn75->click();
  TForm82* t = Form82;
  scope(t, "Su Palermo", "Prima Estrazione", "Ultima Estrazione");
  t->ComboBox10->write("Sortite");
  t->ComboBox11->write("Terno");
  t->BitBtn8->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  ASSERT_TRUE(Form84->isVisible());
  std::vector<Place> best;
  for (const auto& family : qv::threeFourGroupCatalogue()) {
    const Place first = literalRanking(draws, family, 7, 1, kDraws, true, true).front();
    best.push_back({QString(family.name) + " " + first.name, first.key, first.other});
  }
  for (std::size_t i = 0; i + 1 < best.size(); ++i)
    for (std::size_t j = i + 1; j < best.size(); ++j)
      if (best[i].key < best[j].key) std::swap(best[i], best[j]);
  QStringList expected = {"", "", "", "I Migliori Intervalli fra Tutti", "Sortite di Terno Su Palermo", ""};
  for (std::size_t r = 0; r < best.size(); ++r)
    expected << QString::number(r + 1) + " - " + best[r].name + " - Terno Sortito: " + QString::number(best[r].key) +
                    " Volte - Ritardo: " + QString::number(best[r].other);
  expected << "";
  EXPECT_EQ(qv::righe(Form84->Memo1), expected);
  EXPECT_EQ(Form84->windowTitle(), "I Migliori Intervalli fra Tutti - Ordinati per Sortite di Terno Su Palermo");
  // The window is left on the last family, the family report empty.
  EXPECT_EQ(t->miglioreincorso, 0);
  EXPECT_EQ(t->ComboBox12->text(), "Quartine a Numeretti Gemellati");
  EXPECT_EQ(t->quantiintervalli, 28);
  EXPECT_EQ(t->ComboBox8->text(), "1-22");
  EXPECT_EQ(t->sottotitolo[1]->text(), " 7-88 Su Palermo");
  EXPECT_FALSE(Form83->isVisible());
  EXPECT_TRUE(qv::righe(Form83->Memo1).isEmpty());
  EXPECT_EQ(Form83->windowTitle(), "Quartine a Numeretti Gemellati - Sortite di Terno Su Palermo");
  // Its wheel combo runs it again.
  choose(Form84->ComboBox5, "Su Bari");
  EXPECT_EQ(t->ComboBox5->text(), "Su Bari");
  EXPECT_EQ(Form84->windowTitle(), "I Migliori Intervalli fra Tutti - Ordinati per Sortite di Terno Su Bari");
}

TEST_F(SmallGroupWindows, PrintNamesTheUsersSearchAndExportSendsTheGroup) {
  TForm64* w = Form64;
  platform.clearRecords();
  // Before any user search, printing only gives a message.
  w->SpeedButton3->press();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: Per stampare devi prima impostare il gruppo, l'intervallo e cliccare 'Cerca'."});
  choose(w->ComboBox12, "Cinquine Consecutive");
  choose(w->ComboBox8, "9-13");
  scope(w, "Su Genova", "Prima Estrazione", "70");
  w->button1->click();
  const QString ambi = w->seia->text();
  // A batch afterwards changes neither the print panel nor what is printed.
  choose(w->ComboBox12, "Sestine Circolari");
  scope(w, "Su Tutte le Ruote");
  w->BitBtn6->click();
  platform.clearRecords();
  w->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList printed = platform.printedTexts[0].split('\n');
  EXPECT_EQ(printed[1], QString(24, ' ') + "I Dati dell'Intervallo 9-13 del Gruppo Cinquine Consecutive");
  EXPECT_EQ(printed[2], QString(24, ' ') + "Calcolati dall'Estrazione 1 all'Estrazione: 70 Su Genova");
  EXPECT_TRUE(printed.contains("Cinquina: 9 10 11 12 13"));
  // Genova is wheel 4 in the reference scan, over draws 1 to 70. The printed line keeps its double
  // spaces.
  EXPECT_TRUE(printed.contains("AMBI: Sono usciti  " + ambi + " Ambi Il ritardo attuale e'  " +
                               QString::number(qvref::contagruppo(draws, {9, 10, 11, 12, 13}, 1, 70, 4, true)[0].delay) +
                               " la frequenza e'  " +
                               QString::number(qvref::contagruppo(draws, {9, 10, 11, 12, 13}, 1, 70, 4, true)[0]
                                                   .frequency.value_or(0))));
  EXPECT_TRUE(printed.contains("Ritardi e Frequenze su Cinquine e Sestine by www.quadrivento.it"));

  // The export: the shown group, without the hidden "0".
  choose(w->ComboBox12, "Cinquine Pari");
  w->BitBtn9->click();
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Form49->Edit[k]->text(), QString::number(2 * k + 2));
  EXPECT_TRUE(Form49->Edit[5]->text().isEmpty());
  EXPECT_EQ(Form49->Edit[0]->toolTip(),
            "Numero Importato da Ritardi e Frequenze su Cinquine e Sestine - Cinquine Pari - Intervallo: 2-10 Su "
            "Tutte le Ruote");
  Form1->BitBtn75->click();
  // The exported terzina 2 4 6 fills edits 5 to 7, after the five numbers already there, and edit
  // 8 stays empty.
  choose(Form82->ComboBox12, "Terzine Pari");
  Form82->BitBtn9->click();
  EXPECT_EQ(Form49->Edit[5]->text(), "2");
  EXPECT_EQ(Form49->Edit[7]->text(), "6");
  EXPECT_TRUE(Form49->Edit[8]->text().isEmpty());
}

// The print panel's captions, silver before the first search and white after it, stand at
// 3:1 or more on what is painted behind them, in the ten-number window too.
TEST_F(SmallGroupWindows, PrintCaptionsStandOutBeforeAndAfterASearch) {
  // BitBtn34 opens the ten-number window named in the test's heading, so all three print panels
  // are checked.
  Form1->BitBtn34->click();
  Form1->BitBtn75->click();
  struct Print {
    const QWidget* window;
    std::array<const qv::Label*, 5> captions;
    qv::Button* search;
  };
  const Print panels[] = {
      {Form42, {Form42->Label13, Form42->Label15, Form42->Label19, Form42->Label21, Form42->Label23}, Form42->button1},
      {Form64, {Form64->Label13, Form64->Label15, Form64->Label19, Form64->Label21, Form64->Label23}, Form64->button1},
      {Form82, {Form82->Label13, Form82->Label15, Form82->Label19, Form82->Label21, Form82->Label23}, Form82->button1}};
  for (const Print& p : panels) {
    // Each pass checks the captions and then clicks search. The first pass therefore covers the
    // window as it opens, and the second covers it after one search.
    for (const char* when : {"at open", "after a search"}) {
      for (const qv::Label* caption : p.captions)
        EXPECT_GE(paintedContrast(caption), 3.0) << p.window->objectName().toStdString() << " "
                                                 << caption->objectName().toStdString() << " " << when;
      p.search->click();
    }
  }
}
