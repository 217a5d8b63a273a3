// "Sistemi Ridotti": the choice of a system, the completion checks and the deferred
// development, "Elabora", the reset, costs and winnings, the print, the ".SIR"
// document, the imports, exports and back-links.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <set>

#include "archive/archive_state.h"
#include "collectors/collectors_fixture.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "methods/spy_numbers_window.h"
#include "play/play_state.h"
#include "play/prize_calculator_window.h"
#include "play/prize_result_window.h"
#include "play/slip_checker_window.h"
#include "play/system_checker_window.h"
#include "shared/state.h"
#include "statistics/decades_window.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_wheel_window.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_document.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_slots.h"
#include "systems/system_trend_window.h"
#include "systems/systems_state.h"

namespace {

// Message expected whenever Elabora runs with no system chosen or with an empty slot among the
// chosen system's slots.
const QString kChoose =
    "Attenzione: devi prima selezionare un sistema da elaborare ed inserire i numeri nelle apposite caselle";
// Message expected for each broken ".SIR" document, whichever line of it is spoiled.
const QString kInvalidFile = "Attenzione: il file che stai cercando di aprire non è valido";
// Pure red, compared with a slot's background: the window paints an empty slot of the chosen
// system this colour.
const QColor kRed(255, 0, 0);

// Each test starts from the collectors fixture with the window opened through the main window, so
// Form31 is shown and its state is fresh.
class ReducedWindow : public qvtest::CollectorsTest {
 protected:
  void SetUp() override {
    CollectorsTest::SetUp();
    Form1->BitBtn47Click();  // the main window's "Sistemi Ridotti"
    // Records from the opening are dropped so that checks on messages and boxes see only what the
    // test itself causes.
    platform.clearRecords();
  }
  // Systems are numbered from 1 while sistemi is indexed from 0, so choose(1) clicks sistemi[0];
  // clicking runs the window's own handler for the choice.
  static void choose(int k) { Form31->sistemi[k - 1]->click(); }
  // Writes the texts into consecutive slots starting at the 1-based slot from, e.g. type({"67"},
  // 7) writes only the seventh slot; an empty string empties a slot.
  static void type(const QStringList& numbers, int from = 1) {
    for (int i = 0; i < numbers.size(); ++i) Form31->e[from - 1 + i]->write(numbers[i]);
  }
  // Texts of every slot in order; the reset test expects 21 of them.
  static QStringList slotTexts() {
    QStringList texts;
    for (auto* slot : Form31->e) texts << slot->text();
    return texts;
  }
  // The developed lines as Memo1 shows them, one entry per line.
  static QStringList lines() { return Form31->Memo1->lines(); }
  // Background colour of a 1-based slot, checked against kRed for a flagged slot and against
  // face() for one that isn't flagged.
  static QColor base(int slot) { return Form31->e[slot - 1]->palette().color(QPalette::Base); }
  // The window's button colour, which an unflagged slot is expected to carry as its background.
  static QColor face() { return Form31->palette().color(QPalette::Button); }
  // Setting the index alone does not emit activated, so the signal is emitted by hand to run the
  // handler as a user's pick would.
  static void chooseWheel(const QString& wheel) {
    Form31->ComboBox10->setCurrentIndex(Form31->ComboBox10->findText(wheel));
    emit Form31->ComboBox10->activated(Form31->ComboBox10->currentIndex());
  }
  // A system button counts as marked only when its font is bold and its style sheet holds red;
  // after a choice exactly one button is expected to pass.
  static bool marked(int k) {
    const qv::Button* b = Form31->sistemi[k - 1];
    return b->font().bold() && b->styleSheet().contains("#ff0000");
  }
  // System 1 developed over the worked example's numbers.
  void developExample() {
    choose(1);
    type({"5", "12", "23", "34", "45", "56", "67"});
    // SpeedButton49 is Elabora: it develops system 1 into the seven kExample lines.
    Form31->SpeedButton49->click();
    // Records from the development are dropped so that each test counts only its own messages.
    platform.clearRecords();
  }
  // The seven lines of system 1 over 5, 12, 23, 34, 45, 56, 67: each number is in three lines and
  // each of the 21 pairs of numbers is in exactly one line, with numbers written as two digits.
  static const QStringList kExample;
};

const QStringList ReducedWindow::kExample = {"05 12 23", "05 34 45", "05 56 67", "12 34 56",
                                             "12 45 67", "23 34 67", "23 45 56"};

}  // namespace

