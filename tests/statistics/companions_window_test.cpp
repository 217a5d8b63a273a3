// "Frequenze su più numeri" on a small archive: the run of "Calcola", its checks, the
// details of a number, the marking of the panel, the selection mode, the exports and
// the printout.
#include <gtest/gtest.h>

#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/notices.h"
#include "shared/look.h"
#include "shared/preview_window.h"
#include "shared/state.h"
#include "statistics/companion_windows.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/system_slots.h"
#include "systems/systems_state.h"

namespace {

using qvref::drawOf;

// The fixture starts on six draws: draw 1 fills Bari and wheel 8, draws 2, 5 and 6 fill Bari only,
// draw 3 has no wheel drawn, and draw 4 fills Bari and wheel 6.
class CompanionsWindow : public qvtest::CompanionWindows {
 protected:
  void SetUp() override {
    start({
        drawOf({{1, {10, 20, 30, 40, 50}}, {8, {20, 35, 10, 61, 7}}}),
        drawOf({{1, {11, 12, 13, 14, 15}}}),
        drawOf({}),
        drawOf({{1, {10, 30, 31, 32, 33}}, {6, {5, 10, 30, 45, 46}}}),
        drawOf({{1, {1, 2, 3, 4, 6}}}),
        drawOf({{1, {70, 71, 72, 73, 74}}}),
    });
    // Form1's handler is called directly, so every test begins from the state it leaves, before
    // any Calcola.
    Form1->BitBtn17Click();
  }
  // Writes the numbers into the first boxes and presses "Calcola".
  void calcola(const QStringList& numbers) {
    // Boxes past numbers.size() keep their text; a Calcola that succeeds then shows the unused
    // boxes as "0".
    for (int k = 0; k < numbers.size(); ++k) Form8->Edit[k]->write(numbers[k]);
    Form8->BitBtn5->click();
  }
  // The result boxes' texts in box order, so index 0 is ris1.
  static QStringList results() { return texts(Form8->ris); }
  // k counts from 1, like ris1 to ris10, so colour(1) reads Form8->ris[0].
  static QColor colour(int k) { return boxColour(Form8->ris[k - 1]); }
  // A real mouse click goes through the widget's own click handling, as a user's would.
  void click(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton); }
  // The ranking of the literal scan for 10 and 20 on all wheels over the whole archive.
  std::vector<qvref::Ranked> expected() const {
    // The reference count takes wheel 0 and draws 1 to 6, the whole six-draw archive on every
    // wheel, so its ranking must match what the window shows.
    return qvref::ranked(qvref::contacompagni(draws, {10, 20}, 0, 1, 6).counts);
  }
};

}  // namespace

