// "Ritardi e Frequenze su Vari Gruppi" driven through its controls: the catalogue, the
// scan, the marking, the print, the two rankings and their windows, the exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "collectors/memorandum_window.h"
#include "statistics/combo_choice.h"
#include "statistics/group_catalogue.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"
#include "statistics/ten_groups_best_window.h"
#include "statistics/ten_groups_family_window.h"
#include "statistics/ten_groups_window.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"

namespace {

using qvtest::choose;
using qvtest::items;

// The fixture archive has this many draws. "Ultima Estrazione" resolves to it, and the spinner
// starts on it.
constexpr int kDraws = 60;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Each test opens the group window through BitBtn34 on its own small archive. Records are cleared
// afterwards so that only boxes and questions raised by the test itself are counted.
class TenGroups : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    // A small pool: every class comes out, and draws without Bari or without a wheel.
    start(qvref::tieHeavyDraws(kDraws, 24, 42));
    Form1->BitBtn34->click();
    platform.clearRecords();
  }
  // Returns the number labels the user sees. hidden() returns the parallel edit boxes, and the
  // tests expect both to hold the same group after every choice.
  static QStringList shown() {
    QStringList texts;
    for (const qv::Label* label : Form42->i) texts << label->text();
    return texts;
  }
  static QStringList hidden() {
    QStringList texts;
    for (const qv::EditBox* box : Form42->Edit) texts << box->text();
    return texts;
  }
  // The defaults are the texts the window resolves to draw 1 and to the last draw. After the scan,
  // the span combos show those resolved numbers.
  static void scan(const QString& wheel, const QString& first = "Prima Estrazione",
                   const QString& last = "Ultima Estrazione") {
    Form42->ComboBox5->write(wheel);
    Form42->ComboBox6->write(first);
    Form42->ComboBox7->write(last);
    Form42->button1->click();
  }
  // The results panel against the literal scan of `group`.
  void expectResults(const std::vector<int>& group, int wheel, int first, int last) {
    // Widgets map to classes 0..3 in this order: the ambo delay is rit4 and the terno delay is
    // rit. A class with no outing leaves its list disabled and empty. Otherwise the list shows
    // "Estrazioni" with one item per draw.
    const auto ref = qvref::contagruppo(draws, group, first, last, wheel, true);
    const TForm42& f = *Form42;
    const std::array<const qv::Label*, 4> counts = {f.seia, f.trea, f.quattroa, f.cinquea};
    const std::array<const qv::Label*, 4> delays = {f.rit4, f.rit, f.rit2, f.rit3};
    const std::array<const qv::Label*, 4> frequencies = {f.freq4, f.freq, f.freq2, f.freq3};
    const std::array<const qv::ComboBox*, 4> lists = {f.ComboBox4, f.ComboBox1, f.ComboBox2, f.ComboBox3};
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(counts[c]->text(), QString::number(ref[c].total)) << c;
      EXPECT_EQ(delays[c]->text(), QString::number(ref[c].delay)) << c;
      EXPECT_EQ(frequencies[c]->text(), QString::number(ref[c].frequency.value_or(0))) << c;
      QStringList expected;
      for (const int d : ref[c].list) expected << QString::number(d);
      EXPECT_EQ(items(lists[c]), expected) << c;
      EXPECT_EQ(lists[c]->isEnabled(), ref[c].total != 0) << c;
      EXPECT_EQ(lists[c]->text(), ref[c].total != 0 ? "Estrazioni" : "") << c;
    }
  }
  // The family and interval pair must exist in the catalogue, since the lookup result is
  // dereferenced directly.
  static std::vector<int> group(const char* family, const char* interval) {
    return qv::findInterval(qv::catalogogruppi(), family, interval)->numbers;
  }
  // base reads a cell's background mark, and font reads a number label's text colour.
  static QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }
  static QColor font(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
};

