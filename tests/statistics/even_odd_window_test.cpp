// "Calcola statistiche su pari e dispari" driven through its controls.
#include <gtest/gtest.h>

#include <QApplication>

#include "statistics/even_odd_window.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"

namespace {

// Seventy draws: short enough to keep the window scans fast, long enough to pass draws 5, 9 and
// 13, which the draw generator leaves wholly or partly undrawn.
constexpr int kDraws = 70;
const QColor kAqua(0, 0xFF, 0xFF), kYellow(0xFF, 0xFF, 0);

class EvenOddWindow : public qvtest::NinetyWindows {
 protected:
  // The records are cleared after the click, so nothing made during setup reaches the tests'
  // checks of platform.messages and the boxes.
  void SetUp() override {
    // Seventy draws whose wheels hold numbers from 1..20, from seed 41.
    start(qvref::tieHeavyDraws(kDraws, 20, 41));
    Form1->BitBtn16->click();
    platform.clearRecords();
  }
  // Writes the four combo texts and then presses BitBtn5. The defaults are the named first and
  // last draws, so callers give only mix and wheel.
  static void scan(const QString& mix, const QString& wheel, const QString& first = "Prima Estrazione",
                   const QString& last = "Ultima Estrazione") {
    Form15->ComboBox2->write(mix);
    Form15->ComboBox5->write(wheel);
    Form15->ComboBox1->write(first);
    Form15->ComboBox4->write(last);
    Form15->BitBtn5->click();
  }
  static QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }
  // The application palette's Base colour is what an unmarked cell must show.
  static QColor windowColour() { return QApplication::palette().color(QPalette::Base); }
  // The colour each cell must have for the mix and the wheels in scope; returns the wheels marked.
  static int expectMarks(int evens, int wheel) {
    int wheels = 0;
    const auto& cells = Form15->panel->caselle;
    for (int w = 1; w <= 10; ++w) {
      std::array<int, 5> n{};
      // The panel holds five cells per wheel in wheel order: wheel w starts at cell 5*(w-1).
      for (int i = 0; i < 5; ++i) n[i] = cells[5 * (w - 1) + i]->text().toInt();
      // The same rule as qv::showsMix: the wheel is in scope, its first number is nonzero (drawn),
      // and the count of evens equals the mix.
      const bool marked = (wheel == 0 || wheel == w) && n[0] != 0 &&
                          std::count_if(n.begin(), n.end(), [](int x) { return x % 2 == 0; }) == evens;
      wheels += marked;
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(base(cells[5 * (w - 1) + i]), !marked ? windowColour() : n[i] % 2 == 0 ? kAqua : kYellow)
            << "wheel " << w << " cell " << i;
    }
    return wheels;
  }
};

}  // namespace

TEST_F(EvenOddWindow, ScansOneWheelAndAllWheels) {
  struct Case {
    QString mix, wheel, first, last;
    int evens, w, from, to;
  };
  // from and to are the span the window must show. The 999 end stays as typed beyond the 70 draws,
  // and 60..50 is an empty span. The w values for the reference are Bari 1, Milano 5, Venezia 10,
  // and 0 for all wheels.
  const Case cases[] = {
      {"2 Pari - 3 Dispari", "Su Bari", "Prima Estrazione", "Ultima Estrazione", 2, 1, 1, kDraws},
      {"Solo Dispari", "Su Tutte le Ruote", "12", "50", 0, 0, 12, 50},
      {"3 Pari - 2 Dispari", "Su Venezia", "30", "999", 3, 10, 30, 999},  // the end as typed
      {"Solo Pari", "Su Tutte le Ruote", "44", "44", 5, 0, 44, 44},
      {"1 Pari - 4 Dispari", "Su Milano", "60", "50", 1, 5, 60, 50},
  };
  for (const Case& c : cases) {
    scan(c.mix, c.wheel, c.first, c.last);
    // A valid scan raises no box of any kind.
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
    const auto ref = qvref::evenOdd(draws, c.evens, c.from, c.to, c.w);
    EXPECT_EQ(Form15->Label4->text(), QString::number(ref.delay)) << c.mix.toStdString();
    EXPECT_EQ(Form15->volte->text(), QString::number(ref.count));
    EXPECT_EQ(Form15->freq->text(), QString::number(ref.frequency));
    EXPECT_EQ(Form15->prossima->text(), QString::number(ref.next));
    EXPECT_EQ(Form15->dalla->text(), QString::number(c.from));
    EXPECT_EQ(Form15->alla->text(), QString::number(c.to));
    // After the scan the end combo holds the number, so "Ultima Estrazione" is replaced by 70.
    EXPECT_EQ(Form15->ComboBox4->text(), QString::number(c.to));
    EXPECT_EQ(Form15->decina->text(), c.mix);
    EXPECT_EQ(Form15->decina2->text(), c.mix);
    EXPECT_EQ(Form15->qualeRuota->text(), c.wheel);
    QStringList listed;
    for (int i = 0; i < Form15->ComboBox3->count(); ++i) listed << Form15->ComboBox3->itemText(i);
    QStringList expected;
    for (const int d : ref.list) expected << QString::number(d);
    // ComboBox3 lists one entry per outing in scan order, so a draw reached by two wheels appears
    // twice. Its text is then reset to "Estrazioni".
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(Form15->ComboBox3->text(), "Estrazioni");
  }
}