TEST_F(CompanionsWindow, CalcolaRanksTheCompanionsAndShowsTheBestOne) {
  calcola({"10", "20"});
  // A valid run raises no message or error box; on failure the stream prints every box that was
  // shown.
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  EXPECT_EQ(texts(Form8->Edit), (QStringList{"10", "20", "0", "0", "0", "0"}));
  // With no span chosen, the run covers draw 1 to draw 6, shown both in the combos and in the two
  // labels.
  EXPECT_EQ(Form8->ComboBox1->text(), "1");
  EXPECT_EQ(Form8->ComboBox4->text(), "6");
  EXPECT_EQ(Form8->dalla->text(), "1");
  EXPECT_EQ(Form8->alla->text(), "6");

  const auto ranking = expected();
  // The ten result boxes hold the top ten of the reference ranking.
  EXPECT_EQ(results(), rankTexts(ranking, 10));
  EXPECT_EQ(items(Form8->ComboBox3), rankTexts(ranking, 90, 10)) << "the first box's number is left out";
  // The list shows 30, the number of ris1 that the details below describe.
  EXPECT_EQ(Form8->ComboBox3->text(), "30");
  // The whole 90-number order is kept in the shared statistics state, so other code reading it
  // sees this ranking.
  for (int k = 0; k < 90; ++k) EXPECT_EQ(statisticsState.ordine.main[k], ranking[k].number) << k;
  EXPECT_EQ(barLabels(Form8->Chart2), rankTexts(ranking, 10, 10));
  const auto& bars = Form8->Chart2->bars();
  // The top bar is 30's count of 3 and is red; the last bar is green.
  EXPECT_EQ(bars[0].value, 3);
  EXPECT_EQ(bars[0].colour, kCompanionRed);
  EXPECT_EQ(bars.back().colour, kCompanionGreen);

  // The details of ris1: 30 came out three times beside 10 or 20, last in draw 4.
  EXPECT_EQ(texts(std::vector<qv::Label*>{Form8->numero, Form8->volte, Form8->quantii, Form8->frequenza,
                                          Form8->ritardo, Form8->Label30}),
            (QStringList{"30", "3", "2", "2", "2", "0"}));
  // 30 stands beside 10 or 20 on Bari in draw 1 and on Bari and wheel 6 in draw 4, so volte is 3.
  // Two draws follow draw 4, so ritardo is 2. Label30 reads frequency minus delay, 2 - 2 = 0, in
  // blue here.
  EXPECT_EQ(Form8->Label30->palette().color(QPalette::WindowText), kCompanionBlue);
  EXPECT_TRUE(Form8->SpeedButton4->isVisibleTo(Form8));
  EXPECT_EQ(Form8->SpeedButton4->toolTip(), "Stampa i Risultati per il numero 30");
  // Both Form1 and the panel move to draw 4, the last draw in which 30 came out beside a chosen
  // number.
  EXPECT_EQ(Form1->tot->text(), "4");
  EXPECT_EQ(Form8->panel->tot->text(), "4");
  // In draw 4, 10 and 30 stand on Bari and on wheel 6, and 20 is absent, so four cells are marked.
  EXPECT_EQ(marked(Form8->panel), (QStringList{"10", "30", "10", "30"}))
      << "the wheels not drawn read 0 and stay plain, though four boxes read 0";
  // Only the box of the number being detailed is blue.
  EXPECT_EQ(colour(1), kCompanionBlue);
  for (int k = 2; k <= 10; ++k) EXPECT_EQ(colour(k), kCompanionGreen) << k;

  // Enter in any number box runs "Calcola" again: 21 counts as 10 and 20 ranked alike.
  Form8->Edit[2]->write("21");
  // Enter reruns Calcola with three numbers, so quantii becomes 3. 21 is in no draw, so the
  // ranking stays the same.
  QTest::keyClick(Form8->Edit[2], Qt::Key_Return);
  EXPECT_EQ(Form8->quantii->text(), "3");
  EXPECT_EQ(results(), rankTexts(ranking, 10));
}

TEST_F(CompanionsWindow, InputsAreCheckedBeforeAnythingChanges) {
  calcola({"10", "20"});
  // Snapshots taken before the bad input, to show that a refused run changes no result, list entry
  // or bar.
  const QStringList before = results(), list = items(Form8->ComboBox3), bars = barLabels(Form8->Chart2);
  struct Case {
    qv::ComboBox* combo;  // null: the third number box
    QString text;
    QString box;  // the message or error shown
  };
  // Each case spoils one field, and each ends in exactly one box: a failed integer conversion or
  // the window's own message.
  const Case cases[] = {
      {nullptr, "x", "'x' is not a valid integer value"},
      {Form8->ComboBox1, "abc", "'abc' is not a valid integer value"},
      {Form8->ComboBox4, "fine", "'fine' is not a valid integer value"},
      {Form8->ComboBox1, "0", "Attenzione: l'estrazione di partenza non può essere inferiore a 1"},
      {Form8->ComboBox5, "Su Marte", "Ruota non valida: scegli una delle ruote dell'elenco"},
      {Form8->ComboBox2, "dieci", "'dieci' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    // Resetting ComboBox1 and box 4 each round means a later case cannot carry an earlier one's
    // text, and box 4 can show whether a refused run wrote its 0.
    Form8->ComboBox1->write("Prima Estrazione");
    Form8->Edit[3]->write("");
    if (c.combo) c.combo->write(c.text);
    else Form8->Edit[2]->write(c.text);
    // Records are cleared so only the boxes of this click are compared.
    platform.clearRecords();
    Form8->BitBtn5->click();
    EXPECT_EQ(platform.allBoxes(), QStringList{c.box}) << c.text.toStdString();
    EXPECT_EQ(results(), before);
    EXPECT_EQ(items(Form8->ComboBox3), list);
    EXPECT_EQ(barLabels(Form8->Chart2), bars);
    // A refused run leaves the combo texts as typed. A valid run rewrites them as numbers, as the
    // first test's "1" shows.
    EXPECT_EQ(Form8->ComboBox1->text(), c.combo == Form8->ComboBox1 ? c.text : "Prima Estrazione");
    EXPECT_EQ(Form8->Edit[3]->text(), "") << "no box is given its 0";
    // The spoiled field is set back to a valid text, so the next case fails on its own field only.
    if (c.combo == Form8->ComboBox5) c.combo->write("Su Tutte le Ruote");
    else if (c.combo == Form8->ComboBox2) c.combo->write("10");
    else if (c.combo) c.combo->write("Ultima Estrazione");
    else Form8->Edit[2]->write("");
  }

  // An end past the last draw stays as typed: each draw past the last adds one to the delays.
  Form8->ComboBox4->write("9000");
  Form8->BitBtn5->click();
  // An end of 9000 is kept as typed. 30's delay of 2 at draw 6 grows by one for each of the 8994
  // draws past draw 6: 2 + 9000 - 6 = 8996.
  EXPECT_EQ(Form8->ComboBox4->text(), "9000");
  EXPECT_EQ(Form8->ritardo->text(), QString::number(2 + 9000 - 6));
  platform.clearRecords();
  // One message refuses the run, and the details keep the previous run's delay.
  Form8->ComboBox4->write("10001");  // past the archive's capacity
  Form8->BitBtn5->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form8->ritardo->text(), QString::number(2 + 9000 - 6));

  // All six boxes empty.
  for (auto* box : Form8->Edit) box->write("");
  // With all six boxes empty, a single message appears and the results stay as they were.
  platform.clearRecords();
  Form8->BitBtn5->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione, devi inserire almeno un numero"});
  EXPECT_EQ(results(), before);
}