// These are the mark colours: aqua for a number not drawn, red and yellow for hits, as chosen in
// the marking test.
const QColor kAqua(0, 255, 255), kRed(255, 0, 0), kYellow(255, 255, 0);

}  // namespace

// Before any scan, the spinner already sits on the last draw but is disabled. Print and the ambo
// list are off, and the interval caption stays hidden.
TEST_F(TenGroups, FirstOpeningAndTheFamiliesOfTheCatalogue) {
  EXPECT_TRUE(Form42->isVisible());
  EXPECT_EQ(Form42->ComboBox7->text(), "Ultima Estrazione");
  EXPECT_FALSE(Form42->UpDown1->isEnabled());
  EXPECT_EQ(Form42->UpDown1->value(), kDraws);
  EXPECT_FALSE(Form42->SpeedButton3->isEnabled());
  EXPECT_FALSE(Form42->ComboBox4->isEnabled());
  EXPECT_FALSE(Form42->Label71->isVisibleTo(Form42));
  EXPECT_EQ(Form42->Label54->text(), "1 - 10");
  EXPECT_EQ(hidden(), shown());

  struct Case {
    const char* family;
    int intervals;
    const char* first;
    bool tenth;
  };
  const Case cases[] = {{"Cifra Impura", 9, "10-81", false},
                        {"Lunghe a Base Gemellare", 8, "11-90", false},
                        {"Controfigure", 10, "1-89", false},
                        {"Figure", 9, "1-82", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    // A stale interval text is written first to show that choosing a family replaces it with the
    // family's first interval.
    Form42->ComboBox8->write("33-22");  // the family's choice starts again from its first interval
    choose(Form42->ComboBox12, c.family);
    const qv::GroupFamily* family = qv::findFamily(qv::catalogogruppi(), c.family);
    EXPECT_EQ(Form42->quantiintervalli, c.intervals);
    EXPECT_EQ(items(Form42->ComboBox8).size(), c.intervals);
    EXPECT_EQ(Form42->ComboBox8->text(), c.first);
    // Only ten-number families show the tenth label. The nine-number families listed here hide it,
    // but their slot 10 (0) still appears in the expected texts.
    EXPECT_EQ(Form42->i[9]->isHidden(), !c.tenth);
    QStringList expected;
    for (const int n : family->intervals.front().numbers) expected << QString::number(n);
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(hidden(), expected);
    EXPECT_EQ(Form42->Label50->text(), c.family);
    EXPECT_EQ(Form42->Label54->text(), c.first);
    EXPECT_EQ(Form42->Label58->text(), c.family);
  }
  // An interval of the family shows its group; the same text of another family is unknown.
  choose(Form42->ComboBox12, "Cadenze");
  choose(Form42->ComboBox8, "2-82");
  EXPECT_EQ(shown().join(' '), "2 12 22 32 42 52 62 72 82 0");
  EXPECT_EQ(Form42->Label54->text(), "2-82");
  // Writing an interval text of another family and refreshing does not change the labels, which
  // stay on Decine Naturali's first group.
  choose(Form42->ComboBox12, "Decine Naturali");
  Form42->ComboBox8->write("2-82");
  Form42->cambianumeri();
  EXPECT_EQ(shown().join(' '), "1 2 3 4 5 6 7 8 9 10");
}

TEST_F(TenGroups, ScansOneWheelAndAllWheelsWithTheBariTest) {
  choose(Form42->ComboBox12, "Cadenze");
  choose(Form42->ComboBox8, "4-84");
  // Slot 10's 0 meets only wheels not drawn and reaches no class.
  const std::vector<int> numbers = group("Cadenze", "4-84");
  // A clean scan raises no box. The Roma figures are checked against wheel 8 of the literal scan.
  scan("Su Roma");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  // The span combos now show the resolved span, 1 to 60, instead of the default texts.
  EXPECT_EQ(Form42->ComboBox6->text(), "1");
  EXPECT_EQ(Form42->ComboBox7->text(), QString::number(kDraws));
  expectResults(numbers, 8, 1, kDraws);
  EXPECT_EQ(Form42->Label2->text(), "Cadenze");
  EXPECT_EQ(Form42->Label71->text(), " 4-84 Su Roma");
  EXPECT_TRUE(Form42->UpDown1->isEnabled());
  EXPECT_EQ(Form42->Label13->text(), "Intervallo 4-84");
  EXPECT_EQ(Form42->Label21->text(), "all'Estrazione: 60");
  EXPECT_TRUE(Form42->SpeedButton3->isEnabled());

  choose(Form42->ComboBox12, "Decine Naturali");
  scan("Su Tutte le Ruote", "7", "52");
  expectResults(group("Decine Naturali", "1-10"), 0, 7, 52);
  // An end past the last draw stands as typed: its draws add no delay and no outing but
  // count in the frequencies; a span ending before its start is empty.
  scan("Su Tutte le Ruote", "5", "900");
  // 900 is kept as typed and not clamped to the last draw.
  EXPECT_EQ(Form42->ComboBox7->text(), "900");
  expectResults(group("Decine Naturali", "1-10"), 0, 5, 900);
  scan("Su Bari", "30", "29");
  // A span of 30 to 29 is empty, and the panel must match the literal empty scan.
  expectResults(group("Decine Naturali", "1-10"), 1, 30, 29);

  // The spinner steps the span end and scans again.
  Form42->UpDown1->stepBy(-1);
  EXPECT_EQ(Form42->ComboBox7->text(), "28");
  EXPECT_EQ(Form42->Label21->text(), "all'Estrazione: 28");

  // Shown again with "Ultima Estrazione" picked after a scan: the spinner on the last draw.
  platform.clearRecords();
  // Closing and reopening resolves "Ultima Estrazione" again without any box, putting both the
  // combo and the spinner on draw 60.
  Form42->ComboBox7->write("Ultima Estrazione");
  Form42->close();
  Form1->BitBtn34->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(Form42->ComboBox7->text(), QString::number(kDraws));
  EXPECT_EQ(Form42->UpDown1->value(), kDraws);
}

// Each input is refused with exactly one box, and the previous Roma results stay: a lowercase
// wheel, a start of 0, a non-numeric start, and an end typed with a letter o.
TEST_F(TenGroups, RefusalsChangeNothing) {
  scan("Su Roma");
  const QString ambi = Form42->seia->text(), list = Form42->ComboBox4->itemText(0);
  struct Case {
    const char* wheel;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{"Su roma", "1", "20"}, {"Su Roma", "0", "20"}, {"Su Roma", "x", "20"}, {"Su Roma", "1", "2o"}};
  for (const Case& c : cases) {
    platform.clearRecords();
    scan(c.wheel, c.first, c.last);
    EXPECT_EQ(platform.allBoxes().size(), 1) << c.wheel << c.first << c.last;
    EXPECT_EQ(Form42->seia->text(), ambi);
    EXPECT_EQ(Form42->ComboBox4->itemText(0), list);
  }
}

// Printing before any user scan gives one message and prints nothing.
TEST_F(TenGroups, PrintsTheLastScanOfTheUser) {
  Form42->SpeedButton3Click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.printedTexts.isEmpty());
  choose(Form42->ComboBox12, "Triploni");
  scan("Su Napoli", "3", "40");
  // A later choice and a batch do not change what "Stampa" reports.
  choose(Form42->ComboBox12, "Figure");
  Form42->BitBtn6->click();
  Form42->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  // The printed text uses CR LF line ends, so CR is removed before splitting on LF.
  const QStringList lines = QString(platform.printedTexts.front()).remove(QChar(13)).split(QChar(10));
  ASSERT_GE(lines.size(), 22);
  EXPECT_EQ(lines[1], QString(24, ' ') + "I Dati dell'Intervallo 1-67 del Gruppo Triploni");
  EXPECT_EQ(lines[2], QString(24, ' ') + "Calcolati dall'Estrazione 3 all'Estrazione: 40 Su Napoli");
  EXPECT_EQ(lines[7], "I 9 Numeri: 1 4 7 31 34 37 61 64 67");
  // Napoli is wheel 6 in the literal scan. The terni line is checked against scan row 1.
  const auto ref = qvref::contagruppo(draws, group("Triploni", "1-67"), 3, 40, 6, true);
  EXPECT_EQ(lines[12], "TERNI: Sono usciti  " + QString::number(ref[1].total) + " Terni Il ritardo attuale e'  " +
                           QString::number(ref[1].delay) + " la frequenza e'  " +
                           QString::number(ref[1].frequency.value_or(0)));
  EXPECT_EQ(Form42->Label13->text(), "Intervallo 1-67");
}

