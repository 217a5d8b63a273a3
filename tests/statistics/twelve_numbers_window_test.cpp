// "Ritardi e Frequenze di 12 numeri" driven through its controls: the search, the
// draw panel, the selection, the exports and the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/notices.h"
#include "shared/state.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"
#include "statistics/twelve_numbers_window.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/system_slots.h"
#include "systems/systems_state.h"

namespace {

// Length of the archive each test starts from: the span end that "Ultima Estrazione" resolves to,
// and the panel's total after "ultima".
constexpr int kDraws = 80;

// Every test starts from an archive of kDraws draws built by qvref::tieHeavyDraws, with the window
// already opened from the main window's BitBtn9.
class TwelveNumbers : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    start(qvref::tieHeavyDraws(kDraws, 12, 21));
    Form1->BitBtn9->click();
    // The records are cleared after opening, so checks on messages, boxes and errors see only what
    // the test itself causes.
    platform.clearRecords();
  }
  // The twelve boxes are written in order and every box past `texts` is emptied. So numbers({"2",
  // "9"}) leaves boxes 2 to 11 empty, and numbers({}) empties all of them.
  static void numbers(const QStringList& texts) {
    for (int i = 0; i < 12; ++i) Form4->numeri[i]->write(i < texts.size() ? texts[i] : "");
  }
  // The defaults are the combos' own captions, which a search resolves to 1 and to the last draw.
  static void search(const QString& wheel, const QString& first = "Prima Estrazione",
                     const QString& last = "Ultima Estrazione") {
    Form4->ComboBox5->write(wheel);
    Form4->ComboBox6->write(first);
    Form4->ComboBox7->write(last);
    Form4->button1->click();
  }
  // The four result blocks as the window shows them, ambi first.
  static std::array<std::array<QString, 3>, 4> labels() {
    const TForm4& f = *Form4;
    return {{{f.seia->text(), f.rit4->text(), f.freq4->text()},
             {f.trea->text(), f.rit->text(), f.freq->text()},
             {f.quattroa->text(), f.rit2->text(), f.freq2->text()},
             {f.cinquea->text(), f.rit3->text(), f.freq3->text()}}};
  }
  // Same order as labels(): the ambi list ComboBox4 comes first, because expectResults indexes
  // both arrays with the same c.
  static std::array<qv::ComboBox*, 4> lists() {
    return {Form4->ComboBox4, Form4->ComboBox1, Form4->ComboBox2, Form4->ComboBox3};
  }
  // Every entry of a combo's list, in index order.
  static QStringList items(const qv::ComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
  }
  // What the window must show for the literal algorithm's figures.
  void expectResults(const std::vector<int>& group, int wheel, int first, int last) {
    // The last argument is true only for wheel 0, which the tests pass for a "Su Tutte le Ruote"
    // search.
    const auto ref = qvref::contagruppo(draws, group, first, last, wheel, wheel == 0);
    const auto shown = labels();
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(shown[c][0], QString::number(ref[c].total)) << c;
      EXPECT_EQ(shown[c][1], QString::number(ref[c].delay)) << c;
      // A class with no frequency is expected to show "0".
      EXPECT_EQ(shown[c][2], QString::number(ref[c].frequency.value_or(0))) << c;
      QStringList expected;
      for (const int d : ref[c].list) expected << QString::number(d);
      EXPECT_EQ(items(lists()[c]), expected) << c;
      // The list's caption reads "Estrazioni" only when the class came out at least once;
      // otherwise it stays empty.
      EXPECT_EQ(lists()[c]->text(), ref[c].total != 0 ? "Estrazioni" : "") << c;
    }
  }
  // A box or cell counts as marked when its palette's Base colour is changed, so the tests read
  // marking through this colour.
  static QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }
  // Unmarked boxes and cells are compared against the application's default Base colour.
  static QColor windowColour() { return QApplication::palette().color(QPalette::Base); }
  // Boxes are clicked in the order given. In selection mode a click toggles that box in or out of
  // the selection.
  void select(std::initializer_list<int> boxes) {
    for (const int i : boxes) QTest::mouseClick(Form4->numeri[i], Qt::LeftButton);
  }
};

}  // namespace

