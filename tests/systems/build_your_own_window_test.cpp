// "Crea il Tuo Sistema Ridotto" driven as a user does: the pad, "Calcola", the
// reduction panel, the costs, the intake from other windows and the back-link, the
// document, the print and the hand-overs.
#include <gtest/gtest.h>

#include <QDir>
#include <set>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "play/play_state.h"
#include "play/slip_checker_window.h"
#include "play/slip_printer_window.h"
#include "play/system_checker_window.h"
#include "shared/state.h"
#include "statistics/national_wheel_window.h"
#include "statistics/ninety_windows.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/systems_state.h"

namespace {

// Pad buttons show white text when free and lime (0, 255, 0) when their number sits in a slot; the
// tests read the pad's state from these colours.
const QColor kWhite(Qt::white), kLime(0, 255, 0);

class BuildYourOwn : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    // The archive holds 60 random draws, and the window opens at draw "60", which Label50 shows
    // until something else sets it.
    start(qvref::randomDraws(60, 5));
    // The save and open dialogs below are answered with paths in this folder.
    QDir(folder.path()).mkdir("files");
    sistem->apri("60");
  }
  // Buttons are 0-based, so number n is b[n - 1].
  static QColor colour(int n) { return sistem->b[n - 1]->palette().color(QPalette::ButtonText); }
  static void pick(std::initializer_list<int> numbers) {
    // A click on a free number fills a slot, and a click on a lime one takes it off, so the same
    // helper both adds and removes.
    for (int n : numbers) sistem->b[n - 1]->click();
  }
  static QStringList slotTexts() {
    QStringList texts;
    for (auto* box : sistem->caselle) texts << box->text();
    return texts;
  }
  static std::set<int> limeButtons() {
    std::set<int> lime;
    for (int n = 1; n <= 90; ++n)
      if (colour(n) == kLime) lime.insert(n);
    return lime;
  }
  // Picks the numbers, develops them and confirms the development.
  static void developed(std::initializer_list<int> numbers) {
    pick(numbers);
    // BitBtn1 runs "Calcola" and BitBtn3 confirms, as the tests below show.
    sistem->BitBtn1->click();
    sistem->BitBtn3->click();
  }
  // The user's choice in a value combo.
  static void choose(qv::ComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text));
    // Setting the index is not a user action, so the signal is emitted by hand to reach the
    // window's handler.
    emit combo->activated(combo->currentIndex());
  }
  // Ticks a condition box with its values and runs the reduction.
  static void reduce(int box, std::initializer_list<std::pair<qv::ComboBox*, const char*>> values) {
    // Boxes are numbered from 1 as on the panel, while CheckBox is 0-based; BitBtn2 runs the
    // reduction.
    sistem->CheckBox[box - 1]->click();
    for (const auto& [combo, text] : values) choose(combo, text);
    sistem->BitBtn2->click();
  }
  QString inFiles(const QString& name) const { return QDir(folder.path()).filePath("files/" + name); }
};

}  // namespace

// --- The pad -------------------------------------------------------------------------------

TEST_F(BuildYourOwn, PadFillsTheFirstFreeSlotAndKeepsTheCount) {
  // These three take slots 1, 2 and 3.
  pick({3, 5, 7});
  pick({5});  // lime: taken off
  EXPECT_EQ(colour(5), kWhite);
  // 9 takes slot 2, the hole left by 5, not slot 4.
  pick({9});
  EXPECT_EQ(slotTexts().mid(0, 4), (QStringList{"3", "9", "7", ""}));
  // The count shows how many slots are filled: three.
  EXPECT_EQ(sistem->numeri->text(), "3");
  EXPECT_EQ(limeButtons(), (std::set<int>{3, 7, 9}));

  // Ten numbers in all now fill the pad.
  pick({10, 20, 30, 40, 50, 60, 70});
  platform.clearRecords();
  const QStringList full = slotTexts();
  // An eleventh choice is refused with a message and changes neither the slots, the colour nor the
  // count.
  pick({80});
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: 10 Numeri gia' inseriti, se vuoi cambiarli clicca su un numero "
                                           "verde per eliminare il suo corrispettivo."});
  EXPECT_EQ(colour(80), kWhite);
  EXPECT_EQ(slotTexts(), full);
  EXPECT_EQ(sistem->numeri->text(), "10");

  // After "Calcola" the slots read "03", "07": the lime 7 still finds its slot.
  sistem->BitBtn1->click();
  EXPECT_EQ(slotTexts().mid(0, 3), (QStringList{"03", "09", "07"}));
  pick({7});
  EXPECT_EQ(slotTexts().mid(0, 3), (QStringList{"03", "09", ""}));
  EXPECT_EQ(sistem->numeri->text(), "9");
  // Changing the pad turns "Calcola" back on.
  EXPECT_TRUE(sistem->BitBtn1->isEnabled());
  // Hidden and shown again, the count still follows the slots.
  sistem->close();
  sistem->showWindow();
  // systemsState.quantinumeri follows the pad as well.
  EXPECT_EQ(systemsState.quantinumeri, 9);
  EXPECT_EQ(sistem->numeri->text(), "9");
}

TEST_F(BuildYourOwn, RandomFillReplacesTheSlotsWithTenDistinctNumbers) {
  pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (int fill = 0; fill < 20; ++fill) {
    // Odd fills use the speed button and even fills the menu item; either must replace all ten
    // slots.
    fill % 2 ? sistem->SpeedButton1->click() : sistem->GeneraNumeriCasuali1->trigger();
    std::set<int> numbers;
    for (const QString& text : slotTexts()) numbers.insert(text.toInt());
    ASSERT_EQ(numbers.size(), 10u);
    EXPECT_GE(*numbers.begin(), 1);
    EXPECT_LE(*numbers.rbegin(), 90);
    // The old lime buttons are cleared, so the lime set equals the new numbers exactly.
    EXPECT_EQ(limeButtons(), numbers);
    EXPECT_EQ(sistem->numeri->text(), "10");
  }
}