// Cells are read as 50 positions, five per wheel, so p/5 is the wheel and p/5==1 is Cagliari's
// block. On all wheels, every drawn group number is red. On one wheel, only hits inside that
// wheel's five cells turn yellow.
TEST_F(TenGroups, MarksTheGroupOnTheDrawPanel) {
  choose(Form42->ComboBox12, "Decine Naturali");
  choose(Form42->ComboBox8, "11-20");
  const int d = 17;
  const qv::DrawRecord& record = draws[d - 1];
  for (const char* wheel : {"Su Tutte le Ruote", "Su Cagliari"}) {
    SCOPED_TRACE(wheel);
    Form42->ComboBox5->write(wheel);
    Form42->panel->cerca->write("1");
    Form42->panel->cerca->write(QString::number(d));
    const bool all = std::string(wheel) == "Su Tutte le Ruote";
    for (int p = 0; p < 50; ++p) {
      const int n = record[p];
      const bool inGroup = n >= 11 && n <= 20;
      const QColor expected = !inGroup ? QApplication::palette().color(QPalette::Base)
                              : all    ? kRed
                              : p / 5 == 1 ? kYellow
                                           : QApplication::palette().color(QPalette::Base);
      EXPECT_EQ(base(Form42->panel->caselle[p]), expected) << p;
    }
    // A number label is yellow on all wheels if drawn anywhere, and red on one wheel if drawn on
    // that wheel. Otherwise it is aqua.
    for (int k = 0; k < 10; ++k) {
      bool onWheel = false, anywhere = false;
      for (int p = 0; p < 50; ++p)
        if (record[p] == 11 + k) (p / 5 == 1 ? onWheel : anywhere) = true;
      anywhere = anywhere || onWheel;
      EXPECT_EQ(font(Form42->i[k]), all ? (anywhere ? kYellow : kAqua) : (onWheel ? kRed : kAqua)) << k;
    }
  }
  // A nine-number group: the 0 of slot 10 marks no cell of a wheel not drawn.
  choose(Form42->ComboBox12, "Cadenze");
  Form42->ComboBox5->write("Su Tutte le Ruote");
  // With no wheel drawn, no cell of the nine-number group is marked, and the tenth label stays
  // aqua.
  Form42->panel->cerca->write("9");  // a draw without any wheel
  for (const qv::EditBox* cell : Form42->panel->caselle)
    EXPECT_EQ(base(cell), QApplication::palette().color(QPalette::Base));
  EXPECT_EQ(font(Form42->i[9]), kAqua);
  // A change of interval clears the marks.
  Form42->panel->cerca->write(QString::number(d));
  choose(Form42->ComboBox8, "2-82");
  for (const qv::EditBox* cell : Form42->panel->caselle)
    EXPECT_EQ(base(cell), QApplication::palette().color(QPalette::Base));
}