TEST_F(TwelveNumbers, SearchesOneWheelAndAllWheels) {
  EXPECT_TRUE(Form4->isVisible());
  // The window opens with the focus on the first number box.
  EXPECT_EQ(Form4->focusWidget(), Form4->numeri[0]);
  // The report button stays disabled until a search succeeds.
  EXPECT_FALSE(Form4->BitBtn8->isEnabled());
  // The empty third box is skipped, so the search runs over the six numbers 3, 7, 11, 1, 12, 5 in
  // typed order.
  numbers({"3", "7", "", "11", "1", "12", "5"});
  search("Su Napoli");
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  // The default captions are replaced by the span they stand for: 1 and kDraws.
  EXPECT_EQ(Form4->ComboBox6->text(), "1");
  EXPECT_EQ(Form4->ComboBox7->text(), QString::number(kDraws));
  expectResults({3, 7, 11, 1, 12, 5}, 6, 1, kDraws);
  EXPECT_TRUE(Form4->BitBtn8->isEnabled());
  // A progress bar whose minimum equals its maximum shows the busy animation, so the range must
  // stay determinate after the search.
  EXPECT_NE(Form4->ProgressBar1->maximum(), Form4->ProgressBar1->minimum()) << "no busy animation";

  // Every wheel over draws 17 to 63, checked against the reference with wheel 0.
  search("Su Tutte le Ruote", "17", "63");
  expectResults({3, 7, 11, 1, 12, 5}, 0, 17, 63);

  numbers({"2", "9"});
  search("Su Bari", "30", "30");  // one draw
  expectResults({2, 9}, 1, 30, 30);
}

TEST_F(TwelveNumbers, SpansPastTheLastDrawAndEmptySpans) {
  numbers({"4", "8", "10"});
  // An end past the last draw is accepted: the search runs and the reference is asked for the same
  // 40..9000 span.
  search("Su Tutte le Ruote", "40", "9000");
  EXPECT_EQ(Form4->ComboBox7->text(), "9000") << "the end stays as typed";
  expectResults({4, 8, 10}, 0, 40, 9000);
  // "Su Roma" is wheel 8 in the reference.
  search("Su Roma", "40", "9000");
  expectResults({4, 8, 10}, 8, 40, 9000);

  // A first draw after the last gives an empty span. It shows no message, zeros in every block,
  // empty lists with empty captions, and still enables the report.
  search("Su Roma", "100", "50");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  for (const auto& block : labels()) EXPECT_EQ(block, (std::array<QString, 3>{"0", "0", "0"}));
  for (const qv::ComboBox* list : lists()) {
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->text(), "");
  }
  EXPECT_TRUE(Form4->BitBtn8->isEnabled());

  // An end of 0 is also an empty span rather than an error.
  search("Su Roma", "1", "0");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  for (const auto& block : labels()) EXPECT_EQ(block, (std::array<QString, 3>{"0", "0", "0"}));
  EXPECT_NE(Form4->ProgressBar1->maximum(), Form4->ProgressBar1->minimum()) << "an end of 0 shows no busy animation";
}

// Each refused search must leave exactly one message box and keep the first combo as typed, not
// resolved. It must also leave the ambi total at "0" and the report disabled.
TEST_F(TwelveNumbers, RefusesBadInputAndChangesNothing) {
  struct Case {
    QStringList numbers;
    QString wheel, first, last;
    QString message;
  };
  const Case cases[] = {
      {{"5", "", "", "17"}, "Su Bari", "1", "50", "Attenzione, devi inserire almeno 2 numeri"},
      {{"", "17"}, "Su Bari", "1", "50", "Attenzione, devi inserire almeno 2 numeri"},
      {{"5", "0"}, "Su Bari", "1", "50", "Attenzione: \"0\" non è un numero da 1 a 90"},
      {{"5", "17", "91"}, "Su Bari", "1", "50", "Attenzione: \"91\" non è un numero da 1 a 90"},
      {{"5", "17", "x"}, "Su Bari", "1", "50", "Attenzione: \"x\" non è un numero da 1 a 90"},
      {{"5", "17", "", "5"}, "Su Bari", "1", "50", "Attenzione: il numero 5 è inserito due volte"},
      {{"5", "17"}, "Su bari", "1", "50", "Ruota non valida: scegli una delle ruote dell'elenco"},
      {{"5", "17"}, "Su Bari", "0", "50", "Attenzione: l'estrazione di partenza non può essere inferiore a 1"},
  };
  // The records are cleared after the boxes are written, so only the search's own message is
  // counted.
  for (const Case& c : cases) {
    numbers(c.numbers);
    platform.clearRecords();
    search(c.wheel, c.first, c.last);
    EXPECT_EQ(platform.allBoxes(), QStringList{c.message});
    EXPECT_EQ(Form4->ComboBox6->text(), c.first);
    EXPECT_EQ(Form4->seia->text(), "0");
    EXPECT_FALSE(Form4->BitBtn8->isEnabled());
  }
  numbers({"5", "17"});
  platform.clearRecords();
  // "tutte" as the end is not a message box case. It lands in platform.errors as an integer
  // conversion failure before anything is read or resolved.
  search("Su Bari", "Prima Estrazione", "tutte");
  EXPECT_EQ(platform.errors, QStringList{"'tutte' is not a valid integer value"});
  EXPECT_EQ(Form4->ComboBox6->text(), "Prima Estrazione") << "nothing changes before the input is read";
  EXPECT_FALSE(Form4->BitBtn8->isEnabled());
}