TEST_F(BuildYourOwn, PulisciClearsTheSystemAndKeepsTheStakes) {
  // Stakes set before the development must survive "Pulisci".
  sistem->Edit15->write("1");
  sistem->Edit21->write("0,5");
  developed({1, 2, 3, 4, 5, 6, 7, 8});
  reduce(6, {{sistem->ComboBox6, "3"}});
  sistem->Pulisci1->trigger();
  EXPECT_EQ(sistem->Edit15->text(), "1");
  EXPECT_EQ(sistem->Edit21->text(), "0,5");
  // Initial, saving and final amounts all return to "0".
  for (qv::Label* amount : {sistem->spesai, sistem->riduzione, sistem->spesa}) EXPECT_EQ(amount->text(), "0");
  EXPECT_EQ(sistem->Label39->text(), "Spesa Totale: € 0");
  // Edit14 holds the confirmed count and Edit13 the pending one; "Pulisci" empties both.
  EXPECT_EQ(sistem->Edit14->text(), "");
  EXPECT_EQ(sistem->Edit13->text(), "");
  EXPECT_TRUE(sistem->Memo1->lines().isEmpty());
  EXPECT_TRUE(sistem->Memo2->lines().isEmpty());
  EXPECT_EQ(slotTexts(), QStringList(10, ""));
  EXPECT_TRUE(limeButtons().empty());
  // The draw returns to the "60" the window was opened with.
  EXPECT_EQ(sistem->Label50->text(), "60");
  EXPECT_FALSE(sistem->BitBtn3->isEnabled());
  EXPECT_FALSE(sistem->BitBtn4->isEnabled());
  EXPECT_FALSE(sistem->BitBtn6->isEnabled());
  // The ticked reduction box is cleared too.
  EXPECT_FALSE(sistem->CheckBox[5]->isChecked());
  // An empty count reads as nothing to reduce.
  platform.clearRecords();
  sistem->CheckBox[0]->click();
  sistem->BitBtn2->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: per effettuare delle riduzioni devi prima calcolare dei numeri "
                                           "tramite il pulsante 'Calcola'."});
}

// --- "Calcola" ------------------------------------------------------------------------------

TEST_F(BuildYourOwn, CalcolaDevelopsTheWorkedExample) {
  pick({5, 12, 33, 48, 61, 77, 90});
  sistem->BitBtn1->click();
  // The slots now read in two digits.
  EXPECT_EQ(slotTexts().mid(0, 7), (QStringList{"05", "12", "33", "48", "61", "77", "90"}));
  // Memo2 holds the pending development: the seven lines in slot order.
  EXPECT_EQ(sistem->Memo2->lines(),
            (QStringList{"05 12 33 48 61 77", "05 12 33 48 61 90", "05 12 33 48 77 90", "05 12 33 61 77 90",
                         "05 12 48 61 77 90", "05 33 48 61 77 90", "12 33 48 61 77 90"}));
  // Seven lines are pending and none is confirmed yet.
  EXPECT_EQ(sistem->Edit13->text(), "7");
  EXPECT_EQ(sistem->Edit14->text(), "0");
  // With the default stakes a slip costs one euro, so the seven lines cost 7.
  EXPECT_EQ(sistem->Label41->text(), "Spesa per 1 Scheda: € 1");
  EXPECT_EQ(sistem->Label42->text(), sistem->Label41->text());
  EXPECT_EQ(sistem->spesai->text(), "7");
  EXPECT_EQ(sistem->Label39->text(), "Spesa Totale: € 7");
  // "Calcola" stays off until the pad changes, while "Conferma" and "Cancella" come on.
  EXPECT_FALSE(sistem->BitBtn1->isEnabled());
  EXPECT_TRUE(sistem->BitBtn3->isEnabled());
  EXPECT_TRUE(sistem->BitBtn4->isEnabled());
  // Marks the system as not yet saved.
  EXPECT_EQ(systemsState.tuosistemanonsalvato, 1);

  // A current system is replaced only after the question.
  sistem->BitBtn3->click();
  // Taking 5 off and putting it back turns "Calcola" on again while keeping the same numbers.
  pick({5});
  pick({5});
  // The question that follows is answered no.
  platform.confirmAnswers = {false};
  sistem->BitBtn1->click();
  EXPECT_EQ(platform.questions,
            QStringList{"Attenzione: se continui il sistema precedente verrà cancellato. Vuoi Continuare?"});
  // Memo1 keeps the seven confirmed lines, and nothing is pending.
  EXPECT_EQ(sistem->Memo1->lines().size(), 7);
  EXPECT_EQ(sistem->Edit13->text(), "0");
}