// On 60 draws no question is asked. The report window shows five header lines and the nine Figure
// intervals, sorted so that terni outs never increase.
TEST_F(TenGroups, VaiRanksTheFamilyAndLeavesTheFirstIntervalChosen) {
  choose(Form42->ComboBox12, "Figure");
  Form42->ComboBox10->write("Sortite");
  Form42->ComboBox11->write("Terno");
  Form42->ComboBox5->write("Su Tutte le Ruote");
  Form42->ComboBox7->write("Ultima Estrazione");
  Form42->BitBtn6->click();
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_TRUE(Form43->isVisible());
  EXPECT_EQ(Form43->windowTitle(), "Figure - Sortite di Terno Su Tutte le Ruote");
  EXPECT_EQ(Form43->Label2->text(), "DALLA ESTR.:  1  ALLA ESTR.:  60");
  EXPECT_EQ(Form43->ComboBox12->text(), "Figure");
  // The report lists the nine intervals by terni, largest first.
  const QStringList lines = Form43->Memo1->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[3], "Figure Su Tutte le Ruote");
  int previous = INT_MAX;
  for (int k = 5; k < 14; ++k) {
    const int figure = lines[k].section("Terno Sortito: ", 1).section(' ', 0, 0).toInt();
    EXPECT_LE(figure, previous) << lines[k].toStdString();
    previous = figure;
  }
  // The results hold the last interval's scan; the selection is back on the first.
  expectResults(group("Figure", "9-90"), 0, 1, kDraws);
  EXPECT_EQ(Form42->Label71->text(), " 9-90 Su Tutte le Ruote");
  EXPECT_EQ(Form42->ComboBox8->text(), "1-82");
  EXPECT_EQ(shown().join(' '), "1 10 19 28 37 46 55 64 73 82");
  EXPECT_EQ(hidden(), shown());
  EXPECT_EQ(Form42->Label54->text(), "1-82");
  EXPECT_EQ(Form1->tot->text(), QString::number(kDraws));
  EXPECT_FALSE(Form42->SpeedButton3->isEnabled());  // no scan of the user yet

  // A span ending past the last draw ranks over the span as typed; the viewer ends on the
  // last draw there is, with no box.
  platform.clearRecords();
  // An end of 90 is ranked as typed, with no box, and the shown draw stays on 60.
  Form42->ComboBox7->write("90");
  Form42->BitBtn6->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  expectResults(group("Figure", "9-90"), 0, 1, 90);
  EXPECT_EQ(Form43->Label2->text(), "DALLA ESTR.:  1  ALLA ESTR.:  90");
  EXPECT_EQ(Form1->tot->text(), QString::number(kDraws));
  Form42->ComboBox7->write("Ultima Estrazione");

  // The report window's choices run the ranking again; a partial word typed does not.
  platform.clearRecords();
  // Typing part of a family name does not run the ranking. Choosing in the report window copies
  // the choice back to the group window and reruns, which updates the title.
  QTest::keyClicks(Form43->ComboBox12, "Cifra");
  EXPECT_EQ(Form42->ComboBox12->text(), "Figure");
  choose(Form43->ComboBox5, "Su Bari");
  EXPECT_EQ(Form42->ComboBox5->text(), "Su Bari");
  EXPECT_EQ(Form43->windowTitle(), "Figure - Sortite di Terno Su Bari");
  choose(Form43->ComboBox12, "Cifra Pura");
  EXPECT_EQ(Form42->ComboBox12->text(), "Cifra Pura");
  EXPECT_EQ(Form43->windowTitle(), "Cifra Pura - Sortite di Terno Su Bari");
  // The report window prints its own text with the span heading, and BitBtn1 closes it.
  Form43->BitBtn6->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  EXPECT_TRUE(platform.printedTexts.front().contains("Dall'Estrazione Numero: 1 All'Estrazione Numero: 60"));
  Form43->BitBtn1->click();
  EXPECT_FALSE(Form43->isVisible());
}