TEST_F(ReducedWindow, EachButtonChoosesItsSystem) {
  // With AutoElabora unticked, a choice only selects the system and develops nothing.
  Form31->CheckBox1->setChecked(false);
  for (int k = 1; k <= qv::kRidotti; ++k) {
    SCOPED_TRACE(k);
    const qv::CatalogueSystem& system = *qv::catalogoridotti(k);
    // Buttons for systems 1 to 48 are SpeedButton1 to SpeedButton48, and from system 49 on the
    // number is shifted by one, because SpeedButton49 is Elabora: system 49 is SpeedButton50.
    qv::Button* button = qv::child<qv::Button>(Form31, QString("SpeedButton%1").arg(k <= 48 ? k : k + 1));
    EXPECT_EQ(button->text().toStdString(), system.caption);
    button->click();
    EXPECT_EQ(systemsState.sistemasceltoridotti, k);
    EXPECT_EQ(systemsState.righeridotti, system.lines);
    EXPECT_EQ(Form31->quale->text().toStdString(), "Sistema Selezionato: " + std::string(system.caption));
    EXPECT_EQ(Form31->quale2->text(), Form31->quale->text());
    // Only the first system.numbers slots accept input; the rest are disabled.
    for (int i = 1; i <= qv::kReducedSlots; ++i) EXPECT_EQ(Form31->e[i - 1]->isEnabled(), i <= system.numbers) << i;
    // The new choice unmarks every other button, so the marks never add up across the loop.
    for (int j = 1; j <= qv::kRidotti; ++j) EXPECT_EQ(marked(j), j == k) << j;
    // System 11 is the one quaterna case here: it alone shows garquaterna, names the class
    // Quaterna and sets the stakes to 0,6 and 0,1 instead of 0,8 and 0.
    const bool quaterna = k == 11;
    EXPECT_EQ(Form31->garquaterna->isVisibleTo(Form31), quaterna);
    EXPECT_EQ(Form31->garterno->isVisibleTo(Form31), system.hits == 3);
    EXPECT_EQ(Form31->garambo->isVisibleTo(Form31), system.hits == 2);
    EXPECT_EQ(Form31->ComboBox2->text(), quaterna ? "Quaterna" : system.hits == 3 ? "Terno" : "Ambo");
    EXPECT_EQ(Form31->Edit1->text(), quaterna ? "0,6" : "0,8");
    EXPECT_EQ(Form31->Edit3->text(), quaterna ? "0,1" : "0");
    // Aggiorna Spese (BitBtn5) stays disabled until a stake is edited, while Calcola Vincita
    // (BitBtn1) is enabled by any choice.
    EXPECT_FALSE(Form31->BitBtn5->isEnabled());
    EXPECT_TRUE(Form31->BitBtn1->isEnabled());
  }
  // The hint of "Calcola Vincita" is written before the class of the new choice.
  choose(9);
  choose(1);
  EXPECT_TRUE(Form31->BitBtn1->toolTip().endsWith("nel caso esca Terno"));
  EXPECT_EQ(Form31->ComboBox2->text(), "Ambo");
  // The whole loop of choices raises no message box or question.
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(ReducedWindow, CompleteSlotsAreDevelopedAtTheNextTick) {
  choose(1);
  // Six of system 1's seven numbers: slot 7 is flagged, slot 8 lies outside the system and keeps
  // the face colour, and the timer does not start.
  type({"5", "12", "23", "34", "45", "56"});
  EXPECT_EQ(base(7), kRed) << "the empty slot of the system";
  EXPECT_EQ(base(8), face());
  EXPECT_FALSE(Form31->Timer1->isActive());
  // The seventh number clears the flags and marks a development as pending, but the lines wait for
  // the timer's tick.
  type({"67"}, 7);
  EXPECT_EQ(base(1), face());
  EXPECT_EQ(systemsState.elaborainattesaridotti, 1);
  ASSERT_TRUE(Form31->Timer1->isActive());
  EXPECT_TRUE(lines().isEmpty());

  // Completing the slots again while the timer runs does not start its interval over.
  const int remaining = Form31->Timer1->remainingTime();
  // After a 30 ms wait, emptying and refilling slot 7 must leave the remaining time lower than
  // before; a restarted timer would be back near its full interval.
  QTest::qWait(30);
  type({""}, 7);
  EXPECT_EQ(base(7), kRed);
  type({"67"}, 7);
  EXPECT_LT(Form31->Timer1->remainingTime(), remaining);

  // Calling the tick handler directly develops the pending system, stops the timer and clears the
  // pending flag.
  Form31->Timer1Timer();
  EXPECT_EQ(lines(), kExample);
  EXPECT_FALSE(Form31->Timer1->isActive());
  EXPECT_EQ(systemsState.elaborainattesaridotti, 0);
  Form31->Timer1Timer();  // nothing pending: nothing happens
  EXPECT_EQ(lines(), kExample);

  // A reset stops a running timer; with "AutoElabora" unticked the timer stays off.
  type({"5"});
  // Emptying and refilling slot 7 completes the slots again and starts the timer again.
  type({""}, 7);
  type({"67"}, 7);
  ASSERT_TRUE(Form31->Timer1->isActive());
  Form31->pulisci();
  EXPECT_FALSE(Form31->Timer1->isActive());
  // With AutoElabora unticked, completed slots still set the pending flag but start no timer and
  // develop nothing.
  Form31->CheckBox1->setChecked(false);
  choose(1);
  type({"5", "12", "23", "34", "45", "56", "67"});
  EXPECT_FALSE(Form31->Timer1->isActive());
  EXPECT_EQ(systemsState.elaborainattesaridotti, 1);
  EXPECT_TRUE(lines().isEmpty());

  // A choice that finds enough numbers develops at once, without the timer.
  type({"1", "2", "3"}, 8);
  Form31->CheckBox1->setChecked(true);
  choose(50);
  EXPECT_EQ(lines().size(), 6);
  EXPECT_FALSE(Form31->Timer1->isActive());
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(ReducedWindow, ElaboraWritesTheLinesOfTheWorkedExample) {
  choose(1);
  Form31->CheckBox1->setChecked(false);
  type({"5", "12", "23", "34", "45", "56", "67"});
  // Slot 9 is outside system 1, so it takes no part in the lines.
  type({"7"}, 9);  // beyond the system: still given its leading zero
  Form31->SpeedButton49->click();
  EXPECT_EQ(lines(), kExample);
  // After Elabora every filled slot is padded to two digits, whether inside the system or not, and
  // empty slot 8 stays empty.
  EXPECT_EQ(slotTexts().mid(0, 9), (QStringList{"05", "12", "23", "34", "45", "56", "67", "", "07"}));
  // Development makes an unsaved document: the title says "Nuovo Sistema", Salva is enabled and
  // ridottinonsalvati is 1.
  EXPECT_EQ(Form31->windowTitle(), "I Sistemi Ridotti di Quadrivento: Nuovo Sistema");
  EXPECT_TRUE(Form31->Salva1->isEnabled());
  EXPECT_EQ(systemsState.ridottinonsalvati, 1);
  EXPECT_TRUE(Form31->Memo1->isReadOnly());
  EXPECT_TRUE(Form31->BitBtn3->isEnabled());
  EXPECT_TRUE(Form31->BitBtn4->isEnabled());
  // A second Elabora replaces the lines rather than appending to them.
  Form31->SpeedButton49->click();
  EXPECT_EQ(lines(), kExample) << "developed again, each line once";
  EXPECT_TRUE(platform.allBoxes().isEmpty());

  // System 38 over 01..18 ends its 21st line with the number of e1.
  choose(38);
  // The numbers 1 to 18 are typed unpadded; value(20) is the 21st line and yields an empty string
  // if fewer lines exist, so a short result fails the comparison.
  QStringList ordered;
  for (int n = 1; n <= 18; ++n) ordered << QString::number(n);
  type(ordered);
  Form31->SpeedButton49->click();
  EXPECT_EQ(lines().value(20), "04 13 18 01");
}

TEST_F(ReducedWindow, ElaboraRefusesSlotsThatAreNotTheSystemsNumbers) {
  Form31->CheckBox1->setChecked(false);
  // Five numbers with no system ever chosen still get the generic kChoose refusal.
  type({"5", "12", "23", "34", "45"});
  Form31->SpeedButton49->click();  // no system chosen since the start
  EXPECT_EQ(platform.messages, QStringList{kChoose});
  // Each case fills system 1's seven slots and names the one message Elabora must show.
  const struct {
    QStringList texts;
    QString message;
  } cases[] = {
      {{"", "12", "23", "34", "45", "56", "67"}, kChoose},
      {{"5", "12", "23", "", "45", "56", "67"}, kChoose},
      {{"5", "12", "23", "34", "45", "56", "05"},
       "Attenzione: il numero 05 è inserito due volte: i numeri del sistema devono essere tutti diversi."},
      {{"5", "12", "91", "34", "45", "56", "67"},
       "Attenzione: \"91\" non è un numero valido: i numeri del sistema vanno da 1 a 90."},
      {{"5", "12", "x", "34", "45", "56", "67"},
       "Attenzione: \"x\" non è un numero valido: i numeri del sistema vanno da 1 a 90."},
  };
  // System 1 is chosen once; each case overwrites all seven slots, so no case leaks into the next.
  choose(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    type(c.texts);
    // Records are dropped after typing so that only Elabora's own message is compared.
    platform.clearRecords();
    Form31->SpeedButton49->click();
    EXPECT_EQ(platform.messages, QStringList{c.message});
    // A refused Elabora pads no slot, so "5" stays "5".
    EXPECT_EQ(slotTexts().mid(0, 7), c.texts) << "no slot gains its leading zero";
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_FALSE(Form31->Salva1->isEnabled());
  }
}

TEST_F(ReducedWindow, ResetEmptiesTheWindowAndKeepsTheSystemNumber) {
  developExample();
  // The wheel and a stake are changed first so that the reset is seen putting them back.
  chooseWheel("Su Bari");
  Form31->Edit1->write("1");
  Form31->Pulisci1->trigger();
  EXPECT_EQ(slotTexts(), QStringList(21, ""));
  EXPECT_TRUE(lines().isEmpty());
  EXPECT_EQ(Form31->quale->text(), "Sistema Selezionato: nessuno");
  EXPECT_EQ(Form31->Label5->text(), "Numeri Inseriti Manualmente");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form31->ComboBox3->text(), "Tutte");
  // Both draw labels go back to the main window's tot.
  EXPECT_EQ(Form31->Label12->text(), Form1->tot->text());
  EXPECT_EQ(Form31->Label13->text(), Form1->tot->text());
  EXPECT_EQ(Form31->Edit1->text(), "0,8");
  // With no system chosen, the line cost returns to the default stakes' sum of 1 while the total
  // spend is 0.
  EXPECT_EQ(Form31->Label32->text(), "1");
  EXPECT_EQ(Form31->spesatot->text(), "0");
  for (int k = 1; k <= qv::kRidotti; ++k) EXPECT_FALSE(marked(k));
  for (auto* b : {Form31->BitBtn1, Form31->BitBtn5, Form31->BitBtn3, Form31->BitBtn9, Form31->BitBtn4})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(Form31->garambo->isVisibleTo(Form31));
  // sistemasceltoridotti keeps 1 even though the caption now reads "nessuno".
  EXPECT_EQ(systemsState.sistemasceltoridotti, 1);
  EXPECT_EQ(Form31->windowTitle(), "I Sistemi Ridotti di Quadrivento: Nuovo Sistema");

  // After a reset the random fill waits for a system, although system 1 is remembered.
  Form31->SpeedButton55->click();
  // Because the caption no longer names a system, the random fill only shows its hint and fills
  // nothing.
  EXPECT_EQ(platform.messages, QStringList{"Clicca con il mouse su uno dei sistemi e i numeri verranno generati."});
  EXPECT_EQ(slotTexts(), QStringList(21, ""));
}

TEST_F(ReducedWindow, RandomNumbersFillTheSlotsOfTheSystem) {
  Form31->CheckBox1->setChecked(false);
  // With no system chosen, the menu item only sets casualiallasceltaridotti, and the fill waits
  // for the next choice.
  Form31->GeneraNumeriCasuali1->trigger();  // no system yet: the fill waits for the choice
  EXPECT_EQ(systemsState.casualiallasceltaridotti, 1);
  // Ten numbers typed beforehand must be overwritten by the fill that the next choice runs.
  type({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  choose(49);
  // The pending flag is used up by the choice of system 49.
  EXPECT_EQ(systemsState.casualiallasceltaridotti, 0);
  // Rounds alternate between system 49 (5 numbers) and system 48 (21 numbers); round 0 relies on
  // the pending fill, and later rounds use SpeedButton55.
  for (int round = 0; round < 20; ++round) {
    choose(round % 2 ? 48 : 49);
    if (round > 0) Form31->SpeedButton55->click();
    const int count = round % 2 ? 21 : 5;
    std::set<int> numbers;
    for (int i = 0; i < count; ++i) {
      // toInt gives 0 for an empty or non-numeric slot, so the range check also catches a slot the
      // fill left empty.
      const int n = slotTexts()[i].toInt();
      EXPECT_TRUE(n >= 1 && n <= 90) << slotTexts()[i].toStdString();
      numbers.insert(n);
    }
    EXPECT_EQ(static_cast<int>(numbers.size()), count) << "distinct numbers";
    // Slots beyond the system are emptied, including the numbers typed before round 0.
    for (int i = count; i < 21; ++i) EXPECT_EQ(slotTexts()[i], "");
  }
}

TEST_F(ReducedWindow, AggiornaSpeseChecksCostsAndPutsBackTheLastAcceptedStakes) {
  choose(1);
  // The line cost is the sum of the stakes, 1 by default, and the total is lines times cost: 7 × 1
  // = 7 for system 1.
  EXPECT_EQ(Form31->Label32->text(), "1");
  EXPECT_EQ(Form31->spesatot->text(), "7");
  Form31->Edit1->write("1");
  Form31->Edit2->write("0,5");
  // Editing a stake enables Aggiorna Spese; applying the change disables it again.
  EXPECT_TRUE(Form31->BitBtn5->isEnabled());
  Form31->BitBtn5->click();
  EXPECT_EQ(Form31->Label32->text(), "1,5");
  // Stakes 1 and 0,5 give a line cost of 1,5, and seven lines at 1,5 give 10,5.
  EXPECT_EQ(Form31->spesatot->text(), "10,5");
  EXPECT_FALSE(Form31->BitBtn5->isEnabled());

  const struct {
    // Lines costing 0,5 and 200,5 fall outside 1 to 200 euro, and 1,2 is no multiple of 0,50; each
    // is refused.
    QString ambo, terno, message;
  } refused[] = {
      {"0,5", "0", "Attenzione: La giocata minima su una schedina del Lotto è di 1 euro, la massima 200 euro."},
      {"200", "0,5", "Attenzione: La giocata minima su una schedina del Lotto è di 1 euro, la massima 200 euro."},
      {"1", "0,2", "Attenzione: una schedina lotto può avere solo un valore multiplo di 0.50 centesimi di euro"},
  };
  for (const auto& r : refused) {
    platform.clearRecords();
    Form31->Edit1->write(r.ambo);
    Form31->Edit2->write(r.terno);
    Form31->BitBtn5->click();
    EXPECT_EQ(platform.messages, QStringList{r.message});
    // Each refusal writes back the last accepted stakes, 1 and 0,5, keeps the costs and leaves the
    // button enabled.
    EXPECT_EQ(Form31->Edit1->text(), "1");
    EXPECT_EQ(Form31->Edit2->text(), "0,5");
    EXPECT_EQ(Form31->Label32->text(), "1,5");
    EXPECT_EQ(Form31->spesatot->text(), "10,5");
    EXPECT_TRUE(Form31->BitBtn5->isEnabled());
  }

  platform.clearRecords();
  Form31->Edit2->write("0.5");
  Form31->BitBtn5->click();
  // A dot is refused with its own message, and the box becomes "0" rather than the last accepted
  // "0,5".
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: Non sono ammessi Punti, utilizza la Virgola"});
  EXPECT_EQ(Form31->Edit2->text(), "0");
  platform.clearRecords();
  Form31->Edit1->write("2");
  Form31->Edit2->write("-1");
  Form31->BitBtn5->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: la puntata \"-1\" non è valida: scrivi un importo in euro con la virgola e al "
                        "massimo due decimali (per esempio 0,8)."});
  // Edit1 keeps the refused "2"; Label32 is the only value this line checks.
  EXPECT_EQ(Form31->Label32->text(), "1,5") << "a negative stake changes nothing";

  // A choice costs the new system at the stakes in the boxes, then writes its defaults.
  Form31->Edit2->write("0");
  // Edit1 still holds 2, so this step takes a line cost of 2; system 50's six lines then cost 2 ×
  // 6 = 12, and only then does the choice write its default 0,8.
  Form31->BitBtn5->click();
  choose(50);
  EXPECT_EQ(Form31->Label32->text(), "2");
  EXPECT_EQ(Form31->spesatot->text(), "12");
  EXPECT_EQ(Form31->Edit1->text(), "0,8");
}

TEST_F(ReducedWindow, CalcolaVincitaChecksWhatItHandsToThePrizeCalculator) {
  // Called with no system chosen, Calcola Vincita only asks for one.
  Form31->BitBtn1Click();
  EXPECT_EQ(platform.messages, QStringList{"Prima devi selezionare un sistema"});
  choose(11);
  // Cinquina asked for with no cinquina stake is refused before anything is handed over.
  Form31->ComboBox2->write("Cinquina");
  platform.clearRecords();
  Form31->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: devi impostare una cifra per la cinquina se vuoi calcolare "
                                           "le vincite in caso di sortita di cinquina"});
  Form31->Edit4->write("0,5");
  chooseWheel("Su Roma");
  platform.clearRecords();
  // prezzoDellaRiga returns what Calcola Vincita hands over: six numbers per line for system 11,
  // the four stake boxes, "Ruota" for a single wheel, the class and the wheel.
  const auto request = Form31->prezzoDellaRiga();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->numbersPerLine, 6);
  EXPECT_EQ(request->stakes, (qv::StakeTexts{"0,6", "0,3", "0,1", "0,5"}));
  EXPECT_EQ(request->scope, "Ruota");
  EXPECT_EQ(request->prizeClass, "Cinquina");
  EXPECT_EQ(request->wheel, "Su Roma");

  // The line of system 1 priced on one wheel: "Calcolo Vincite" shows it, and its combos price it again here.
  choose(1);
  // The wheel is still "Su Roma", because a choice leaves the wheel as it is.
  Form31->Edit1->write("1");
  Form31->Edit2->write("1");
  Form31->ComboBox2->write("Terno");
  Form31->BitBtn1->click();
  EXPECT_TRUE(platform.messages.isEmpty());
  ASSERT_TRUE(Form53->isVisible());
  // A three-number line holds three ambi and one terno, hence 3 and 1.
  EXPECT_EQ(Form23->edit2->text(), "3");
  EXPECT_EQ(Form53->totambi->text(), "3");
  EXPECT_EQ(Form53->totterni->text(), "1");
  EXPECT_EQ(Form53->Label46->text(), "€: 4749");
  EXPECT_EQ(Form53->sottotitolo.white->text(), "formata da 3 Numeri e giocata Su Roma");
  // The prize window records that this window called it, so later edits there are mirrored back
  // here.
  EXPECT_EQ(playState.chiamantevincite, qv::kCallerReduced);
  // Changing the prize window's scope to "Tutte" is copied into this window's ComboBox3, while the
  // subtitle keeps "Su Roma".
  Form53->ComboBox3->setCurrentIndex(Form53->ComboBox3->findText("Tutte"));
  emit Form53->ComboBox3->activated(Form53->ComboBox3->currentIndex());
  EXPECT_EQ(Form31->ComboBox3->text(), "Tutte");
  EXPECT_EQ(Form53->ComboBox3->text(), "Tutte");
  EXPECT_EQ(Form53->sottotitolo.white->text(), "formata da 3 Numeri e giocata Su Roma");
  // Changing the prize window's class is copied back into ComboBox2.
  Form53->ComboBox2->setCurrentIndex(Form53->ComboBox2->findText("Ambo"));
  emit Form53->ComboBox2->activated(Form53->ComboBox2->currentIndex());
  EXPECT_EQ(Form31->ComboBox2->text(), "Ambo");
  EXPECT_EQ(Form53->caso.white->text(), "nel caso esca un Ambo");
  EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(ReducedWindow, PrintsTheDevelopedSystem) {
  // Printing before any development only shows the message and prints nothing.
  Form31->BitBtn2->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: Per poter stampare devi prima sviluppare un sistema."});
  EXPECT_TRUE(platform.printedTexts.isEmpty());
  choose(49);
  type({"3", "17", "28", "45", "62"});
  Form31->SpeedButton49->click();
  Form31->Stampa1->trigger();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  // The expected print comes from reducedReportLines over the same values; the slot texts are
  // filled in from the window so that their padding matches.
  qv::ReducedReport report{"5 numeri in 4 terzine - garanzia Ambo con due estratti", 1, "1", "4",
                           qv::kDefaultStakes, 5, {}, {"03 17 28", "03 45 62", "17 28 45", "17 28 62"}};
  for (int i = 0; i < 5; ++i) report.slotTexts[i] = slotTexts()[i].toStdString();
  QStringList expected;
  for (const auto& line : qv::reducedReportLines(report)) expected << QString::fromStdString(line);
  // The printed text is the report's lines joined by newlines, with two newlines at the end.
  EXPECT_EQ(platform.printedTexts[0], expected.join('\n') + "\n\n");
  EXPECT_EQ(systemsState.quantinumeriridotti, 5);
}