TEST_F(BuildYourOwn, CalcolaRefusesSlotsAndStakesItCannotUse) {
  struct Case {
    const char* what;
    std::function<void()> set;
    QString message;
  };
  const Case cases[] = {
      {"six numbers", [] { pick({1, 2, 3, 4, 5, 6}); },
       "Attenzione prima di calcolare devi scegliere da 7 a 10 numeri cliccando nell'apposita pulsantiera."},
      {"a repeat", [] {
         pick({1, 2, 3, 4, 5, 6, 7});
         sistem->caselle[7]->write("03");  // as an importing window could write it
       },
       "Attenzione: il numero 03 è inserito due volte: i numeri del sistema devono essere tutti diversi."},
      {"past 90", [] {
         pick({1, 2, 3, 4, 5, 6, 7});
         sistem->caselle[9]->write("95");
       },
       "Attenzione: \"95\" non è un numero valido: i numeri del sistema vanno da 1 a 90."},
      {"a stake", [] {
         pick({1, 2, 3, 4, 5, 6, 7});
         sistem->Edit19->write("0,125");
       },
       "Attenzione: la puntata \"0,125\" non è valida: scrivi un importo in euro con la virgola e al massimo due "
       "decimali (per esempio 0,8)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty pad, and Edit19 is reset so the previous case's stake does
    // not carry over.
    sistem->Pulisci1->trigger();
    sistem->Edit19->write("0");
    c.set();
    // A refusal has to leave the slots as typed, not rewritten in two digits.
    const QStringList before = slotTexts();
    platform.clearRecords();
    sistem->BitBtn1->click();
    // Each case gives exactly one message: the repeat is named by its slot text "03", the value
    // past 90 is quoted, and a stake with three decimals is refused.
    EXPECT_EQ(platform.messages, QStringList{c.message});
    EXPECT_EQ(slotTexts(), before);
    EXPECT_TRUE(sistem->Memo2->lines().isEmpty());
    // "Calcola" stays available after a refusal.
    EXPECT_TRUE(sistem->BitBtn1->isEnabled());
  }
}

// --- Reduction ---------------------------------------------------------------------------------

TEST_F(BuildYourOwn, ReductionPanelFollowsItsStates) {
  pick({2, 4, 6, 8, 10, 1, 3, 5});  // five even, three odd: 28 lines, 10 with three even numbers
  sistem->BitBtn1->click();
  // A development waits for "Conferma": no reduction yet.
  reduce(6, {{sistem->ComboBox6, "3"}});
  // The reduction is refused with the "Conferma" message, the box is unticked and BitBtn2 stays
  // off.
  EXPECT_EQ(platform.messages.value(0), "Attenzione: per effettuare delle riduzioni devi prima confermare i numeri "
                                        "calcolati fin'ora cliccando il pulsante 'Conferma'.");
  EXPECT_FALSE(sistem->CheckBox[5]->isChecked());
  EXPECT_FALSE(sistem->BitBtn2->isEnabled());
  sistem->BitBtn3->click();
  EXPECT_TRUE(sistem->memo3->lines().isEmpty());  // a fresh development logs nothing
  // Confirming moves the 28 lines into the confirmed count, and saving through BitBtn6 becomes
  // available.
  EXPECT_EQ(sistem->Edit14->text(), "28");
  EXPECT_TRUE(sistem->BitBtn6->isEnabled());

  // Ticking is exclusive and enables only the box's own values.
  sistem->CheckBox[2]->click();
  EXPECT_TRUE(sistem->ComboBox2->isEnabled());
  EXPECT_TRUE(sistem->ComboBox3->isEnabled());
  // Ticking box 6 unticks box 3 and turns its combos off.
  sistem->CheckBox[5]->click();
  EXPECT_FALSE(sistem->CheckBox[2]->isChecked());
  EXPECT_FALSE(sistem->ComboBox2->isEnabled());
  EXPECT_TRUE(sistem->ComboBox6->isEnabled());
  EXPECT_TRUE(sistem->BitBtn2->isEnabled());

  choose(sistem->ComboBox6, "3");
  // Exactly three even numbers: C(5,3) × C(3,3) = 10 of the 28 lines stay pending.
  sistem->BitBtn2->click();
  EXPECT_EQ(sistem->Edit13->text(), "10");
  for (const QString& line : sistem->Memo2->lines()) {
    int even = 0;
    for (const QString& n : line.split(' ')) even += n.toInt() % 2 == 0;
    EXPECT_EQ(even, 3) << line.toStdString();
  }
  // Run again with lines removed: the question; a box ticked before "Conferma" is not what the log names.
  platform.clearRecords();
  platform.confirmAnswers = {false};
  // A second run over lines already reduced asks first, and the no keeps them as they are.
  sistem->BitBtn2->click();
  EXPECT_EQ(platform.questions.size(), 1);
  // Box 1 ticked now must not replace box 6 in the log written at confirmation.
  sistem->CheckBox[0]->click();
  sistem->BitBtn3->click();
  // 28 − 10 = 18 lines were removed.
  EXPECT_EQ(sistem->memo3->lines(), (QStringList{"*** Solo colonne con  3 Pari ***", "Schede Eliminate: 18"}));
  EXPECT_EQ(sistem->quanterid->text(), "2");
  EXPECT_EQ(sistem->Edit14->text(), "10");
  EXPECT_EQ(sistem->Edit13->text(), "0");
  // At one euro a slip, 10 are kept and 18 saved.
  EXPECT_EQ(sistem->spesa->text(), "10");
  EXPECT_EQ(sistem->riduzione->text(), "18");
  // Confirming unticks the box and turns "Cancella" off.
  EXPECT_FALSE(sistem->CheckBox[0]->isChecked());
  EXPECT_FALSE(sistem->BitBtn4->isEnabled());

  // A reduction that removes nothing asks nothing the second time; "Cancella" goes back.
  reduce(1, {{sistem->edit12, "6"}});
  // Every line has at most six even numbers, so this reduction removes nothing.
  platform.clearRecords();
  sistem->BitBtn2->click();
  EXPECT_TRUE(platform.questions.isEmpty());
  // BitBtn4 throws away the pending lines; the 10 confirmed ones stay, and "Calcola" comes back
  // on.
  sistem->BitBtn4->click();
  EXPECT_TRUE(sistem->Memo2->lines().isEmpty());
  EXPECT_EQ(sistem->Memo1->lines().size(), 10);
  EXPECT_TRUE(sistem->BitBtn1->isEnabled());
  EXPECT_FALSE(sistem->BitBtn3->isEnabled());

  // The blocks must add up to six: nothing changes.
  reduce(7, {{sistem->ComboBox7, "3"}});
  // Only the first block combo was chosen, so the three do not add up to six and the reduction
  // stops at the message.
  EXPECT_EQ(platform.messages.value(0), "Attenzione la somma delle tre celle deve sempre essere uguale a 'sei'");
  EXPECT_TRUE(sistem->Memo2->lines().isEmpty());
}

TEST_F(BuildYourOwn, BlockCombosCompleteEachOther) {
  sistem->CheckBox[6]->click();
  // A 6 leaves 0 for the other two.
  choose(sistem->ComboBox7, "6");
  EXPECT_EQ(sistem->ComboBox8->text(), "0");
  EXPECT_EQ(sistem->ComboBox9->text(), "0");
  choose(sistem->ComboBox7, "1");
  // With two marks, the third combo gets 6 − 1 − 2 = 3.
  choose(sistem->ComboBox8, "2");
  EXPECT_EQ(sistem->ComboBox9->text(), "3");
  choose(sistem->ComboBox7, "5");
  // 5 + 4 is already past six, so one message appears and the third combo keeps its 3.
  choose(sistem->ComboBox8, "4");
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: la somma delle tre finestre deve essere al massimo 6"});
  EXPECT_EQ(sistem->ComboBox9->text(), "3");
}

// --- Costs ---------------------------------------------------------------------------------------

TEST_F(BuildYourOwn, AggiornaSpeseRecostsExactly) {
  // Eight numbers give 28 lines, and box 6 at three even numbers keeps 10.
  developed({2, 4, 6, 8, 10, 1, 3, 5});
  reduce(6, {{sistem->ComboBox6, "3"}});
  sistem->BitBtn3->click();
  // At the default one euro a slip: 28 initial, 10 final, 18 saved.
  EXPECT_EQ(sistem->spesai->text(), "28");
  EXPECT_EQ(sistem->spesa->text(), "10");
  EXPECT_EQ(sistem->riduzione->text(), "18");
  // The main window's notepad is kept here to show that recosting does not write to it.
  const QStringList notepad = MainForm->Memo1->lines();

  sistem->Edit15->write("1");
  sistem->Edit21->write("0,5");
  // Changed stakes turn BitBtn5, "Aggiorna Spese", on.
  EXPECT_TRUE(sistem->BitBtn5->isEnabled());
  sistem->BitBtn5->click();
  // Stakes 1 and 0,5 make a 1,5 euro slip: 28 × 1,5 = 42, 10 × 1,5 = 15, and 42 − 15 = 27 saved.
  EXPECT_EQ(sistem->spesai->text(), "42");
  EXPECT_EQ(sistem->spesa->text(), "15");
  EXPECT_EQ(sistem->riduzione->text(), "27");
  EXPECT_EQ(sistem->Edit16->text(), "1,5");
  EXPECT_EQ(sistem->Label41->text(), "Spesa per 1 Scheda: € 1,5");
  EXPECT_EQ(sistem->Label40->text(), "Spesa Totale: € 15");
  EXPECT_FALSE(sistem->BitBtn5->isEnabled());
  // speseaggiornate records that the costs are up to date.
  EXPECT_EQ(systemsState.speseaggiornate, 1);
  EXPECT_EQ(MainForm->Memo1->lines(), notepad);  // the notepad's text is the user's

  struct Refusal {
    qv::StakeTexts stakes;
    QString message;
  };
  const QString range = "Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.";
  const QString half = "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro";
  // 0,5 is under the one-euro minimum and 200 + 0,5 is over the 200 maximum; slips of 1,25 and
  // 1,04 are not multiples of 0,50.
  const Refusal refusals[] = {{{"0,5", "0", "0", "0"}, range},
                              {{"200", "0,5", "0", "0"}, range},
                              {{"1", "0,25", "0", "0"}, half},
                              {{"1", "0,04", "0", "0"}, half}};
  for (const auto& r : refusals) {
    // Writes the four stakes into Edit15, Edit21, Edit19 and Edit20, in that order.
    for (int i = 0; i < 4; ++i)
      std::array<qv::EditBox*, 4>{sistem->Edit15, sistem->Edit21, sistem->Edit19, sistem->Edit20}[i]->write(
          QString::fromStdString(r.stakes[i]));
    platform.clearRecords();
    sistem->BitBtn5->click();
    EXPECT_EQ(platform.messages, QStringList{r.message});
    // The last accepted stakes come back; the amounts stay.
    EXPECT_EQ(sistem->Edit15->text(), "1");
    EXPECT_EQ(sistem->Edit21->text(), "0,5");
    EXPECT_EQ(sistem->spesa->text(), "15");
    EXPECT_EQ(systemsState.speseaggiornate, 0);
  }

  // A point: that box becomes "0" and the boxes after it are not looked at.
  sistem->Edit15->write("0.8");
  sistem->Edit21->write("0.2");
  platform.clearRecords();
  sistem->BitBtn5->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: Non sono ammessi Punti, utilizza la Virgola"});
  // Only Edit15, the first box with a point, is reset; Edit21 still holds "0.2" because the check
  // stops at the first box.
  EXPECT_EQ(sistem->Edit15->text(), "0");
  EXPECT_EQ(sistem->Edit21->text(), "0.2");

  // Stakes of 200 euro over a new development: exact amounts.
  sistem->Edit15->write("199,5");
  // The last refusal left Edit19 and Edit20 at "0", so the slip is 199,5 + 0,5 = 200 euro: 28 ×
  // 200 = 5600 and 10 × 200 = 2000.
  sistem->Edit21->write("0,5");
  sistem->BitBtn5->click();
  EXPECT_EQ(sistem->spesai->text(), "5600");
  EXPECT_EQ(sistem->spesa->text(), "2000");
}

TEST_F(BuildYourOwn, SystemCostedAtZeroIsRecostedFromItsDevelopedLines) {
  // Blank stakes read as 0, so the development is costed at nothing.
  for (qv::EditBox* box : {sistem->Edit15, sistem->Edit21}) box->write("");
  developed({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(sistem->Edit15->text(), "0");
  EXPECT_EQ(sistem->spesai->text(), "0");
  EXPECT_EQ(sistem->Label41->text(), "Spesa per 1 Scheda: € 0");
  // With a stake of 1 the recost starts from the seven developed lines: 7 initial, 7 final,
  // nothing saved.
  sistem->Edit15->write("1");
  sistem->BitBtn5->click();
  EXPECT_EQ(sistem->spesai->text(), "7");
  EXPECT_EQ(sistem->spesa->text(), "7");
  EXPECT_EQ(sistem->riduzione->text(), "0");
}

// --- Intake and back-link ----------------------------------------------------------------------

TEST_F(BuildYourOwn, DelayWindowExportsItsFirstTenAndIsTheWayBack) {
  delays("Su Bari", "1", "50");
  sistem->close();
  platform.clearRecords();
  // The delay window's export fills the pad and shows this window, even though it was closed.
  Form2->BitBtn13->click();
  QStringList firstTen;
  for (int row = 0; row < 10; ++row) firstTen << Form2->numeri[row]->text();
  EXPECT_EQ(slotTexts(), firstTen);
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'I Ritardi dei 90 Numeri'");
  EXPECT_EQ(sistem->ris1->toolTip(), "Clicca per tornare a \"I Ritardi dei 90 Numeri\"");
  EXPECT_EQ(sistem->numeri->text(), "10");
  // The draw comes from the export, here the "50" given to the delay window.
  EXPECT_EQ(sistem->Label50->text(), "50");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(limeButtons().size(), 10u);
  EXPECT_TRUE(sistem->isVisible());
  // No message box is raised along the way.
  EXPECT_TRUE(platform.allBoxes().isEmpty());

  Form2->hide();
  // The import label leads back: the delay window shows and this one hides.
  sistem->ris1->onClick();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_FALSE(sistem->isVisible());
  Form2->hide();
  sistem->showWindow();
  // Closing through Chiudi1 also leads back to the exporter.
  sistem->Chiudi1->trigger();
  EXPECT_TRUE(Form2->isVisible());

  // After "Pulisci" the label leads nowhere.
  sistem->Pulisci1->trigger();
  // "Pulisci" forgets where the numbers came from, so the label has no tooltip and no target.
  EXPECT_EQ(sistem->ris1->toolTip(), "");
  Form2->hide();
  sistem->showWindow();
  sistem->ris1->onClick();
  EXPECT_TRUE(sistem->isVisible());
  EXPECT_FALSE(Form2->isVisible());
}

TEST_F(BuildYourOwn, NationalResultsDisableTheSlipExportsUntilTheWindowCloses) {
  Form3->mostraSortite(qv::computeOutings(archiveState.archivio, 5, {1, 20}), {1, 20}, "sulla Ruota Nazionale", "20",
                       true);
  // The draw this window takes from the national export, "4", comes from Form72's tot.
  Form72->tot->setText("4");
  Form3->BitBtn13->click();  // the frequency window showing national rows
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Le Frequenze dei 90 Numeri sulla R. Naz.'");
  // The source title is stored in quotes, the form in which the back-link table is looked up.
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Le Frequenze dei 90 Numeri sulla R. Naz.\"");
  EXPECT_EQ(sistem->ComboBox10->text(), "sulla Ruota Nazionale");
  EXPECT_EQ(sistem->Label50->text(), "4");
  // Both checker exports, BitBtn9 and BitBtn11, stay off while the numbers come from the national
  // wheel; closing the window turns them back on.
  EXPECT_FALSE(sistem->BitBtn9->isEnabled());
  EXPECT_FALSE(sistem->BitBtn11->isEnabled());
  Form3->hide();
  sistem->close();
  EXPECT_TRUE(Form3->isVisible());  // like its delay twin
  EXPECT_TRUE(sistem->BitBtn9->isEnabled());
  EXPECT_TRUE(sistem->BitBtn11->isEnabled());
}

TEST_F(BuildYourOwn, MembersOfTheIntakeAndTheirWayBack) {
  // The Memorandum's selection, through its receiver.
  for (int k = 1; k <= 8; ++k) Form49->Edit[k - 1]->write(QString::number(k * 9));
  // The Memorandum holds the eight values 9, 18, ..., 72 and its own wheel.
  Form49->ComboBox5->write("Su Roma");
  Form49->showWindow();
  Form49->BitBtn13->click();
  // Only the first seven are selected, so 72 is not exported and slot 8 stays empty.
  for (int k : {1, 2, 3, 4, 5, 6, 7}) qv::runGuarded([k] { Form49->EditClica(k); });
  Form49->BitBtn6->click();
  EXPECT_EQ(slotTexts().mid(0, 8), (QStringList{"9", "18", "27", "36", "45", "54", "63", ""}));
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'MemoranduM'");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Roma");
  // The Memorandum hides once it has exported and shows again when this window closes.
  EXPECT_FALSE(Form49->isVisible());
  sistem->close();
  EXPECT_TRUE(Form49->isVisible());

  // A member that closes itself; "Sistemi Ridotti" leads back on the label only.
  Form31->showWindow();
  // The second "1" is a repeat and "0", "" and "91" are unreadable, so only 1 and 5 land, in slots
  // 1 and 6, and the count is 2.
  sistem->esportainsistema({{"1", "1", "0", "", "91", "5"}, "Sistemi Ridotti", "Numeri Importati da 'Sistemi Ridotti'",
                            "55", "Su Napoli", false, false, Form31});
  EXPECT_EQ(slotTexts().mid(0, 6), (QStringList{"1", "", "", "", "", "5"}));
  EXPECT_EQ(sistem->numeri->text(), "2");
  EXPECT_FALSE(Form31->isVisible());
  sistem->close();
  // Closing does not lead back to "Sistemi Ridotti", but the label does.
  EXPECT_FALSE(Form31->isVisible());
  sistem->showWindow();
  sistem->ris1->onClick();
  EXPECT_TRUE(Form31->isVisible());

  // The relay to "Sistemi Ridotti" leaves the window hidden with the draw and wheel of "Pulisci".
  systemsState.esportaridotti = 1;
  // With esportaridotti set, the delay window's export goes on to "Sistemi Ridotti"; the flag is
  // cleared right after, so later exports come here.
  Form2->BitBtn13->click();
  systemsState.esportaridotti = 0;
  EXPECT_FALSE(sistem->isVisible());
  // The draw and wheel are back at their "Pulisci" values even though the source title is still
  // recorded.
  EXPECT_EQ(sistem->Label50->text(), "60");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Tutte le Ruote");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"I Ritardi dei 90 Numeri\"");
}