TEST_F(CompanionsWindow, DetailsOfABoxOfTheListAndOfANumberThatNeverCameOut) {
  // Clicking a result box before any Calcola only shows a message.
  QTest::mouseClick(Form8->ris[3], Qt::LeftButton);
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: devi prima inserire da 1 a 6 numeri nelle apposite caselle e premere calcola."});

  // With 3 results, only ris1 to ris3 are filled; ris4 keeps the "00" it had before.
  Form8->ComboBox2->write("3");
  calcola({"10", "20"});
  EXPECT_EQ(Form8->ris[3]->text(), "00") << "boxes after N keep their text";
  const QString third = Form8->ris[2]->text();
  // Clicking a green box details its number, selects it in the list and turns that box blue while
  // ris1 goes green.
  click(Form8->ris[2]);
  EXPECT_EQ(Form8->numero->text(), third);
  EXPECT_EQ(Form8->ComboBox3->text(), third);
  EXPECT_EQ(colour(3), kCompanionBlue);
  EXPECT_EQ(colour(1), kCompanionGreen);
  click(Form8->ris[2]);  // the blue box does nothing
  EXPECT_EQ(colour(3), kCompanionBlue);

  // Choosing 30 in the list moves the blue mark back to ris1, because 30 stands there.
  choose(Form8->ComboBox3, "30");
  EXPECT_EQ(colour(1), kCompanionBlue);
  EXPECT_EQ(colour(3), kCompanionGreen);
  EXPECT_EQ(Form8->volte->text(), "3");

  // 90 never came out beside 10 or 20: no frequency, a delay as long as the span, the viewer stays.
  Form8->ComboBox2->write("10");
  Form8->BitBtn5->click();
  choose(Form8->ComboBox3, "90");
  EXPECT_EQ(Form8->volte->text(), "0");
  EXPECT_EQ(Form8->frequenza->text(), "0");
  // 90 never came out, so its delay covers all six draws, and Label30 reads 0 - 6 = -6, in green.
  EXPECT_EQ(Form8->ritardo->text(), "6");
  EXPECT_EQ(Form8->Label30->text(), "-6");
  EXPECT_EQ(Form8->Label30->palette().color(QPalette::WindowText), kCompanionGreen);
  // With no outing to show, the viewer stays on draw 4 and only 10's cells remain marked there.
  EXPECT_EQ(Form1->tot->text(), "4") << "still the draw of the details of 30";
  EXPECT_EQ(marked(Form8->panel), (QStringList{"10", "10"})) << "30 is no longer marked";
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(colour(k), kCompanionGreen) << "90 stands in no box";

  // A text in the list that is no number of 1 to 90 is refused.
  platform.clearRecords();
  Form8->ComboBox3->write("91");
  // The list's change handler is run directly on the typed text "91".
  Form8->ComboBox3Change();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: \"91\" non è un numero da 1 a 90"});
  // The refused text leaves the details on 90.
  EXPECT_EQ(Form8->numero->text(), "90");
}