TEST_F(ReducedWindow, TheDocumentIsWrittenExactlyAndOpensAgain) {
  // The draw 6543 set here is written into the document after the stakes.
  Form31->apri("6543");
  choose(49);
  chooseWheel("Su Bari");
  type({"3", "17", "28", "45", "62"});
  Form31->SpeedButton49->click();
  platform.saveFileAnswers = {inFiles("prova.sir")};
  Form31->SalvaconNome1->trigger();
  // Layout with CRLF endings: header, system number, 21 slot lines (5 filled and 16 empty), "1"
  // and "4", the four stakes, the draw, the wheel, the line count and the lines; counted from 0,
  // the slots start at index 2 and the count is at 31.
  std::string expected = "sistemi ridotti\r\n49\r\n03\r\n17\r\n28\r\n45\r\n62\r\n";
  for (int i = 0; i < 16; ++i) expected += "\r\n";
  expected += "1\r\n4\r\n0,8\r\n0,2\r\n0\r\n0\r\n6543\r\nSu Bari\r\n4\r\n03 17 28\r\n03 45 62\r\n17 28 45\r\n17 28 62\r\n";
  EXPECT_EQ(folder.read("files/prova.sir"), expected);
  // Saving puts the file name in the title, disables Salva and clears ridottinonsalvati.
  EXPECT_EQ(Form31->windowTitle(), "I Sistemi Ridotti di Quadrivento: prova.sir");
  EXPECT_FALSE(Form31->Salva1->isEnabled());
  EXPECT_EQ(systemsState.ridottinonsalvati, 0);

  // Stakes other than the defaults come back; the opening asks first when lines are shown.
  Form31->Edit1->write("1");
  Form31->Edit2->write("1");
  Form31->BitBtn5->click();
  platform.saveFileAnswers = {inFiles("due.sir")};
  Form31->SalvaconNome1->trigger();
  // Resetting and choosing system 1 leaves no lines shown, so the opening below asks nothing.
  Form31->pulisci();
  choose(1);
  platform.clearRecords();
  platform.openFileAnswers = {inFiles("due.sir")};
  Form31->Apri1->trigger();
  EXPECT_TRUE(platform.questions.isEmpty()) << "nothing developed: no question";
  EXPECT_EQ(systemsState.sistemasceltoridotti, 49);
  EXPECT_TRUE(marked(49));
  EXPECT_EQ(slotTexts().mid(0, 6), (QStringList{"03", "17", "28", "45", "62", ""}));
  EXPECT_EQ(Form31->Edit1->text(), "1");
  EXPECT_EQ(Form31->Edit2->text(), "1");
  // The stakes read back give a line cost of 1 + 1 = 2 and a total of 4 lines × 2 = 8.
  EXPECT_EQ(Form31->Label32->text(), "2");
  EXPECT_EQ(Form31->spesatot->text(), "8");
  EXPECT_EQ(Form31->Label12->text(), "6543");
  EXPECT_EQ(Form31->Label13->text(), "6543");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Bari");
  // A single saved wheel sets the scope to "Ruota".
  EXPECT_EQ(Form31->ComboBox3->text(), "Ruota");
  EXPECT_EQ(lines(), (QStringList{"03 17 28", "03 45 62", "17 28 45", "17 28 62"}));
  EXPECT_EQ(Form31->windowTitle(), "I Sistemi Ridotti di Quadrivento: due.sir");
  EXPECT_EQ(systemsState.ridottinonsalvati, 0);
  EXPECT_EQ(systemsState.aperturaridotti, 0);
  EXPECT_TRUE(Form31->Salva1->isEnabled()) << "the replay developed the system again";
  // The opened stakes held in cents: 1 euro is 100.
  EXPECT_EQ(systemsState.puntateridotti, (std::array<qv::Cents, 4>{100, 100, 0, 0}));
  EXPECT_TRUE(platform.allBoxes().isEmpty());

  // "Salva" now writes to this window's file without a dialog, also after the Memorandum saved its own.
  esportainmemorandum({"1"}, "x", "Su Bari");
  platform.saveFileAnswers = {inFiles("mio.mem")};
  Form49->BitBtn3->click();
  const std::string memo = folder.read("files/mio.mem");
  ASSERT_EQ(qv::documentLines(memo).front(), "memorandum");
  // The request count is taken after the Memorandum's save, so any dialog opened by Salva would
  // raise it.
  const auto requests = platform.fileRequests.size();
  chooseWheel("Su Roma");
  Form31->Salva1->trigger();
  EXPECT_EQ(platform.fileRequests.size(), requests);
  // Salva rewrites due.sir with the new wheel and leaves mio.mem as it was, so the window keeps
  // its own file name apart from the Memorandum's.
  EXPECT_NE(folder.read("files/due.sir").find("\r\nSu Roma\r\n"), std::string::npos);
  EXPECT_EQ(folder.read("files/mio.mem"), memo);
  EXPECT_FALSE(Form31->Salva1->isEnabled());

  // With lines shown the opening asks; No leaves everything.
  platform.confirmAnswers = {false};
  Form31->Apri1->trigger();
  EXPECT_EQ(platform.questions, QStringList{"Attenzione: aprendo un sistema salvato perderai i dati attualmente "
                                            "visualizzati. Vuoi Continuare?"});
  // No file dialog follows the refused question.
  EXPECT_EQ(platform.fileRequests.size(), requests);
}