TEST_F(BuildYourOwn, VaiItemsShowTheirWindowsAfterTheWayBack) {
  // Each "Vai" item hides this window and shows its target.
  const std::pair<QAction*, qv::Window*> items[] = {{sistem->VaiaSistemiRidotti1, Form31},
                                                    {sistem->VaiaSistemiinSestine1, Form60}};
  for (const auto& [item, target] : items) {
    sistem->showWindow();
    item->trigger();
    EXPECT_FALSE(sistem->isVisible());
    EXPECT_TRUE(target->isVisible());
  }
  // The Memorandum menu item opens that window.
  sistem->ApriMemoranduM1->trigger();
  EXPECT_TRUE(Form49->isVisible());
  // BitBtn27 only shows a help message.
  sistem->BitBtn27->click();
  EXPECT_TRUE(platform.messages.value(0).startsWith("Clicca sui pulsanti numerati"));
}

// --- Document and print -------------------------------------------------------------------------

TEST_F(BuildYourOwn, SavedSystemOpensAgainAsItWas) {
  sistem->ComboBox10->write("Su Genova");
  developed({5, 12, 33, 48, 61, 77, 90});
  // A total of at most 300 leaves 5 of the seven lines, the count the file's second line then
  // records.
  reduce(4, {{sistem->ComboBox4, "300"}});
  sistem->BitBtn3->click();
  // The save dialog is answered with prova.tsr in the files folder.
  platform.saveFileAnswers = {inFiles("prova.tsr")};
  sistem->BitBtn6->click();
  const std::string bytes = folder.read("files/prova.tsr");
  // The file is text with CRLF line ends: a header, the confirmed count, then the slots in two
  // digits.
  EXPECT_EQ(bytes.substr(0, 40), "tuo sistema\r\n5\r\n05\r\n12\r\n33\r\n48\r\n61\r\n77\r\n");
  EXPECT_EQ(sistem->windowTitle(), "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: prova.tsr");
  EXPECT_EQ(sistem->Label46->text(), "Sistema: prova.tsr");
  // Saving turns "Salva" off until something changes.
  EXPECT_FALSE(sistem->BitBtn6->isEnabled());

  const QStringList memo1 = sistem->Memo1->lines(), log = sistem->memo3->lines(), pad = slotTexts();
  const QString initial = sistem->spesai->text(), saved = sistem->riduzione->text();
  // "Pulisci" empties everything the file must bring back.
  sistem->Pulisci1->trigger();
  platform.openFileAnswers = {inFiles("prova.tsr")};
  sistem->BitBtn8->click();
  EXPECT_EQ(slotTexts(), pad);
  EXPECT_EQ(limeButtons(), (std::set<int>{5, 12, 33, 48, 61, 77, 90}));
  EXPECT_EQ(sistem->numeri->text(), "7");
  EXPECT_EQ(sistem->Memo1->lines(), memo1);
  EXPECT_EQ(sistem->Edit14->text(), "5");
  EXPECT_EQ(sistem->memo3->lines(), log);
  EXPECT_EQ(sistem->quanterid->text(), "2");
  EXPECT_EQ(sistem->spesai->text(), initial);
  EXPECT_EQ(sistem->riduzione->text(), saved);
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Genova");
  EXPECT_EQ(sistem->Label50->text(), "60");
  // The reopened file restores its 5 lines at one euro.
  EXPECT_EQ(sistem->Label39->text(), "Spesa Totale: € 5");
  // A reopened system is already developed and costed, so "Calcola" and "Aggiorna Spese" stay off.
  EXPECT_FALSE(sistem->BitBtn1->isEnabled());
  EXPECT_FALSE(sistem->BitBtn5->isEnabled());
  EXPECT_EQ(sistem->Label46->text(), "Sistema: prova.tsr");

  // "Salva" writes to this system's file, whatever the Memorandum saved in between.
  Form49->Edit[0]->write("4");
  // The Memorandum saves its own file in between, using up the one answered save dialog.
  platform.saveFileAnswers = {inFiles("numeri.mem")};
  Form49->BitBtn3->click();
  // A new stake and a recost make the system differ from what was saved.
  sistem->Edit15->write("1,3");
  sistem->BitBtn5->click();
  sistem->BitBtn6->click();
  EXPECT_EQ(platform.saveFileAnswers.size(), 0u);
  // The system's file changed on disk, while numeri.mem still holds the Memorandum's save.
  EXPECT_NE(folder.read("files/prova.tsr"), bytes);
  EXPECT_EQ(folder.read("files/numeri.mem").substr(0, 10), "memorandum");
}