TEST_F(TwelveNumbers, ThePanelMirrorsTheMainViewerAndMarksTheTypedNumbers) {
  // "07" is read as the number 7, so only the cells showing "7" and "11" are expected to turn red.
  numbers({"7", "11", "07"});
  // The lambda checks every panel cell: it must be red exactly when its text is "7" or "11". It
  // returns the red cells' texts so a caller can require at least one.
  const auto marked = [this] {
    QStringList texts;
    for (const qv::EditBox* cell : Form4->panel->caselle) {
      const bool red = base(cell) == QColor(0xFF, 0, 0);
      EXPECT_EQ(red, cell->text() == "7" || cell->text() == "11") << cell->objectName().toStdString();
      if (red) texts << cell->text();
    }
    return texts;
  };
  EXPECT_TRUE(std::none_of(Form4->panel->caselle.begin(), Form4->panel->caselle.end(),
                           [](const qv::EditBox* cell) { return base(cell) != windowColour(); }))
      << "the opener does not mark";
  // "prima" moves the panel to draw 1.
  Form4->panel->prima->click();
  EXPECT_EQ(Form4->panel->tot->text(), "1");
  marked();
  // From the last draw, "avanti" has no next draw: it shows the message and the panel stays at
  // kDraws.
  Form4->panel->ultima->click();
  Form4->panel->avanti->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  EXPECT_EQ(Form4->panel->tot->text(), QString::number(kDraws));
  EXPECT_FALSE(marked().isEmpty());

  // A pick from a list shows that draw in the main window and in the panel.
  numbers({"7", "11"});
  search("Su Tutte le Ruote");
  // The list needs more than three entries for itemText(2) to exist.
  ASSERT_GT(Form4->ComboBox4->count(), 3);
  const QString pick = Form4->ComboBox4->itemText(2);
  Form4->ComboBox4->setCurrentIndex(2);
  // The test emits activated itself, the signal the window handles for a user's pick, after
  // setting the index.
  emit Form4->ComboBox4->activated(2);
  EXPECT_EQ(Form4->panel->tot->text(), pick);
  EXPECT_EQ(Form1->tot->text(), pick);
  marked();

  // "0" marks the cells of the wheels not drawn.
  numbers({"0"});
  Form4->panel->cerca->write("9");  // draw 9 has no wheel drawn
  for (const qv::EditBox* cell : Form4->panel->caselle) EXPECT_EQ(base(cell), QColor(0xFF, 0, 0));
  // The aggiorna control is expected to be visible after this.
  EXPECT_TRUE(Form4->panel->aggiorna->isVisible());
}