TEST_F(ReducedWindow, ABrokenDocumentIsRefusedAndChangesNothing) {
  // The example's lines are shown so that each refused opening can be seen leaving them in place.
  developExample();
  std::vector<std::string> good = qv::reducedDocumentLines(
      {49, {}, "1", "4", qv::kDefaultStakes, "6543", "Su Bari", {"03 17 28", "03 45 62", "17 28 45", "17 28 62"}});
  // The slots are written padded, as a saved document holds them.
  for (size_t i = 0; i < 5; ++i) good[2 + i] = std::vector<std::string>{"03", "17", "28", "45", "62"}[i];
  // With the layout written above, index 1 is the system number, 4 the third slot, 26 the second
  // stake, 31 the line count and 33 the second line; each is spoiled on its own.
  const std::pair<size_t, const char*> broken[] = {{1, "54"}, {4, "91"}, {26, "0.8"}, {31, "9"}, {33, "03 45"}};
  for (const auto& [line, text] : broken) {
    SCOPED_TRACE(text);
    std::vector<std::string> lines = good;
    lines[line] = text;
    folder.write("files/rotto.sir", qv::documentBytes(lines));
    platform.clearRecords();
    platform.openFileAnswers = {inFiles("rotto.sir")};
    Form31->Apri1->trigger();
    EXPECT_EQ(platform.messages, QStringList{kInvalidFile});
    EXPECT_EQ(ReducedWindow::lines(), kExample);
    EXPECT_EQ(systemsState.sistemasceltoridotti, 1);
    EXPECT_EQ(Form31->windowTitle(), "I Sistemi Ridotti di Quadrivento: Nuovo Sistema");
  }
  // The unspoiled lines open, so each refusal comes from its single spoiled line.
  folder.write("files/buono.sir", qv::documentBytes(good));
  platform.openFileAnswers = {inFiles("buono.sir")};
  Form31->Apri1->trigger();
  EXPECT_EQ(systemsState.sistemasceltoridotti, 49);
}