TEST_F(BuildYourOwn, DocumentsAreCheckedWholeBeforeTheyOpen) {
  // As the Windows program writes it: one-digit slots, an empty stake, no log.
  folder.write("files/win.tsr",
               "tuo sistema\r\n2\r\n7\r\n12\r\n33\r\n48\r\n61\r\n77\r\n90\r\n\r\n\r\n\r\n2\r\n0\r\n2\r\n0\r\n"
               "0,8\r\n0,2\r\n\r\n0\r\nSu Bari\r\n40\r\n07 12 33 48 61 77\r\n07 12 33 48 61 90\r\n");
  // Counts past the lines present.
  folder.write("files/short.tsr",
               "tuo sistema\r\n9\r\n7\r\n12\r\n33\r\n48\r\n61\r\n77\r\n90\r\n\r\n\r\n\r\n2\r\n0\r\n2\r\n0\r\n"
               "0,8\r\n0,2\r\n\r\n0\r\nSu Bari\r\n40\r\n07 12 33 48 61 77\r\n");
  // Two pad numbers that a refused file must leave in place.
  pick({1, 2});
  // The open dialogs are answered in order: short.tsr first, then win.tsr.
  platform.openFileAnswers = {inFiles("short.tsr"), inFiles("win.tsr")};
  sistem->BitBtn8->click();
  // The whole file is checked before anything is loaded, so the pad keeps 1 and 2.
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: il file che stai cercando di aprire non è valido"});
  EXPECT_EQ(slotTexts().mid(0, 3), (QStringList{"1", "2", ""}));
  sistem->BitBtn8->click();
  // The one-digit "7" is accepted and shown as written.
  EXPECT_EQ(slotTexts().mid(0, 8), (QStringList{"7", "12", "33", "48", "61", "77", "90", ""}));
  // The empty third stake reads as "0".
  EXPECT_EQ(sistem->Edit19->text(), "0");
  // 0,8 + 0,2 + 0 + 0 from the file make a one-euro slip.
  EXPECT_EQ(sistem->Label41->text(), "Spesa per 1 Scheda: € 1");
  EXPECT_EQ(sistem->Memo1->lines().size(), 2);
  // A file without a log opens with an empty log.
  EXPECT_TRUE(sistem->memo3->lines().isEmpty());
}