TEST_F(CompanionsWindow, MarksByExactTextAfterEveryMove) {
  // "07" is kept as typed, so it is ranked beside 20; the details then show 10, which stands
  // beside 20 on Bari and on Roma in draw 1.
  calcola({"07", "20"});
  // The panel jumps to draw 1, where Roma reads 20 35 10 61 7.
  Form8->panel->prima->click();  // draw 1: Roma 20 35 10 61 7
  // The details show 10, which came out twice beside 20.
  EXPECT_EQ(marked(Form8->panel), (QStringList{"10", "20", "20", "10"})) << "\"07\" does not mark 7";
  // Writing "7" has no effect until the panel moves again.
  Form8->Edit[0]->write("7");
  // Moving to the empty draw 3 clears every mark.
  Form8->panel->cerca->write("3");  // no wheel drawn: every cell reads 0
  EXPECT_TRUE(marked(Form8->panel).isEmpty());
  // Back on draw 1, the exact text "7" now marks Roma's 7, after the four cells of 10 and 20.
  Form8->panel->cerca->write("1");
  EXPECT_EQ(marked(Form8->panel), (QStringList{"10", "20", "20", "10", "7"}));
}

TEST_F(CompanionsWindow, SelectionPicksNumbersOnceAndDrivesTheExports) {
  // Selection mode refuses to start while no Calcola has filled the results.
  Form8->BitBtn13->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: prima di poter selezionare dei nueri da esportare devi  calcolare dei numeri tramite il "
            "pulsante 'Calcola'.");
  EXPECT_FALSE(Form8->modoSelezione());

  calcola({"10", "20"});
  // With this flag set, entering the mode opens Form48 as a modal window.
  sharedFlags.mostrasuggerimento = 1;
  platform.clearRecords();
  Form8->BitBtn13->click();
  EXPECT_TRUE(Form8->modoSelezione());
  EXPECT_EQ(platform.modalWindows, QList<QWidget*>{Form48});
  EXPECT_TRUE(marked(Form8->panel).isEmpty()) << "the mode starts with a plain panel";
  // In selection mode every result box turns red until it is picked.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(colour(k), kCompanionRed);

  // The third number box reads "0" after the run, so it holds nothing to pick.
  click(Form8->Edit[2]);
  EXPECT_EQ(platform.messages.last(), "Nessun numero da selezionare");
  const QStringList best = results();
  // Seven picks enable the three exports, and each picked box turns maroon.
  for (int k = 0; k < 7; ++k) click(Form8->ris[k]);
  EXPECT_EQ(Form8->Label46->text(), "Esporta 7 Numeri");
  EXPECT_TRUE(Form8->BitBtn6->isEnabled());
  EXPECT_TRUE(Form8->BitBtn8->isEnabled());
  EXPECT_TRUE(Form8->BitBtn17->isEnabled());
  EXPECT_EQ(boxColour(Form8->ris[0]), qv::look::kMaroon);

  // A number of a result box that is also a chosen number is picked once.
  const int at = static_cast<int>(best.indexOf("10"));
  ASSERT_GE(at, 0);
  if (at >= 7) click(Form8->ris[at]);
  platform.clearRecords();
  click(Form8->Edit[0]);
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: il numero 10 è già presente nella selezione"});

  // Unpicking frees the entry, which the next pick takes.
  click(Form8->ris[0]);
  const int next = best[7] != "10" ? 7 : 8;
  click(Form8->ris[next]);
  // The freed first entry now holds the new pick, ahead of ris2 to ris7. The draw "6" and the
  // wheel come from the run's span and wheel.
  const auto handOver = Form8->consegna(5, "");
  ASSERT_TRUE(handOver);
  EXPECT_EQ(handOver->numbers.first(), best[next]);
  EXPECT_EQ(handOver->numbers.mid(1, 6), best.mid(1, 6));
  EXPECT_EQ(handOver->title, "Frequenze su Più Numeri");
  EXPECT_EQ(handOver->caption, "Numeri Importati da 'Frequenze su Più Numeri'");
  EXPECT_EQ(handOver->draw, "6");
  EXPECT_EQ(handOver->wheel, "Su Tutte le Ruote");
  EXPECT_EQ(handOver->count, handOver->numbers.size());

  // Seven numbers into both system windows, which lead back here.
  platform.clearRecords();
  // BitBtn8 sends the seven numbers to the reduced-systems window Form31, which picks a system and
  // lists one number per memo line.
  Form8->BitBtn8->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(systemsState.sistemasceltoridotti, 1) << "7 numeri in 7 terzine";
  EXPECT_EQ(qvtest::numeriRidotti(), handOver->numbers);
  EXPECT_EQ(Form31->Memo1->lines().size(), 7);
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Frequenze su Più Numeri\"");
  EXPECT_EQ(Form31->Label13->text(), "6");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Tutte le Ruote");
  // BitBtn6 fills the first seven boxes of the build-your-own window; its other three boxes stay
  // empty.
  Form8->BitBtn6->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(qvtest::caselleTuoSistema(), handOver->numbers + QStringList(3, ""));
  EXPECT_EQ(sistem->numeri->text(), "7");
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Frequenze su Più Numeri'");
  EXPECT_EQ(sistem->Label50->text(), "6");
  // Closing either target shows Form8 again, even after Form8 was hidden.
  for (qv::Window* target : {static_cast<qv::Window*>(sistem), static_cast<qv::Window*>(Form31)}) {
    target->showWindow();
    Form8->hide();
    target->close();
    EXPECT_TRUE(Form8->isVisible());
  }
  EXPECT_TRUE(Form8->modoSelezione()) << "the exports keep the picks";

  // BitBtn17 writes the first pick into Form49's first box, then disables itself.
  Form8->BitBtn17->click();
  EXPECT_EQ(Form49->Edit[0]->text(), best[next]);
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Frequenze su Più Numeri Su Tutte le Ruote");
  EXPECT_FALSE(Form8->BitBtn17->isEnabled()) << "one result goes to the Memorandum once";

  // Leaving the mode forgets the picks; the box of the details is blue again.
  Form8->BitBtn13->click();
  EXPECT_FALSE(Form8->modoSelezione());
  EXPECT_EQ(Form8->Label46->text(), "Esporta 0 Numeri");
  EXPECT_FALSE(Form8->BitBtn6->isEnabled());
  EXPECT_EQ(colour(1), kCompanionBlue);
  platform.clearRecords();
  // press() runs the button's handler even though the button is disabled, and the handler refuses
  // fewer than seven numbers.
  Form8->BitBtn6->press();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: devi esportare almeno sette numeri"});

  // "Calcola" ends a selection mode that is on.
  Form8->BitBtn13->click();
  click(Form8->ris[1]);
  Form8->BitBtn5->click();
  EXPECT_FALSE(Form8->modoSelezione());
  EXPECT_EQ(Form8->quantidaesportare(), 0);
}