TEST_F(ReducedWindow, SavingNeedsDevelopedLinesOfTheChosenSystemAndValidStakes) {
  // A direct call to Salva with nothing developed only shows the message.
  Form31->Salva1Click();
  const QString noLines = "Attenzione: Prima di salvare devi sviluppare il sistema tramite il pulsante 'Elabora'.";
  EXPECT_EQ(platform.messages, QStringList{noLines});
  developExample();
  Form31->CheckBox1->setChecked(false);
  // Unticked, choosing 50 leaves system 1's lines shown, and they do not belong to the chosen
  // system.
  choose(50);  // another system, its lines not developed
  using Handler = void (TForm31::*)();
  // Salva, print, BitBtn3 and BitBtn4 each refuse with exactly one message: nothing is printed and
  // Form32 stays hidden.
  for (Handler refuse : std::initializer_list<Handler>{&TForm31::Salva1Click, &TForm31::BitBtn2Click, &TForm31::BitBtn3Click, &TForm31::BitBtn4Click}) {
    platform.clearRecords();
    (Form31->*refuse)();
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.printedTexts.isEmpty());
    EXPECT_FALSE(Form32->isVisible());
  }
  choose(1);
  // Back on system 1 its lines match again, but an invalid stake text still stops "Salva con Nome"
  // before any file dialog.
  Form31->Edit3->write("uno");
  platform.clearRecords();
  Form31->SalvaconNome1Click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: la puntata \"uno\" non è valida: scrivi un importo in euro con la virgola e al "
                        "massimo due decimali (per esempio 0,8)."});
  EXPECT_TRUE(platform.fileRequests.isEmpty());
}