TEST_F(BuildYourOwn, PrintShowsTheSystemWithABlankAfterEveryFifthLine) {
  platform.clearRecords();
  // Printing before any development gives only a message.
  sistem->SpeedButton3->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante \"Calcola\"."});
  developed({1, 2, 3, 4, 5, 6, 7, 8});
  reduce(6, {{sistem->ComboBox6, "3"}});  // 16 lines with three even numbers
  sistem->BitBtn3->click();
  reduce(5, {{sistem->ComboBox5, "100"}});
  sistem->Stampa1->trigger();  // a pending reduction is not printed
  // A single print job holds the whole text, which is split into rows below.
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList printed = platform.printedTexts[0].split('\n');
  EXPECT_EQ(printed[0], QString(166, '-'));
  EXPECT_EQ(printed[1], QString(24, ' ') + "Crea il Tuo Sistema Ridotto ~ Quadrivento ~ by www.quadrivento.it");
  EXPECT_EQ(printed[4], "Sistema: Nuovo Sistema");
  // Pad numbers print five to a row, in two digits, three blanks apart.
  EXPECT_EQ(printed[6], "NUMERI MESSI IN GIOCO: 8");
  EXPECT_EQ(printed[8], "01   02   03   04   05");
  EXPECT_EQ(printed[9], "06   07   08      ");
  EXPECT_EQ(printed[18], "NUMERO DI SCHEDE: 16");
  // The 16 lines take 19 printed rows, because a row holding one blank follows the 5th, 10th and
  // 15th line.
  const QStringList lines = printed.mid(21, 19);
  EXPECT_EQ(lines[0], "01 02 03 04 05 06");
  EXPECT_EQ(lines[5], " ");
  EXPECT_EQ(lines[11], " ");
  EXPECT_EQ(lines[17], " ");
  EXPECT_EQ(lines[18], "03 04 05 06 07 08");
  // Three empty rows and a footer close the text.
  EXPECT_EQ(printed.mid(40, 4), (QStringList{"", "", "", "Crea il tuo Sistema Ridotto - by www.quadrivento.it"}));
}

// --- Hand-overs -----------------------------------------------------------------------------------

TEST_F(BuildYourOwn, NumbersForTheReducedAndSestineSystems) {
  // Four numbers are too few to export to the reduced systems.
  pick({4, 15, 23, 42});
  platform.clearRecords();
  sistem->EsportaNumeriinSistemiRidotti1->trigger();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: non puoi esportare meno di 5 numeri"});
  pick({90, 8});
  // Removing 15 empties slot 2; the export skips it and keeps slot order, giving 4, 23, 42, 90, 8.
  pick({15});  // a gap in slot 2
  sistem->ComboBox10->write("Su Bari");
  const std::optional<NumeriPerSistemi> reduced = sistem->numeriPerRidotti();
  ASSERT_TRUE(reduced);
  EXPECT_EQ(reduced->numeri, (QStringList{"4", "23", "42", "90", "8"}));
  // Five numbers pick reduced system 50.
  EXPECT_EQ(reduced->sistema, 50);
  // The title goes in quotes, the form back-link lookups use.
  EXPECT_EQ(reduced->titolo, "\"Crea il Tuo Sistema Ridotto\"");
  // The draw and wheel come from Label50 and ComboBox10.
  EXPECT_EQ(reduced->estrazione, "60");
  EXPECT_EQ(reduced->ruota, "Su Bari");
  EXPECT_EQ(sistem->numeriPerSestine().sistema, 1);
  platform.clearRecords();
}