TEST_F(CompanionsWindow, PrintsTheDetails) {
  calcola({"10", "20"});
  // SpeedButton4 writes the report into Form21's memo and sends it once to the printer.
  Form8->SpeedButton4->click();
  const QStringList lines = Form21->Memo1->lines();
  const QString rule(180, '-');
  EXPECT_EQ(lines.mid(0, 8),
            (QStringList{rule,
                         QString(24, ' ') + "Frequenze su Più Numeri - i Risultati per il numero 30 Su Tutte le Ruote",
                         QString(24, ' ') + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 6", rule, "", "",
                         "Calcoli Eseguiti sui Numeri: 10 20 0 0 0 0", "Ruota: Su Tutte le Ruote"}));
  // Each line in the middle of the report restates a detail of 30: 3 times, 2 numbers, and
  // frequency minus delay 0.
  EXPECT_EQ(lines[9], "Il numero 30 si è accoppiato 3 volte con i 2 numeri da te indicati.");
  EXPECT_EQ(lines[12], "Il rapporto Frequenza - Ritardo è: 0");
  EXPECT_EQ(lines[15], "I Numeri che Hanno Maggiore Frequenza di Uscita con i 2 Numeri da te inseriti sono:");
  EXPECT_EQ(lines[16], results().join(' '));
  EXPECT_EQ(lines.size(), 21);
  EXPECT_EQ(lines.last(), "Frequenze su Più Numeri - by www.quadrivento.it");
  EXPECT_EQ(platform.printedTexts.size(), 1);
}