// With no question, the best window opens while the family window stays hidden. Its memo has six
// header lines and one line per each of the twelve families.
TEST_F(TenGroups, IlMiglioreRanksTheBestOfEveryFamily) {
  Form42->ComboBox5->write("Su Milano");
  Form42->BitBtn8->click();
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_TRUE(Form47->isVisible());
  EXPECT_FALSE(Form43->isVisible());
  EXPECT_EQ(Form47->windowTitle(), "I Migliori Intervalli fra Tutti - Ordinati per Ritardo di Ambo Su Milano");
  const QStringList lines = Form47->Memo1->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[4], "Ritardo di Ambo Su Milano");
  // The group window stays on the twelfth family, its first interval chosen.
  EXPECT_EQ(Form42->ComboBox12->text(), "Lunghe a Base Gemellare");
  EXPECT_EQ(Form42->ComboBox8->text(), "11-90");
  EXPECT_EQ(Form42->quantiintervalli, 8);
  EXPECT_EQ(Form43->windowTitle(), "Lunghe a Base Gemellare - Ritardo di Ambo Su Milano");
  EXPECT_TRUE(Form43->Memo1->toPlainText().isEmpty());
  expectResults(group("Lunghe a Base Gemellare", "88-9"), 5, 1, kDraws);
  EXPECT_EQ(Form42->migliorigruppi, 0);
  EXPECT_EQ(Form42->classificagruppi, 0);

  // A pair of criteria that is none of the four lists nothing.
  Form42->ComboBox11->write("Cinquina");
  Form42->BitBtn8->click();
  EXPECT_EQ(Form47->Memo1->toPlainText().split('\n').size(), 6);
}