TEST_F(BuildYourOwn, ReducedSystemsTakeTheNumbersAndLeadBack) {
  // A pending random fill of "Sistemi Ridotti" does not swallow the numbers.
  Form31->SpeedButton55Click();
  pick({4, 15, 23, 42, 90});
  sistem->b[14]->click();  // a gap in slot 2
  // 8 fills the hole at slot 2 and 61 takes slot 6, so six numbers go over.
  pick({8, 61});
  sistem->ComboBox10->write("Su Bari");
  platform.clearRecords();
  sistem->BitBtn10->click();
  // No message box appears, including any about the pending random fill.
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  EXPECT_EQ(systemsState.sistemasceltoridotti, 50) << "6 numeri in 6 terzine";
  QStringList reduced;
  for (auto* slot : Form31->e) reduced << slot->text();
  // "Sistemi Ridotti" receives the numbers in slot order, in two digits.
  EXPECT_EQ(reduced.mid(0, 7), (QStringList{"04", "08", "23", "42", "90", "61", ""}));
  EXPECT_EQ(Form31->Memo1->lines().size(), 6);
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(Form31->Label13->text(), "60");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(Form31->ComboBox3->text(), "Ruota");
  EXPECT_TRUE(Form31->isVisible());
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_EQ(sistem->numeri->text(), "6") << "the window keeps its numbers";
  // The import clears the pending random fill of "Sistemi Ridotti".
  EXPECT_EQ(systemsState.casualiallasceltaridotti, 0);

  // The import caption leads back here; closing does not.
  Form31->close();
  EXPECT_FALSE(sistem->isVisible());
  Form31->showWindow();
  Form31->Label5->onClick();
  // The caption Label5 of "Sistemi Ridotti" leads back here.
  EXPECT_TRUE(sistem->isVisible());
  EXPECT_FALSE(Form31->isVisible());

  // "Sistemi Ridotti" imports them too, from five numbers on.
  Form31->showWindow();
  Form31->pulisci();
  // Importing from the other side takes the same six numbers again.
  Form31->ImportaNumeridaCreailTuoSistemaRidotto1->trigger();
  EXPECT_EQ(Form31->Memo1->lines().size(), 6);
  sistem->b[89]->click();
  sistem->b[7]->click();
  // Taking 90, 8 and 61 off leaves three numbers, below the five an import needs.
  sistem->b[60]->click();
  platform.clearRecords();
  Form31->ImportaNumeridaCreailTuoSistemaRidotto1->trigger();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: numeri da importare insufficienti"});
}

TEST_F(BuildYourOwn, RelayOfAnotherWindowLeavesThisWindowEmpty) {
  // This window starts closed, with its pad empty.
  sistem->close();
  Form31->showWindow();
  Form31->sistemi[0]->click();
  // Numbers and a system are set up in "Sistemi Ridotti" first, so a refused relay can be shown to
  // leave them alone.
  for (int i = 0; i < 7; ++i) Form31->e[i]->write(QString::number(i + 1));
  Form31->SpeedButton49->click();
  const QStringList before = Form31->Memo1->lines();
  const QString caption = Form31->Label5->text();

  // Fewer than five numbers: the message, and "Sistemi Ridotti" stays as it was.
  EsportazioneSistema fewer{{"5", "5", "12", "33", "0", "48"}, "Ambologia", "Numeri Importati da 'Ambologia'", "41",
                            "Su Roma"};
  platform.clearRecords();
  // The repeated "5" and the "0" leave four usable numbers, fewer than five, so the relay fails.
  EXPECT_FALSE(sistem->staffettaridotti(fewer));
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: non puoi esportare meno di 5 numeri"});
  EXPECT_EQ(Form31->Memo1->lines(), before);
  EXPECT_EQ(Form31->Label5->text(), caption);
  // A refused relay leaves the flag clear, this window's pad empty and the window hidden.
  EXPECT_EQ(systemsState.esportaridotti, 0);
  EXPECT_EQ(sistem->numeri->text(), "0");
  EXPECT_FALSE(sistem->isVisible());

  // A wheel "Sistemi Ridotti" does not have changes nothing.
  EsportazioneSistema eight{{"5", "12", "33", "48", "61", "77", "80", "90"}, "Ambologia",
                            "Numeri Importati da 'Ambologia'", "41", "Roma"};
  platform.clearRecords();
  // "Roma" is refused where "Su Roma" below is accepted: one message, and "Sistemi Ridotti" is
  // unchanged.
  EXPECT_FALSE(sistem->staffettaridotti(eight));
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form31->Memo1->lines(), before);

  eight.ruota = "Su Roma";
  platform.clearRecords();
  // Eight numbers go over: system 2, with eleven lines.
  EXPECT_TRUE(sistem->staffettaridotti(eight));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(systemsState.sistemasceltoridotti, 2) << "8 numeri in 11 terzine";
  EXPECT_EQ(Form31->Memo1->lines().size(), 11);
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Ambologia\"");
  // The source title is stored quoted, as for this window's own imports.
  EXPECT_EQ(systemsState.provenienzaridotti, "\"Ambologia\"");
  EXPECT_EQ(Form31->Label12->text(), "41");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Roma");
  EXPECT_EQ(systemsState.esportaridotti, 0);
  // The relay leaves this window's pad empty and its source cleared, so its label leads nowhere.
  EXPECT_EQ(sistem->numeri->text(), "0");
  EXPECT_TRUE(systemsState.provenienzatuosistema.isEmpty());
  EXPECT_FALSE(sistem->isVisible());
}