TEST_F(ReducedWindow, ExportsIntoTheWindowChooseTheSystemForTheCount) {
  // The window is closed first to show that an export opens it.
  Form31->close();
  const QStringList ten = {"5", "12", "23", "34", "45", "56", "67", "78", "89", "90"};
  // Ten numbers with no fixed system lead to system 51, which is developed into 17 lines at once.
  ASSERT_TRUE(Form31->esportainridotti(
      {.numeri = ten, .titolo = "Analisi Cadenze", .estrazione = "3800", .ruota = "Su Bari", .massimo = 10}));
  EXPECT_TRUE(Form31->isVisible());
  EXPECT_EQ(systemsState.sistemasceltoridotti, 51);
  EXPECT_EQ(slotTexts().mid(0, 11), (QStringList{"05", "12", "23", "34", "45", "56", "67", "78", "89", "90", ""}));
  EXPECT_EQ(lines().size(), 17);
  // The caption names the source; its tooltip and hand cursor make it a link back, and the quoted
  // title is stored in provenienzaridotti.
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Analisi Cadenze\"");
  EXPECT_EQ(Form31->Label11->text(), Form31->Label5->text());
  EXPECT_EQ(Form31->Label5->toolTip(), "Clicca per tornare a \"Analisi Cadenze\"");
  EXPECT_EQ(Form31->Label5->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(systemsState.provenienzaridotti, "\"Analisi Cadenze\"");
  EXPECT_EQ(Form31->Label12->text(), "3800");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(Form31->ComboBox3->text(), "Ruota");
  EXPECT_TRUE(Form31->BitBtn9->isEnabled());
  EXPECT_TRUE(platform.allBoxes().isEmpty());

  // Refused exports change nothing: no system chosen earlier is developed over them.
  const struct {
    EsportazioneRidotti export_;
    QString message;
  } refused[] = {
      {{.numeri = {"1", "2", "3", "4"}, .titolo = "x", .estrazione = "1", .ruota = "Su Bari"},
       "Attenzione: non puoi esportare meno di 5 numeri"},
      {{.numeri = ten + QStringList{"1"}, .titolo = "x", .estrazione = "1", .ruota = "Su Bari", .massimo = 10},
       "Attenzione: non puoi esportare più di 10 numeri in \"Sistemi Ridotti\""},
      {{.numeri = {"1", "2", "3", "4", "01"}, .titolo = "x", .estrazione = "1", .ruota = "Su Bari"},
       "Attenzione: il numero 01 è inserito due volte: i numeri del sistema devono essere tutti diversi."},
      {{.numeri = {"1", "2", "3", "4", "95"}, .titolo = "x", .estrazione = "1", .ruota = "Su Bari"},
       "Attenzione: \"95\" non è un numero valido: i numeri del sistema vanno da 1 a 90."},
      {{.numeri = {"1", "2", "3", "4", "0"}, .titolo = "x", .estrazione = "1", .ruota = "Su Bari", .sistema = 49},
       "Attenzione: il sistema \"5 numeri in 4 terzine - garanzia Ambo con due estratti\" vuole 5 numeri diversi "
       "da 1 a 90."},
  };
  for (const auto& r : refused) {
    platform.clearRecords();
    // Each refusal returns false, keeps the 17 lines and keeps the stored source.
    EXPECT_FALSE(Form31->esportainridotti(r.export_));
    EXPECT_EQ(platform.messages, QStringList{r.message});
    EXPECT_EQ(lines().size(), 17);
    EXPECT_EQ(systemsState.provenienzaridotti, "\"Analisi Cadenze\"");
  }

  // A fixed system; national-wheel numbers leave the exports of the lines disabled.
  systemsState.casualiallasceltaridotti = 1;
  ASSERT_TRUE(Form31->esportainridotti({.numeri = {"9", "8", "7", "6", "5"},
                                        .titolo = "Analisi Decine R. Naz.",
                                        .estrazione = "2",
                                        .ruota = "sulla Ruota Nazionale",
                                        .sistema = 49,
                                        .nazionale = true}));
  EXPECT_EQ(slotTexts().mid(0, 5), (QStringList{"09", "08", "07", "06", "05"})) << "no pending random fill";
  EXPECT_EQ(lines().size(), 4);
  // National-wheel numbers disable BitBtn9 and BitBtn4 but leave BitBtn3 enabled.
  EXPECT_FALSE(Form31->BitBtn9->isEnabled());
  EXPECT_FALSE(Form31->BitBtn4->isEnabled());
  EXPECT_TRUE(Form31->BitBtn3->isEnabled());
}

TEST_F(ReducedWindow, TheMemorandumExportsAndIsImported) {
  Form31->close();
  // Twelve numbers, 7 to 84 in steps of 7, with the wheel "Su Genova", go through the Memorandum's
  // buttons into this window.
  for (int k = 1; k <= 12; ++k) Form49->Edit[k - 1]->write(QString::number(k * 7));
  Form49->ComboBox5->write("Su Genova");
  Form49->showWindow();
  Form49->BitBtn13->click();
  Form49->BitBtn1->click();
  Form49->BitBtn7->click();
  EXPECT_FALSE(Form49->isVisible());
  EXPECT_TRUE(Form31->isVisible());
  // Twelve numbers choose system 14, and the window takes the Memorandum's wheel and the main
  // window's draw.
  EXPECT_EQ(systemsState.sistemasceltoridotti, 14) << "12 numbers";
  EXPECT_EQ(slotTexts().mid(0, 3), (QStringList{"07", "14", "21"}));
  EXPECT_EQ(lines().size(), 17);
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"MemoranduM\"");
  EXPECT_EQ(Form31->Label13->text(), Form1->tot->text());
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Genova");

  // The import from the window's own menu, with the hint flag held down meanwhile.
  Form31->pulisci();
  // The import must leave the flag at 1 and open no Form48.
  sharedFlags.mostrasuggerimento = 1;
  Form31->ImportaNumeridaMemoranduM1->trigger();
  EXPECT_EQ(systemsState.sistemasceltoridotti, 14);
  EXPECT_EQ(lines().size(), 17);
  EXPECT_EQ(sharedFlags.mostrasuggerimento, 1);
  EXPECT_FALSE(Form48->isVisible()) << "no hint window";
  Form49->SpeedButton22->click();
  for (int k = 1; k <= 4; ++k) Form49->Edit[k - 1]->write(QString::number(k));
  platform.clearRecords();
  Form31->ImportaNumeridaMemoranduM1->trigger();
  // With fewer than five numbers in the Memorandum the import is refused.
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: Memorandum contiene meno di 5 numeri, impossibile importare"});
}