// The nine numbers of Cadenze 3-83 are 3 plus 10 per slot. The unused tenth slot is exported as an
// empty box, not as 0.
TEST_F(TenGroups, ExportsTheGroup) {
  choose(Form42->ComboBox12, "Cadenze");
  choose(Form42->ComboBox8, "3-83");
  Form42->BitBtn9->click();
  for (int k = 0; k < 9; ++k) EXPECT_EQ(Form49->Edit[k]->text(), QString::number(3 + 10 * k)) << k;
  EXPECT_TRUE(Form49->Edit[9]->text().isEmpty());

  // Sending to the reduced-system window fills its boxes, its caption and its last-draw label. Its
  // back-link reopens the group window and hides itself.
  Form42->BitBtn13->click();
  EXPECT_TRUE(sistem->isVisible());
  EXPECT_EQ(sistem->caselle[8]->text(), "83");
  EXPECT_TRUE(sistem->caselle[9]->text().isEmpty());
  EXPECT_EQ(sistem->ris1->text(), "Ritardi e Frequenze su vari gruppi: Cadenze 3-83");
  EXPECT_EQ(sistem->Label50->text(), QString::number(kDraws));
  EXPECT_EQ(Form42->ComboBox7->text(), QString::number(kDraws));
  // Its back-link leads here.
  Form42->close();
  sistem->ris1Click();
  EXPECT_TRUE(Form42->isVisible());
  EXPECT_FALSE(sistem->isVisible());

  choose(Form42->ComboBox12, "Figure");
  // The relay to Form31 carries all ten Figure numbers and leaves the reduced-system window closed
  // and empty. Its caption link reopens the group window.
  Form42->BitBtn7->click();
  EXPECT_TRUE(Form31->isVisible());
  // The relay leaves "Crea il Tuo Sistema Ridotto" empty and closed.
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_TRUE(sistem->caselle[0]->text().isEmpty());
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Ritardi e Frequenze su vari gruppi\"");
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(Form31->e[k]->text().toInt(), qv::findInterval(qv::catalogogruppi(), "Figure", "1-82")->numbers[k]);
  Form42->close();
  Form31->Label5Click();
  EXPECT_TRUE(Form42->isVisible());
}