TEST_F(BuildYourOwn, LinesForTheWinCheckersAreCheckedFirst) {
  struct Case {
    const char* what;
    std::function<void()> set;
    QString message;
  };
  const Case cases[] = {
      {"nothing", [] {}, "Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'."},
      {"unconfirmed", [] {
         pick({1, 2, 3, 4, 5, 6, 7});
         sistem->BitBtn1->click();
       },
       "Attenzione: devi prima confermare i numeri calcolati fin'ora cliccando il pulsante 'Conferma'."},
      {"national", [] {
         developed({1, 2, 3, 4, 5, 6, 7});
         sistem->ComboBox10->write("sulla Ruota Nazionale");
       },
       "Questa funzione non è ancora disponibile per la Ruota Nazionale"},
      {"draw", [] {
         developed({1, 2, 3, 4, 5, 6, 7});
         sistem->Label50->setText("xx");
       },
       "Attenzione: \"xx\" non è il numero di un'estrazione: il sistema non sa da quale estrazione cominciare il "
       "controllo."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty window.
    sistem->Pulisci1->trigger();
    c.set();
    platform.clearRecords();
    // Both checker exports refuse with the same message, once each, and neither checker window
    // opens.
    sistem->EsportainControlloVinciteSchede1->trigger();
    sistem->EsportainControlloVinciteSistema1->trigger();
    EXPECT_EQ(platform.messages, (QStringList{c.message, c.message}));
    EXPECT_FALSE(Form22->isVisible());
    EXPECT_FALSE(Form46->isVisible());
  }
  sistem->Pulisci1->trigger();
  developed({1, 2, 3, 4, 5, 6, 7});
  // The system 7 lines at draw 60 of 60: the checkers start from the last draw.
  const std::optional<qv::CheckerHandOver> handOver = sistem->schedePerControllo();
  ASSERT_TRUE(handOver);
  // The lines handed over are exactly the current system.
  EXPECT_EQ(handOver->lines, sistem->sistemaCorrente());
  EXPECT_EQ(handOver->lines.size(), 7u);
  // Draw 60 is the last one, so the start stays 60 rather than 61.
  EXPECT_EQ(handOver->startDraw, 60);
  EXPECT_EQ(handOver->stakes, qv::kDefaultStakes);
  EXPECT_EQ(handOver->systemName, "Sistema: Nuovo Sistema");
  sistem->Label50->setText("40");
  // Below the last draw the check starts from the next one: 40 + 1.
  EXPECT_EQ(sistem->schedePerControllo()->startDraw, 41);
}

TEST_F(BuildYourOwn, WinCheckersTakeTheConfirmedLinesFromTheNextDraw) {
  sistem->ComboBox10->write("Su Bari");
  // Edit15's "1,3" must reach the slip checker unchanged.
  sistem->Edit15->write("1,3");
  developed({5, 12, 33, 47, 61, 90, 8});
  // A reduction waiting for "Conferma" stays behind: the seven confirmed lines go.
  reduce(6, {{sistem->ComboBox6, "3"}});
  // The pending count differs from 7, so the seven lines received below must be the confirmed
  // ones.
  ASSERT_NE(sistem->Edit13->text(), "7");
  sistem->Label50->setText("40");
  platform.clearRecords();

  // BitBtn11 opens the slip checker, with one slip per confirmed line.
  sistem->BitBtn11->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_TRUE(Form22->isVisible());
  EXPECT_EQ(Form22->Edit14->text(), "7");
  EXPECT_EQ(Form22->ComboBox1->text(), "Su Bari");
  EXPECT_EQ(Form22->Edit5->text(), "1,3");
  EXPECT_EQ(Form22->Edit6->text(), "0,2");
  // The start draw is 40 + 1.
  EXPECT_EQ(Form22->panel->tot->text(), "41");
  const auto cells = [](int slip) {
    QStringList texts;
    for (auto* cell : Form22->celle[slip]) texts << cell->text();
    return texts;
  };
  EXPECT_EQ(cells(0), (QStringList{"5", "12", "33", "47", "61", "90"}));
  EXPECT_EQ(cells(6), (QStringList{"12", "33", "47", "61", "90", "8"}));
  EXPECT_EQ(cells(7), QStringList(6, ""));

  // BitBtn9 opens the system checker, which shows the first line in two digits.
  sistem->BitBtn9->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_TRUE(Form46->isVisible());
  EXPECT_EQ(Form46->windowTitle(), "Controllo Vincite Sistema: Nuovo Sistema");
  // sistemadacontrollare records that a system was handed to the checker.
  EXPECT_EQ(playState.sistemadacontrollare, 1);
  EXPECT_EQ(Form46->Edit14->text(), "7");
  EXPECT_EQ(Form46->ComboBox1->text(), "Su Bari");
  EXPECT_EQ(Form46->panel->tot->text(), "41");
  QStringList first;
  for (auto* box : Form46->n) first << box->text();
  EXPECT_EQ(first, (QStringList{"05", "12", "33", "47", "61", "90"}));

  // Computed at the last draw or the one before it: both checkers show the last draw.
  for (const char* draw : {"60", "59"}) {
    // 60 + 1 would pass the last draw and is held at 60, while 59 + 1 is 60.
    sistem->Label50->setText(draw);
    sistem->BitBtn11->click();
    sistem->BitBtn9->click();
    EXPECT_EQ(Form22->panel->tot->text(), "60") << draw;
    EXPECT_EQ(Form46->panel->tot->text(), "60") << draw;
  }
}

TEST_F(BuildYourOwn, FeedToTheSlipPrinterPrintsOneSlipALine) {
  // Left over in the slip window: numbers in boxes 7 and 8 and another wheel.
  Form69->caselle[6]->write("70");
  // These leftovers in the slip window must not reach the printed slips.
  Form69->caselle[7]->write("71");
  Form69->CheckBox[8]->setChecked(true);

  developed({1, 2, 3, 4, 5, 6, 7});
  sistem->ComboBox10->write("Su Bari");
  platform.clearRecords();
  // SpeedButton2Click sends the seven confirmed lines to the printer, one job each.
  sistem->SpeedButton2Click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  ASSERT_EQ(platform.printedJobs.size(), 7);
  // Feeding the printer marks the costs as updated.
  EXPECT_EQ(systemsState.speseaggiornate, 1);
  EXPECT_EQ(Form69->numeri->text(), "0") << "the slip window is cleared afterwards";
  EXPECT_FALSE(Form69->isVisible());

  // Every slip is the first slip's marks with its own numbers: the same count of squares,
  // and a slip of other numbers differs.
  for (qsizetype k = 1; k < platform.printedJobs.size(); ++k) {
    // Each job is a list of rectangles, so equal sizes mean equal counts of marks.
    EXPECT_EQ(platform.printedJobs[k].size(), platform.printedJobs[0].size()) << k;
    EXPECT_NE(platform.printedJobs[k], platform.printedJobs[0]) << k;
  }
  // The same line fed by hand with the window's stakes and wheel prints the same marks.
  const QList<QRect> first = platform.printedJobs[0];
  platform.clearRecords();
  Form69->SpeedButton6Click();
  ASSERT_TRUE(Form69->inviaschedina({"1", "2", "3", "4", "5", "6"}, {"0,8", "0,2", "0", "0"}, "Su Bari"));
  ASSERT_EQ(platform.printedJobs.size(), 1);
  EXPECT_EQ(platform.printedJobs[0], first);
  Form69->SpeedButton6Click();

  // Stakes that "Aggiorna Spese" refuses print nothing.
  sistem->Edit15->write("0,1");
  platform.clearRecords();
  sistem->SpeedButton2Click();
  // This is the same minimum-and-maximum message that "Aggiorna Spese" gives, and no job is
  // printed.
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, "
                                           "la massima 200,00 euro."});
  EXPECT_TRUE(platform.printedJobs.isEmpty());
}