TEST_F(TwelveNumbers, SelectionModeSelectsGivesBackAndEnablesTheExports) {
  EXPECT_FALSE(Form4->BitBtn13->isEnabled());
  EXPECT_NE(Form4->BitBtn13->palette().color(QPalette::ButtonText), QColor(0, 0, 0xFF)) << "disabled looks disabled";
  // Eleven numbers leave box 11 empty; it is used below for the empty-box message.
  numbers({"3", "15", "27", "40", "51", "66", "78", "80", "81", "82", "83"});
  EXPECT_TRUE(Form4->BitBtn13->isEnabled());
  // With this flag set, entering selection mode opens Form48 once as a modal window.
  sharedFlags.mostrasuggerimento = 1;
  Form4->panel->prima->click();
  Form4->BitBtn13->click();
  ASSERT_EQ(platform.modalWindows.size(), 1);
  EXPECT_EQ(platform.modalWindows[0], Form48);
  // While the mode is on, the button's caption is red, the panel's marks are cleared and every
  // number box, the empty one included, is red.
  EXPECT_EQ(Form4->BitBtn13->palette().color(QPalette::ButtonText), QColor(0xFF, 0, 0));
  for (const qv::EditBox* cell : Form4->panel->caselle) EXPECT_EQ(base(cell), windowColour()) << "marks removed";
  for (const qv::EditBox* box : Form4->numeri) EXPECT_EQ(base(box), QColor(0xFF, 0, 0));

  // Selecting boxes 0 to 10 one at a time, with n the running count: a selected box turns dark red
  // and the label counts n. BitBtn17 is enabled from 1, BitBtn7 from 5, and BitBtn6 only for 7 to
  // 10; at n = 11 BitBtn6 turns off again.
  for (int i = 0; i < 11; ++i) {
    select({i});
    const int n = i + 1;
    EXPECT_EQ(base(Form4->numeri[i]), QColor(0x80, 0, 0));
    EXPECT_EQ(Form4->Label46->text(), QString("Esporta %1 Numeri").arg(n));
    EXPECT_TRUE(Form4->BitBtn17->isEnabled());
    EXPECT_EQ(Form4->BitBtn7->isEnabled(), n >= 5) << n;
    EXPECT_EQ(Form4->BitBtn6->isEnabled(), n >= 7 && n <= 10) << n;
  }
  // A selected box clicked again goes back to red, and its entry slot becomes 0 rather than being
  // removed.
  select({1});  // given back
  EXPECT_EQ(base(Form4->numeri[1]), QColor(0xFF, 0, 0));
  EXPECT_EQ(Form4->selezione().entries()[1], 0);
  select({11});  // empty box
  EXPECT_EQ(platform.messages.last(), "Nessun numero da selezionare");
  // 11 selected, minus the one given back, leaves 10; the empty box adds nothing.
  EXPECT_EQ(Form4->selezione().count(), 10);

  // Showing the window again ends the mode: store, boxes, count line and buttons agree.
  Form4->hide();
  Form1->BitBtn9->click();
  EXPECT_FALSE(Form4->selezione().active());
  EXPECT_EQ(Form4->selezione().count(), 0);
  EXPECT_EQ(Form4->Label46->text(), "Esporta 0 Numeri");
  EXPECT_EQ(Form4->BitBtn13->palette().color(QPalette::ButtonText), QColor(0, 0, 0xFF));
  for (const qv::EditBox* box : Form4->numeri) EXPECT_EQ(base(box), windowColour());
  for (const qv::Button* b : {Form4->BitBtn6, Form4->BitBtn7, Form4->BitBtn17}) EXPECT_FALSE(b->isEnabled());

  // A box that is no number, or a number already selected, cannot be selected.
  numbers({"12", "x", "012"});
  Form4->BitBtn13->click();
  platform.clearRecords();
  select({0, 1, 2});
  EXPECT_EQ(platform.messages, (QStringList{"Attenzione: \"x\" non è un numero da 1 a 90",
                                            "Attenzione: il numero 12 è già presente nella selezione"}));
  EXPECT_EQ(Form4->selezione().numbers(), std::vector<int>{12});
  EXPECT_EQ(base(Form4->numeri[1]), QColor(0xFF, 0, 0));

  // Typing into a box ends the mode and drops the selection; emptying every box disables it.
  QTest::keyClicks(Form4->numeri[3], "9");
  EXPECT_FALSE(Form4->selezione().active());
  EXPECT_EQ(Form4->selezione().count(), 0);
  // With every box empty, selection mode can no longer be entered.
  numbers({});
  EXPECT_FALSE(Form4->BitBtn13->isEnabled());
}