TEST_F(ReducedWindow, TheDelayAndFrequencyWindowsSendTheirFirstTenRows) {
  // Form2 is the delays window and Form3 the frequencies window; each is opened through the main
  // window with its own wheel combo and button.
  for (auto* window : {static_cast<NinetyWindow*>(Form2), static_cast<NinetyWindow*>(Form3)}) {
    SCOPED_TRACE(window->objectName().toStdString());
    const bool delays = window == Form2;
    (delays ? Form1->ComboBox1 : Form1->ComboBox2)->write("Su Napoli");
    Form1->ComboBox4->write("3850");
    (delays ? Form1->BitBtn5 : Form1->BitBtn8)->click();
    QStringList first;
    for (int row = 0; row < 10; ++row) first << window->numeri[row]->text();
    platform.clearRecords();
    window->BitBtn8->click();
    QStringList expected;
    // Single-digit numbers arrive padded, e.g. "7" becomes "07".
    for (const QString& n : first) expected << (n.size() == 1 ? "0" + n : n);
    EXPECT_EQ(slotTexts().mid(0, 10), expected);
    // Ten rows choose system 51.
    EXPECT_EQ(systemsState.sistemasceltoridotti, 51);
    const QString title = delays ? "\"I Ritardi dei 90 Numeri\"" : "\"Le Frequenze dei 90 Numeri\"";
    EXPECT_EQ(systemsState.provenienzaridotti, title);
    EXPECT_EQ(Form31->Label12->text(), "3850");
    EXPECT_EQ(Form31->ComboBox10->text(), "Su Napoli");
    EXPECT_TRUE(platform.allBoxes().isEmpty());

    // The back-link leads to the window on a click and on closing.
    Form31->Label12->onClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Form31->isVisible());
    window->close();
    Form31->showWindow();
    // Closing this window brings the source window back.
    Form31->close();
    EXPECT_TRUE(window->isVisible());
  }
  // National-wheel rows: the national title, draw and wheel, and the slip exports disabled.
  Form2->mostraRitardi(qv::computeDelays(archiveState.archivio, 5, {1, 20}), {1, 20}, "sulla Ruota Nazionale", "20",
                       true);
  Form2->BitBtn8->click();
  EXPECT_EQ(systemsState.provenienzaridotti, "\"I Ritardi dei 90 Numeri sulla R. Naz.\"");
  // For national rows, the draw label takes Form72's tot instead of the main window's.
  EXPECT_EQ(Form31->Label13->text(), Form72->tot->text());
  EXPECT_EQ(Form31->ComboBox10->text(), "sulla Ruota Nazionale");
  EXPECT_FALSE(Form31->BitBtn9->isEnabled());
  EXPECT_FALSE(Form31->BitBtn4->isEnabled());
  Form31->close();
  // Closing the window enables BitBtn9 again.
  EXPECT_TRUE(Form31->BitBtn9->isEnabled()) << "closing enables the slip exports";
  // The national flag is cleared so that the tests that follow start from 0.
  sharedFlags.risultatinazionale = 0;
}

TEST_F(ReducedWindow, BackLinksFollowTheStoredTitle) {
  Form31->Label5->onClick();  // nothing imported since the start
  EXPECT_TRUE(Form31->isVisible());
  // Each row gives a stored title, the window a click on Label5 should show, and the window
  // closing should show; null means none.
  const struct {
    const char* title;
    QWidget* click;
    QWidget* closing;
  } rows[] = {{"Analisi Decine", Form5, Form5},
              {"Numeri Spia", Form63, nullptr},
              {"Crea il Tuo Sistema Ridotto", sistem, nullptr},
              {"Le Frequenze dei 90 Numeri sulla R. Naz.", Form3, Form3},
              {"MemoranduM", Form49, Form49},
              {"Analisi decine", nullptr, nullptr}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    systemsState.provenienzaridotti = QString("\"%1\"").arg(row.title);
    // Every window but the main one is hidden, so visibility checks see only what the link shows.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != Form1) w->hide();
    Form31->showWindow();
    Form31->pulisci();  // the caption reads "manual", the link stays
    Form31->Label5->onClick();
    if (row.click) {
      EXPECT_TRUE(row.click->isVisible());
      EXPECT_FALSE(Form31->isVisible());
    } else {
      EXPECT_TRUE(Form31->isVisible());
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != Form1) w->hide();
    Form31->showWindow();
    Form31->Chiudi1->trigger();
    if (row.closing) EXPECT_TRUE(row.closing->isVisible());
    // A window reached only by a click is not reopened by the closing.
    if (!row.closing && row.click) EXPECT_FALSE(row.click->isVisible());
    EXPECT_TRUE(Form31->BitBtn9->isEnabled());
  }
}

TEST_F(ReducedWindow, VaiItemsShowTheOtherSystemWindows) {
  // Each "Vai" item hides this window and shows its target.
  const std::pair<QAction*, QWidget*> items[] = {{Form31->VaiaCreailTuoSistemaRidotto1, sistem},
                                                 {Form31->VaiaSistemiinSestine1, Form60},
                                                 {Form31->VaiaCruciverba1, Form55}};
  for (const auto& [item, target] : items) {
    Form31->showWindow();
    item->trigger();
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(Form31->isVisible());
  }
  Form31->showWindow();
  // The MemoranduM item shows Form49 and keeps this window open.
  Form31->VaiaMemoranduM1->trigger();
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(Form31->isVisible());
}

TEST_F(ReducedWindow, NumbersToCreaIlTuoSistemaRidottoAreCheckedFirst) {
  Form31->CheckBox1->setChecked(false);
  choose(51);
  // Six numbers are too few for the export, so BitBtn10 is disabled and a direct call explains
  // why.
  type({"5", "12", "23", "34", "45", "56"});
  EXPECT_FALSE(Form31->BitBtn10->isEnabled());
  Form31->BitBtn10Click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: devi esportare almeno 7 numeri, i numeri presenti sono insufficienti."});
  // Slots 7 to 9 read "67", "" and "67": eight numbers enable the button, and the click then
  // refuses the duplicate.
  type({"67", "", "67"}, 7);
  EXPECT_TRUE(Form31->BitBtn10->isEnabled());
  EXPECT_TRUE(Form31->EsportaNumeriinCreailTuoSistemaRidotto1->isEnabled());
  platform.clearRecords();
  Form31->BitBtn10->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: il numero 67 è inserito due volte: i numeri del sistema devono essere tutti "
                        "diversi."});
  type({"78"}, 9);
  platform.clearRecords();
  // The ten slots of system 51 come back as typed, unpadded and with the gap in slot 8 kept.
  EXPECT_EQ(Form31->numeriPerTuoSistema(),
            (QStringList{"5", "12", "23", "34", "45", "56", "67", "", "78", ""}));
  type({"1", "2", "3"}, 10);
  // Slots 10 to 12 bring the count to eleven (slots beyond the system count too), which disables
  // the export again.
  EXPECT_FALSE(Form31->BitBtn10->isEnabled()) << "eleven numbers";
  type({"", "", ""}, 10);
}