TEST_F(EvenOddWindow, MarksTheShownDrawByTheChosenMixAndWheel) {
  Form15->ComboBox2->write("2 Pari - 3 Dispari");
  Form15->ComboBox5->write("Su Tutte le Ruote");
  int marked = 0;
  // Writing a draw number into cerca shows that draw and marks it. The list includes draw 5 (one
  // wheel not drawn), draw 9 (no wheel drawn) and draw 13 (no Bari).
  for (const int d : {1, 2, 3, 5, 9, 13}) {
    Form15->panel->cerca->write(QString::number(d));
    marked += expectMarks(2, 0);
  }
  // Requiring more than three marked wheels keeps the check from passing when nothing is ever
  // marked.
  EXPECT_GT(marked, 3);
  Form15->ComboBox5->write("Su Roma");
  Form15->ComboBox2->write("3 Pari - 2 Dispari");
  // After indietro the cells follow the new choice, three evens on Roma (wheel 8), without a scan.
  Form15->panel->indietro->click();
  expectMarks(3, 8);

  // The scan clears the marks; a pick from its list shows the draw, marked.
  scan("2 Pari - 3 Dispari", "Su Tutte le Ruote");
  // A scan leaves every cell unmarked.
  for (const qv::EditBox* cell : Form15->panel->caselle) EXPECT_EQ(base(cell), windowColour());
  ASSERT_GT(Form15->ComboBox3->count(), 4);
  const QString pick = Form15->ComboBox3->itemText(4);
  Form15->ComboBox3->setCurrentIndex(4);
  // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's pick
  // would.
  emit Form15->ComboBox3->activated(4);
  // The picked draw number becomes the shown draw.
  EXPECT_EQ(Form15->panel->tot->text(), pick);
  expectMarks(2, 0);

  // A mix or a wheel typed that is none of the items marks nothing and says so.
  Form15->ComboBox2->write("2 pari");
  // The bad mix text is only noticed when a draw is shown; here prima shows one.
  Form15->panel->prima->click();
  EXPECT_EQ(platform.messages, QStringList{"Tipo di estrazione non valido: scegli uno dei tipi dell'elenco"});
  for (const qv::EditBox* cell : Form15->panel->caselle) EXPECT_EQ(base(cell), windowColour());
}

TEST_F(EvenOddWindow, RefusesBadInputBeforeChangingAnything) {
  struct Case {
    QString mix, wheel, first;
    QString message;
  };
  // Each case has exactly one bad field. The message must be the only one, and the counts
  // ("xxxxx") and the typed start must stay untouched.
  const Case cases[] = {
      {"Pari", "Su Bari", "1", "Tipo di estrazione non valido: scegli uno dei tipi dell'elenco"},
      {"Solo Pari", "Su Nazionale", "1", "Ruota non valida: scegli una delle ruote dell'elenco"},
      {"Solo Pari", "Su Bari", "-5", "Attenzione: l'estrazione di partenza non può essere inferiore a 1"},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    scan(c.mix, c.wheel, c.first, "40");
    EXPECT_EQ(platform.messages, QStringList{c.message});
    EXPECT_EQ(Form15->volte->text(), "xxxxx");
    EXPECT_EQ(Form15->ComboBox1->text(), c.first);
  }
  platform.clearRecords();
  // A non-integer end is a conversion error reported through platform.errors, not a refusal
  // message. The start combo keeps its named text.
  scan("Solo Pari", "Su Bari", "Prima Estrazione", "fine");
  EXPECT_EQ(platform.errors, QStringList{"'fine' is not a valid integer value"});
  EXPECT_EQ(Form15->ComboBox1->text(), "Prima Estrazione");

  Form15->BitBtn7->click();
  // BitBtn7 shows a help message; only its opening is checked.
  EXPECT_TRUE(platform.messages.last().startsWith("Indica la ruota, l'estrazione di partenza e quella di arrivo, indica"));
}