TEST_F(TwelveNumbers, ExportsTheSelectedNumbersToTheMemorandum) {
  numbers({"40", "3", "17", "8"});
  Form4->ComboBox5->write("Su Napoli");
  Form4->BitBtn13->click();
  // Box 1 (3) is given back, and 8 takes its freed slot. That is why 8 is exported before 17
  // below: the export follows entry slots, not click order.
  select({0, 1, 2});
  select({1});
  select({3});
  Form4->BitBtn17->click();
  EXPECT_EQ(platform.messages.last(),
            "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.");
  EXPECT_EQ(Form49->Edit[0]->text(), "40");
  EXPECT_EQ(Form49->Edit[1]->text(), "8");
  EXPECT_EQ(Form49->Edit[2]->text(), "17");
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Ritardi e Frequenze di 12 Numeri Su Napoli");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Napoli");
  // A successful export does not show the Memorandum. It disables BitBtn17 but keeps selection
  // mode on.
  EXPECT_FALSE(Form49->isVisible());
  EXPECT_FALSE(Form4->BitBtn17->isEnabled());
  EXPECT_TRUE(Form4->selezione().active()) << "the selection stays";

  // Two free slots for three numbers: two written, the Memorandum shown, the button stays.
  for (int k = 3; k < 30; ++k) Form49->Edit[k]->write(QString::number(k + 1));
  select({1});
  platform.clearRecords();
  Form4->BitBtn17->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: spazio in Memorandum insufficiente"});
  // Only as many entries as there are free slots are written, in slot order, before the shortage
  // message.
  EXPECT_EQ(Form49->Edit[30]->text(), "40");
  EXPECT_EQ(Form49->Edit[31]->text(), "8");
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(Form4->BitBtn17->isEnabled());

  // Full, with the Memorandum on screen: it comes to the front, nothing is written.
  platform.clearRecords();
  Form4->BitBtn17->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri"});
  EXPECT_TRUE(platform.errors.isEmpty());
  EXPECT_TRUE(Form49->isVisible());
}

TEST_F(TwelveNumbers, ExportsToTheSystemWindowsNeedTheirCounts) {
  numbers({"1", "2", "3", "4", "5", "6", "7"});
  Form4->BitBtn13->click();
  select({0, 1, 2, 3});
  // Four numbers fall short of both system windows' minimums, five for BitBtn7 and seven for
  // BitBtn6.
  Form4->BitBtn7->press();
  Form4->BitBtn6->press();
  EXPECT_EQ(platform.messages, (QStringList{"Attenzione: devi esportare almeno cinque numeri",
                                            "Attenzione: devi esportare almeno sette numeri"}));
  // Seven selected now meets both minimums.
  select({4, 5, 6});
  // The draw handed over with the numbers: the span end, "Ultima Estrazione" being the
  // last draw; a typed end as it stands, past the last draw too.
  const QString last = QString::number(kDraws);
  const std::pair<QString, QString> ends[] = {{"Ultima Estrazione", last}, {"9000", "9000"}, {"40", "40"}};
  for (const auto& [typed, shown] : ends) {
    // The end is written again before BitBtn6, because the BitBtn7 export may have resolved the
    // combo's text (here "Ultima Estrazione" becomes kDraws).
    Form4->ComboBox7->write(typed);
    platform.clearRecords();
    Form4->BitBtn7->click();
    Form4->ComboBox7->write(typed);
    Form4->BitBtn6->click();
    EXPECT_EQ(Form4->ComboBox7->text(), shown) << typed.toStdString();
    EXPECT_EQ(Form31->Label13->text(), shown) << typed.toStdString();
    EXPECT_EQ(sistem->Label50->text(), shown) << typed.toStdString();
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  }
  // A wheel that is none of the combo's items exports nothing, anywhere.
  Form4->ComboBox5->write("Roma");
  Form4->ComboBox7->write("Ultima Estrazione");
  for (qv::Button* button : {Form4->BitBtn7, Form4->BitBtn6, Form4->BitBtn17}) {
    platform.clearRecords();
    button->click();
    EXPECT_EQ(platform.messages, QStringList{"Ruota non valida: scegli una delle ruote dell'elenco"});
  }
  // The refused exports also leave the end combo unresolved and the Memorandum untouched.
  EXPECT_EQ(Form4->ComboBox7->text(), "Ultima Estrazione");
  EXPECT_TRUE(Form49->Edit[0]->text().isEmpty());
}