TEST_F(ReducedWindow, NumbersGoToCreaIlTuoSistemaRidottoInTheirSlots) {
  choose(51);
  type({"5", "12", "23", "34", "45", "", "67", "78"});
  Form31->ComboBox10->write("Su Genova");
  Form31->Label12->setText("3850");
  Form31->Label13->setText("3850");
  // The source is set to the Memorandum and Form49 is hidden, so the closing step after the export
  // must show it.
  systemsState.provenienzaridotti = "\"MemoranduM\"";
  Form49->hide();
  Form31->EsportaNumeriinCreailTuoSistemaRidotto1->trigger();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  // The numbers keep their slots, gap included, while sistem->numeri counts only the seven filled
  // ones.
  EXPECT_EQ(qvtest::caselleTuoSistema(), (QStringList{"5", "12", "23", "34", "45", "", "67", "78", "", ""}));
  EXPECT_EQ(sistem->numeri->text(), "7");
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Sistemi Ridotti'");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Sistemi Ridotti\"");
  EXPECT_EQ(systemsState.numeriimportati, 1);
  EXPECT_EQ(sistem->Label50->text(), "3850");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Genova");
  EXPECT_TRUE(sistem->BitBtn1->isEnabled());
  EXPECT_FALSE(Form31->isVisible());
  EXPECT_TRUE(Form49->isVisible()) << "the closing step leads back to the source";
  EXPECT_TRUE(sistem->isVisible());

  // The build-your-own window's caption leads back here.
  sistem->ris1->onClick();
  EXPECT_TRUE(Form31->isVisible());
  EXPECT_FALSE(sistem->isVisible());

  // In national-wheel mode its exports to the win checkers are disabled.
  sharedFlags.risultatinazionale = 1;
  // The export runs again with the flag set, so the target window reads national mode.
  Form31->BitBtn10->click();
  EXPECT_FALSE(sistem->BitBtn9->isEnabled());
  EXPECT_FALSE(sistem->BitBtn11->isEnabled());
  sharedFlags.risultatinazionale = 0;
}

TEST_F(ReducedWindow, TheLinesGoToTheWinCheckersOnlyWhenValid) {
  using Handler = void (TForm31::*)();
  // The same message is expected from every export handler; value(0) gives an empty string when no
  // message appears, so a missing message fails.
  const Handler exports[] = {&TForm31::BitBtn4Click, &TForm31::BitBtn9Click,
                             &TForm31::EsportaSchedeinControlloVinciteSchede1Click,
                             &TForm31::EsportaSchedeinControlloVincite1Click};
  const auto run = [&](const QString& expected) {
    for (Handler h : exports) {
      platform.clearRecords();
      (Form31->*h)();
      EXPECT_EQ(platform.messages.value(0), expected);
    }
  };
  run("Attenzione: devi prima elaborare le schede tramite il pulsante 'Elabora'.");
  // System 29 with the fifteen numbers 5 to 75 is developed, but none of its exports is available.
  choose(29);
  QStringList fifteen;
  for (int n = 1; n <= 15; ++n) fifteen << QString::number(n * 5);
  type(fifteen);
  Form31->SpeedButton49->click();
  run("Funzione non disponibile per questo sistema");
  chooseWheel("sulla Ruota Nazionale");
  run("Questa funzione non è ancora disponibile per la Ruota Nazionale");
  developExample();
  chooseWheel("Su Tutte le Ruote");
  // An unreadable draw number is refused by every export.
  Form31->apri("xx");
  run("Attenzione: \"xx\" non è il numero di un'estrazione: il sistema non sa da quale estrazione cominciare il "
      "controllo.");
  Form31->apri("3850");
  Form31->Edit3->write("0,5");
  const auto handOver = Form31->schedePerControllo();
  ASSERT_TRUE(handOver);
  EXPECT_EQ(handOver->lines.size(), 7u);
  EXPECT_EQ(handOver->numbersPerLine, 3);
  // Edit3's 0,5 takes third place among the four handed-over stakes.
  EXPECT_EQ(handOver->stakes, (qv::StakeTexts{"0,8", "0,2", "0,5", "0"}));
  // The checks start at the draw after the system's: 3850 + 1 = 3851.
  EXPECT_EQ(handOver->startDraw, 3851);
  EXPECT_EQ(handOver->title, "Sistema Selezionato: 7 numeri in 7 terzine - garanzia Ambo con due estratti");
  platform.clearRecords();

  // The slip checker: the seven lines on its slips, the four stakes, the draw after the system's.
  Form31->BitBtn4->click();
  ASSERT_TRUE(Form22->isVisible());
  EXPECT_EQ(Form22->Edit14->text(), "7");
  EXPECT_EQ(Form22->ComboBox1->text(), "Su Tutte le Ruote");
  // The slip checker's cells hold unpadded numbers, one line per row; the eighth row stays empty.
  EXPECT_EQ(Form22->celle[0][0]->text(), "5");
  EXPECT_EQ(Form22->celle[6][2]->text(), "56");
  EXPECT_EQ(Form22->celle[7][0]->text(), "");
  EXPECT_EQ(Form22->Edit8->text(), "0,5");
  EXPECT_EQ(Form22->panel->tot->text(), QString::number(handOver->startDraw));

  // The system checker: every slip checked, its caption naming the system.
  Form31->BitBtn9->click();
  ASSERT_TRUE(Form46->isVisible());
  EXPECT_EQ(playState.sistemadacontrollare, 2);
  EXPECT_EQ(Form46->Edit14->text(), "7");
  EXPECT_EQ(Form46->windowTitle(),
            "Controllo Vincite Sistema Selezionato: 7 numeri in 7 terzine - garanzia Ambo con due estratti");
  EXPECT_EQ(Form46->panel->tot->text(), "3851");
  EXPECT_TRUE(platform.messages.isEmpty());
  EXPECT_EQ(lines(), kExample) << "the exports change nothing here";
}

TEST_F(ReducedWindow, HelpAndTheMainWindowsOpener) {
  // The help button shows one message.
  Form31->BitBtn28->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Clicca con il mouse sul sistema che vuoi utilizzare"));
  developExample();
  Form31->close();
  Form1->Edit7->write("120");
  // Reopening through the main window copies Edit7's "120" into Label13 and keeps the developed
  // lines.
  Form1->BitBtn47Click();
  EXPECT_EQ(Form31->Label13->text(), "120");
  EXPECT_EQ(lines(), kExample) << "the opener changes nothing else";
}