TEST_F(TwelveNumbers, SelectedNumbersFillTheSystemWindowsAndLeadBack) {
  numbers({"3", "15", "27", "40", "51", "66", "78", "84", "9", "20", "33", "44"});
  Form4->ComboBox5->write("Su Napoli");
  Form4->ComboBox7->write("50");
  Form4->BitBtn13->click();
  // Twelve selected, three of the first ten let go: entries 11 and 12 take the first free slots.
  select({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  select({1, 4, 8});
  Form4->BitBtn6->click();
  // Slot 8, freed by box 8 (9), stays empty, because no later entry was left to fill it.
  EXPECT_EQ(qvtest::caselleTuoSistema(), (QStringList{"3", "33", "27", "40", "44", "66", "78", "84", "", "20"}));
  // The system window's count shows the nine numbers selected.
  EXPECT_EQ(sistem->numeri->text(), "9");
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Ritardi e Frequenze di 12 Numeri'");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Ritardi e Frequenze di 12 Numeri\"");
  EXPECT_EQ(sistem->Label50->text(), "50");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Napoli");
  EXPECT_TRUE(sistem->isVisible());

  // "Sistemi Ridotti": the system for the count, developed over the numbers in entry order.
  struct Case {
    std::initializer_list<int> toggle;
    int system;
    QStringList numbers;
  };
  // Toggling boxes 1 and 4 back in gives 11 numbers, expected to pick system 12. Then toggling
  // boxes 11 and 10 out leaves 9, expected to pick system 4.
  const Case cases[] = {{{1, 4}, 12, {"3", "15", "27", "40", "51", "66", "78", "84", "20", "33", "44"}},
                        {{11, 10}, 4, {"3", "15", "27", "40", "51", "66", "78", "84", "20"}}};
  for (const Case& c : cases) {
    select(c.toggle);
    platform.clearRecords();
    Form4->BitBtn7->click();
    EXPECT_TRUE(platform.allBoxes().isEmpty());
    EXPECT_EQ(systemsState.sistemasceltoridotti, c.system);
    EXPECT_EQ(qvtest::numeriRidotti(), c.numbers);
    // The reduced system's development must produce some text.
    EXPECT_FALSE(Form31->Memo1->lines().isEmpty());
  }
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Ritardi e Frequenze di 12 Numeri\"");
  EXPECT_EQ(Form31->Label12->text(), "50");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Napoli");

  // Both windows lead back here, on their import caption and on closing.
  for (qv::Window* target : {static_cast<qv::Window*>(Form31), static_cast<qv::Window*>(sistem)}) {
    target->showWindow();
    Form4->hide();
    // Clicking the target's import caption hides it and shows this window again.
    if (target == Form31)
      Form31->Label5->onClick();
    else
      sistem->ris1->onClick();
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_FALSE(target->isVisible());
    Form4->hide();
    target->showWindow();
    // Closing the target is the second way back, checked from a fresh show.
    target->close();
    EXPECT_TRUE(Form4->isVisible()) << "closing leads back too";
  }
}

TEST_F(TwelveNumbers, PrintsItsReportOfTwentyEightLines) {
  numbers({"5", "12"});
  search("Su Firenze", "10", "70");
  Form4->BitBtn8->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  QStringList lines = platform.printedTexts[0].split('\n');
  // 28 lines, each ended by '\n', plus one more '\n' split into 30 parts, the last two empty.
  ASSERT_EQ(lines.size(), 30) << "28 lines, each ended, and one more line end";
  EXPECT_EQ(lines.mid(28), (QStringList{"", ""}));
  lines = lines.mid(0, 28);
  const QString rule(180, '-');
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], QString(24, ' ') + "Ritardi e Frequenze di 12 numeri Su Firenze");
  EXPECT_EQ(lines[2], QString(24, ' ') + "Calcolati dalla Estrazione Numero 10 alla Estrazione Numero 70");
  EXPECT_EQ(lines[3], rule);
  EXPECT_EQ(lines[6], "Calcoli Eseguiti sui Numeri: ");
  EXPECT_EQ(lines[7], "5 12" + QString(10, ' '));
  EXPECT_EQ(lines[9], "I Risultati degli Ambi: ");
  // The report's figures are read from the window's labels, so the printout must agree with what
  // the search displayed.
  EXPECT_EQ(lines[10], "Sono usciti " + Form4->seia->text() + " Ambi");
  EXPECT_EQ(lines[11], "Il ritardo attuale è " + Form4->rit4->text() + ", la frequenza è " + Form4->freq4->text());
  EXPECT_EQ(lines[17], "I Risultati delle Quaterne: ");
  EXPECT_EQ(lines[22], "Sono uscite " + Form4->cinquea->text() + " Cinquine");
  EXPECT_EQ(lines[27], "Ritardi e Frequenze di 12 Numeri - by www.quadrivento.it");
  // The blank separator lines between the sections.
  for (const int empty : {4, 5, 8, 12, 16, 20, 24, 25, 26}) EXPECT_EQ(lines[empty], "") << empty;

  // The help button's message starts with the usage hint.
  Form4->BitBtn5->click();
  EXPECT_TRUE(platform.messages.last().startsWith("Scrivi da 2 a 12 numeri e clicca 'Cerca'"));
  // Clicking Image6 opens the site's address through the platform.
  QTest::mouseClick(Form4->Image6, Qt::LeftButton);
  EXPECT_EQ(platform.openedUrls, QStringList{"https://www.quadrivento.it"});
}
