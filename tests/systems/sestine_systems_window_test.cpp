// "Sistemi in Sestine": the choice of a system on its page, the slot checks and the
// deferred development, "Elabora", the reset, costs and winnings, the print, the
// ".SIS" document, the imports from the Memorandum and "Crea il Tuo Sistema Ridotto",
// the export of the numbers, the back-link and the lines to the win checkers.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "archive/archive_state.h"
#include "collectors/collectors_fixture.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_dialogs.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "play/play_state.h"
#include "play/prize_calculator_window.h"
#include "play/prize_result_window.h"
#include "play/slip_checker_window.h"
#include "play/system_checker_window.h"
#include "shared/state.h"
#include "statistics/decades_window.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_document.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_trend_window.h"
#include "systems/systems_state.h"

namespace {

// Shown both when no system is chosen and when a slot the chosen system needs is still empty.
const QString kChoose =
    "Attenzione: devi prima selezionare un sistema da elaborare ed inserire i numeri nelle apposite caselle";
const QString kInvalidFile = "Attenzione: il file che stai cercando di aprire non è valido";
// Base colour a slot takes while the chosen system needs it and it is still empty.
const QColor kRed(255, 0, 0);
// Ten numbers for "10 numeri in 10 sestine".
const QStringList kTen = {"3", "11", "17", "20", "28", "33", "40", "51", "62", "88"};

// Opens the window through the main window, then clears the platform records, so each test sees
// only the messages and boxes it causes itself.
class SestineWindow : public qvtest::CollectorsTest {
 protected:
  void SetUp() override {
    CollectorsTest::SetUp();
    Form1->BitBtn63Click();  // the main window's "Sistemi in Sestine"
    platform.clearRecords();
  }
  // k is 1-based: system k is reached at index k - 1.
  static void choose(int k) { Form60->b[k - 1]->click(); }
  // from is 1-based too: numbers[0] goes to index from - 1, and the rest follow in order.
  static void type(const QStringList& numbers, int from = 1) {
    for (int i = 0; i < numbers.size(); ++i) Form60->e[from - 1 + i]->write(numbers[i]);
  }
  static QStringList slotTexts() {
    QStringList texts;
    for (auto* slot : Form60->e) texts << slot->text();
    return texts;
  }
  static QStringList lines() { return Form60->Memo1->lines(); }
  static QColor base(int slot) { return Form60->e[slot - 1]->palette().color(QPalette::Base); }
  // Colour of slots that need no input, compared against base().
  static QColor face() { return Form60->palette().color(QPalette::Button); }
  // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
  // signal is emitted by hand to run the window's handler.
  static void chooseWheel(const QString& wheel) {
    Form60->ComboBox10->setCurrentIndex(Form60->ComboBox10->findText(wheel));
    emit Form60->ComboBox10->activated(Form60->ComboBox10->currentIndex());
  }
  // A chosen system's button is recognised by its bold font together with "#ffff00" in its style
  // sheet.
  static bool marked(int k) {
    const qv::Button* b = Form60->b[k - 1];
    return b->font().bold() && b->styleSheet().contains("#ffff00");
  }
  static int page() { return Form60->PageControl1->currentIndex(); }
  // The stakes come in the order ambo, terno, quaterna, cinquina, matching how the cost and prize
  // tests below write Edit1 to Edit4.
  static QStringList stakes() {
    return {Form60->Edit1->text(), Form60->Edit2->text(), Form60->Edit3->text(), Form60->Edit4->text()};
  }
  // System 1 developed over kTen.
  void developTen() {
    choose(1);
    Form60->CheckBox1->setChecked(false);
    type(kTen);
    Form60->SpeedButton49->click();
    Form60->CheckBox1->setChecked(true);
    platform.clearRecords();
  }
};

}  // namespace

TEST_F(SestineWindow, EachButtonChoosesItsSystemWithTheActivePagesClass) {
  Form60->CheckBox1->setChecked(false);
  for (int k = 1; k <= qv::kSestine; ++k) {
    SCOPED_TRACE(k);
    const qv::CatalogueSystem& system = *qv::catalogosestine(k);
    // The button is found by its object name, so its name, caption and page must all agree with
    // the catalogue.
    qv::Button* button = qv::child<qv::Button>(Form60, QString("b%1").arg(k));
    EXPECT_EQ(button->text().toStdString(), system.caption);
    EXPECT_EQ(Form60->TabSheet[qv::sestinePageOf(k)]->isAncestorOf(button), true);
    button->click();
    EXPECT_EQ(systemsState.sistemasceltosestine, k);
    EXPECT_EQ(systemsState.righesestine, system.lines);
    EXPECT_EQ(Form60->quale->text().toStdString(), "Sistema Selezionato: " + std::string(system.caption));
    EXPECT_EQ(Form60->quale2->text(), Form60->quale->text());
    // Only the first system.numbers slots are enabled; the rest are disabled.
    for (int i = 1; i <= qv::kSestineSlots; ++i) EXPECT_EQ(Form60->e[i - 1]->isEnabled(), i <= system.numbers) << i;
    for (int j = 1; j <= qv::kSestine; ++j) EXPECT_EQ(marked(j), j == k) << j;
    // The terno page stays active: its class and stakes, whatever the system's own class.
    EXPECT_EQ(Form60->ComboBox2->text(), "Terno");
    EXPECT_EQ(stakes(), (QStringList{"0,8", "0,2", "0", "0"}));
    EXPECT_TRUE(Form60->garterno->isVisibleTo(Form60));
    // The default slip is 1,00 euro, so the total equals the line count: system 1, with 10 lines,
    // shows "10".
    EXPECT_EQ(Form60->spesatot->text(), QString::number(system.lines));
    // Aggiorna stays disabled right after a choice and is enabled once a stake is edited, as the
    // cost test shows.
    EXPECT_FALSE(Form60->BitBtn5->isEnabled());
    EXPECT_TRUE(Form60->BitBtn1->isEnabled());
  }
  // Index 76 is the last of the 77 systems.
  EXPECT_EQ(Form60->b[76]->text(), "14 numeri in 98 sestine");
  choose(1);
  EXPECT_EQ(Form60->BitBtn1->toolTip(),
            "Calcola la Vincita del Sistema 10 numeri in 10 sestine giocando su Tutte nel caso esca Terno");
  // Slot 1 is needed and empty, so it is red; slot 11 lies beyond the ten numbers and keeps the
  // face colour.
  EXPECT_EQ(base(1), kRed);
  EXPECT_EQ(base(11), face());

  // The quaterna and cinquina pages bring their own class, stakes and picture.
  const struct {
    int page, k;
    QString classWord;
    QStringList stakes;
    QLabel* picture;
  } pages[] = {{1, 45, "Quaterna", {"0,6", "0,3", "0,1", "0"}, Form60->garquaterna},
               {2, 67, "Cinquina", {"0,5", "0,2", "0,2", "0,1"}, Form60->garcinquina}};
  // Each page's defaults add up to 1,00 (0,6 + 0,3 + 0,1 and 0,5 + 0,2 + 0,2 + 0,1), hence Label32
  // shows "1".
  for (const auto& p : pages) {
    Form60->PageControl1->setCurrentIndex(p.page);
    choose(p.k);
    EXPECT_EQ(Form60->ComboBox2->text(), p.classWord);
    EXPECT_EQ(stakes(), p.stakes);
    EXPECT_TRUE(p.picture->isVisibleTo(Form60));
    EXPECT_FALSE(Form60->garterno->isVisibleTo(Form60));
    EXPECT_EQ(Form60->Label32->text(), "1");
  }
  // None of these choices may open a message or question box.
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(SestineWindow, CompleteSlotsAreDevelopedAtTheNextTick) {
  choose(1);
  // Nine of the ten numbers, so the system is still incomplete.
  type(kTen.mid(0, 9));
  EXPECT_EQ(base(10), kRed) << "the empty slot of the system";
  // No development is scheduled while a needed slot is empty.
  EXPECT_FALSE(Form60->Timer1->isActive());
  type({"88"}, 10);
  for (int i = 1; i <= 32; ++i) EXPECT_EQ(base(i), face()) << i;
  // The tenth number schedules the development: the pending flag is set and Timer1 runs, but no
  // line appears before the tick.
  EXPECT_EQ(systemsState.elaborainattesa, 1);
  ASSERT_TRUE(Form60->Timer1->isActive());
  EXPECT_TRUE(lines().isEmpty());

  // Completing the slots again while the timer runs does not start its interval over.
  const int remaining = Form60->Timer1->remainingTime();
  QTest::qWait(30);
  // Emptying slot 10 turns only that slot red.
  type({""}, 10);
  EXPECT_EQ(base(10), kRed);
  EXPECT_EQ(base(9), face());
  type({"88"}, 10);
  EXPECT_LT(Form60->Timer1->remainingTime(), remaining);

  // Calling the handler directly stands for the timer's tick.
  Form60->Timer1Timer();
  ASSERT_EQ(lines().size(), 10);
  EXPECT_EQ(lines()[1], "03 11 17 28 40 88");
  EXPECT_FALSE(Form60->Timer1->isActive());
  Form60->Timer1Timer();  // nothing pending: nothing happens
  EXPECT_EQ(lines().size(), 10);

  // A show drops a pending development and the count of the system until it is chosen again.
  type({""}, 10);
  type({"88"}, 10);
  // Closing and showing again clears the pending flag and sets titolosestine to "0", so the next
  // tick develops nothing while the timer keeps running.
  Form60->close();
  Form60->showWindow();
  EXPECT_EQ(systemsState.elaborainattesa, 0);
  EXPECT_EQ(systemsState.titolosestine, "0");
  Form60->Timer1Timer();
  EXPECT_TRUE(Form60->Timer1->isActive()) << "ticking idle";

  // A choice that finds enough numbers develops at once, from its own slots only.
  type({"1", "2"}, 11);
  choose(1);
  EXPECT_FALSE(Form60->e[10]->isEnabled());
  EXPECT_EQ(Form60->e[10]->text(), "01") << "a disabled slot keeps its text (padded by \"Elabora\")";
  EXPECT_EQ(lines().size(), 10);
  EXPECT_FALSE(lines().join(' ').contains("02")) ;
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(SestineWindow, ElaboraDevelopsOnlyTheNumbersOfTheSystem) {
  // Without a system, Elabora only shows kChoose.
  Form60->SpeedButton49->click();
  EXPECT_EQ(platform.messages, QStringList{kChoose});
  Form60->CheckBox1->setChecked(false);
  choose(1);
  // Slots 2 to 10 get kTen from "11" onwards, which leaves slot 1 empty.
  type(kTen.mid(1), 2);
  platform.clearRecords();
  Form60->SpeedButton49->click();
  EXPECT_EQ(platform.messages, QStringList{kChoose}) << "e1 empty";
  const struct {
    int slot;
    QString text, message;
  } refused[] = {
      {1, "91", "Attenzione: \"91\" non è un numero valido: i numeri del sistema vanno da 1 a 90."},
      {1, "x", "Attenzione: \"x\" non è un numero valido: i numeri del sistema vanno da 1 a 90."},
      {1, "11", "Attenzione: il numero 11 è inserito due volte: i numeri del sistema devono essere tutti diversi."},
      {10, "", kChoose},
  };
  // Each case first restores valid numbers in slots 1 and 10, then puts the faulty text in its own
  // slot, so each press meets only one fault.
  for (const auto& r : refused) {
    type({"3"});
    type({"88"}, 10);
    type({r.text}, r.slot);
    platform.clearRecords();
    Form60->SpeedButton49->click();
    // Each refusal shows exactly one message and develops nothing.
    EXPECT_EQ(platform.messages, QStringList{r.message});
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(Form60->e[1]->text(), "11") << "nothing padded";
  }
  // "7" is padded to "07" before the development, and the line carries the padded text.
  type({"7"});
  type({"88"}, 10);
  platform.clearRecords();
  Form60->SpeedButton49->click();
  EXPECT_EQ(Form60->e[0]->text(), "07");
  EXPECT_EQ(lines()[0], "07 11 17 20 28 33");
  // A fresh development counts as unsaved: Salva1 is enabled and the title names a new system.
  EXPECT_EQ(systemsState.sestinenonsalvate, 1);
  EXPECT_TRUE(Form60->Salva1->isEnabled());
  EXPECT_EQ(Form60->windowTitle(), "I Sistemi in Sestine di Quadrivento: Nuovo Sistema");
  for (auto* exported : {Form60->BitBtn9, Form60->BitBtn4, Form60->BitBtn3}) EXPECT_TRUE(exported->isEnabled());
  // Pressing again replaces the lines rather than adding ten more.
  Form60->SpeedButton49->click();
  EXPECT_EQ(lines().size(), 10) << "a second press gives the lines once";
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(SestineWindow, ResetEmptiesTheWindowAndKeepsTheSystemNumber) {
  developTen();
  // "1,3" plus the default terno stake of 0,2 makes an accepted slip of 1,50, which is the 150
  // cents still held after the reset.
  Form60->Edit1->write("1,3");
  Form60->BitBtn5->click();
  // The main window's "120" reaches Label12 and Label13 through the reset.
  Form1->Edit7->write("120");
  Form60->pulisci();
  EXPECT_TRUE(lines().isEmpty());
  EXPECT_EQ(slotTexts(), QStringList(32, ""));
  for (int j = 1; j <= qv::kSestine; ++j) EXPECT_FALSE(marked(j));
  EXPECT_EQ(Form60->quale->text(), "Sistema Selezionato: nessuno");
  EXPECT_EQ(Form60->Label5->text(), "Numeri Inseriti Manualmente");
  EXPECT_EQ(stakes(), (QStringList{"0,8", "0,2", "0", "0"}));
  EXPECT_EQ(Form60->Label32->text(), "1");
  EXPECT_EQ(Form60->spesatot->text(), "0");
  EXPECT_EQ(Form60->Label12->text(), "120");
  EXPECT_EQ(Form60->Label13->text(), "120");
  EXPECT_FALSE(Form60->Timer1->isActive()) << "no development scheduled";
  for (auto* off : {Form60->BitBtn5, Form60->BitBtn1, Form60->BitBtn3, Form60->BitBtn4, Form60->BitBtn9,
                    Form60->BitBtn10})
    EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  for (QAction* off : {Form60->EsportaSchedeinControlloVincite1, Form60->EsportaSchedeinControlloVinciteSchede1,
                       Form60->EsportaNumeriinCreailTuoSistemaRidotto1})
    EXPECT_FALSE(off->isEnabled());
  // The reset keeps the system number and the last accepted slip cost in systemsState, while the
  // fields show the defaults.
  EXPECT_EQ(systemsState.sistemasceltosestine, 1);
  EXPECT_EQ(systemsState.spesabollettasestine, 150) << "the last accepted costs stay";
  // "Elabora" after the reset develops the system chosen last.
  Form60->CheckBox1->setChecked(false);
  type(kTen);
  Form60->SpeedButton49->click();
  EXPECT_EQ(lines().size(), 10);
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(SestineWindow, RandomNumbersFillTheSlotsOfTheMarkedSystem) {
  // With nothing chosen, the fill is only armed: a hint is shown, and casualiinattesa stays 1
  // until a system is clicked.
  Form60->GeneraNumeriCasuali1->trigger();
  EXPECT_EQ(platform.messages, QStringList{"Clicca con il mouse su uno dei sistemi e i numeri verranno generati."});
  EXPECT_EQ(systemsState.casualiinattesa, 1);
  Form60->CheckBox1->setChecked(false);
  // Clicking system 3 uses the armed fill: its twelve slots get distinct numbers and the other 20
  // stay empty.
  choose(3);  // "12 numeri in 15 sestine"
  EXPECT_EQ(systemsState.casualiinattesa, 0);
  EXPECT_EQ(systemsState.quantinumerisestine, 12);
  QStringList filled = slotTexts();
  EXPECT_EQ(filled.mid(12), QStringList(20, ""));
  filled = filled.mid(0, 12);
  EXPECT_EQ(QSet<QString>(filled.begin(), filled.end()).size(), 12);
  // The first fill clears the flag, so choosing again keeps the numbers.
  choose(3);
  EXPECT_EQ(slotTexts().mid(0, 12), filled) << "a second press fills nothing";

  // A reset, or an opened document, cancels a pending fill.
  Form60->pulisci();
  platform.clearRecords();
  // SpeedButton55 pressed after a reset arms a fill, and the second reset drops it, so choosing
  // system 3 leaves all 32 slots empty.
  Form60->SpeedButton55->click();
  Form60->pulisci();
  choose(3);
  EXPECT_EQ(slotTexts(), QStringList(32, ""));
  // With system 3 marked and every slot holding "5", the button fills at once and empties each
  // slot past the twelfth.
  type(QStringList(32, "5"));
  Form60->SpeedButton55->click();
  EXPECT_EQ(slotTexts().mid(12), QStringList(20, "")) << "every slot after the system is emptied";
}

TEST_F(SestineWindow, AggiornaSpesePricesTheSystemAndPutsBackTheLastAcceptedStakes) {
  choose(1);
  EXPECT_EQ(Form60->Label32->text(), "1");
  // System 1 has 10 lines at the default slip of 1,00.
  EXPECT_EQ(Form60->spesatot->text(), "10");
  // 1 + 0,5 gives a slip of 1,50 and a total of 15 over the 10 lines; Aggiorna is then disabled
  // until the next edit.
  Form60->Edit1->write("1");
  Form60->Edit2->write("0,5");
  EXPECT_TRUE(Form60->BitBtn5->isEnabled());
  Form60->BitBtn5->click();
  EXPECT_EQ(Form60->Label32->text(), "1,5");
  EXPECT_EQ(Form60->spesatot->text(), "15");
  EXPECT_FALSE(Form60->BitBtn5->isEnabled());
  const struct {
    QString ambo, terno, message;
  } refused[] = {
      {"0,5", "0",
       "Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro."},
      {"0,8", "0,3", "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro"},
  };
  // 0,5 + 0 is under the 1,00 minimum, and 0,8 + 0,3 is 1,10, not a multiple of 0,50. Each refusal
  // puts the last accepted stakes back, keeps the total and leaves Aggiorna enabled.
  for (const auto& r : refused) {
    platform.clearRecords();
    Form60->Edit1->write(r.ambo);
    Form60->Edit2->write(r.terno);
    Form60->BitBtn5->click();
    EXPECT_EQ(platform.messages, QStringList{r.message});
    EXPECT_EQ(stakes(), (QStringList{"1", "0,5", "0", "0"}));
    EXPECT_EQ(Form60->spesatot->text(), "15");
    EXPECT_TRUE(Form60->BitBtn5->isEnabled());
  }
  platform.clearRecords();
  // -1 + 3 adds up to a valid 2,00, but one stake is negative, so one message appears and the slip
  // stays 1,5.
  Form60->Edit1->write("-1");
  Form60->Edit2->write("3");
  Form60->BitBtn5->click();
  EXPECT_EQ(platform.messages.size(), 1) << "a negative stake is refused";
  EXPECT_EQ(Form60->Label32->text(), "1,5");
  // The largest system at the largest slip.
  Form60->Edit1->write("200");
  Form60->Edit2->write("0");
  Form60->BitBtn5->click();
  choose(72);
  EXPECT_EQ(Form60->spesatot->text(), "49000");
  EXPECT_EQ(stakes(), (QStringList{"0,8", "0,2", "0", "0"})) << "then the page's defaults";
}

TEST_F(SestineWindow, CalcolaVincitaPricesOneLineOfSix) {
  // The handler is called directly, so the check inside it runs whatever the button's enabled
  // state is.
  Form60->BitBtn1Click();
  EXPECT_EQ(platform.messages, QStringList{"Prima devi selezionare un sistema"});
  EXPECT_FALSE(Form53->isVisible());
  choose(1);
  // Each refused case sets the prize class and the quaterna and cinquina stakes: a quaterna needs
  // a quaterna stake, and a cinquina needs both.
  const struct {
    QString prizeClass, quaterna, cinquina, message;
    QWidget* focus;
  } refused[] = {
      {"Quaterna", "0", "0",
       "Attenzione: devi impostare una cifra per la quaterna se vuoi calcolare le vincite in caso di sortita di "
       "quaterna",
       Form60->Edit3},
      {"Cinquina", "0", "0,5",
       "Attenzione: devi impostare una cifra per la quaterna  e una per la cinquina se vuoi calcolare le vincite in "
       "caso di sortita di cinquina",
       Form60->Edit3},
      {"Cinquina", "0,5", "0",
       "Attenzione: devi impostare una cifra per la cinquina se vuoi calcolare le vincite in caso di sortita di "
       "cinquina",
       Form60->Edit4},
  };
  for (const auto& r : refused) {
    Form60->ComboBox2->write(r.prizeClass);
    Form60->Edit3->write(r.quaterna);
    Form60->Edit4->write(r.cinquina);
    platform.clearRecords();
    Form60->BitBtn1->click();
    EXPECT_EQ(platform.messages, QStringList{r.message});
    EXPECT_FALSE(Form53->isVisible());
  }
  Form60->Edit3->write("0");
  Form60->Edit4->write("0");
  Form60->ComboBox2->write("Terno");
  platform.clearRecords();
  Form60->BitBtn1->click();
  ASSERT_TRUE(Form53->isVisible());
  // One line of six numbers is priced; the three numbers of a terno contain 3 ambi and 1 terno,
  // and no quaterna.
  EXPECT_EQ(Form23->edit2->text(), "6");
  EXPECT_EQ(Form53->totambi->text(), "3");
  EXPECT_EQ(Form53->totterni->text(), "1");
  EXPECT_EQ(Form53->totquaterne->text(), "0");
  // kCallerSestine routes the result window's later changes back to this window, as the scope
  // switch below shows.
  EXPECT_EQ(playState.chiamantevincite, qv::kCallerSestine);
  const QString allWheels = Form53->Label46->text();
  // The result window's scope prices the line here again.
  Form53->ComboBox3->setCurrentIndex(Form53->ComboBox3->findText("Ruota"));
  emit Form53->ComboBox3->activated(Form53->ComboBox3->currentIndex());
  EXPECT_EQ(Form60->ComboBox3->text(), "Ruota");
  const QString oneWheel = Form53->Label46->text();
  EXPECT_NE(oneWheel, allWheels);
  // A class refused here leaves the figures shown.
  Form53->ComboBox2->setCurrentIndex(Form53->ComboBox2->findText("Quaterna"));
  emit Form53->ComboBox2->activated(Form53->ComboBox2->currentIndex());
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form53->Label46->text(), oneWheel);
}

TEST_F(SestineWindow, PrintAndTrendOfTheDevelopedSystem) {
  // Before any development, both the print button and the trend handler refuse, each with its own
  // message, and nothing is printed or opened.
  Form60->BitBtn2->click();
  Form60->BitBtn3Click();
  EXPECT_EQ(platform.messages, (QStringList{"Attenzione: Per poter stampare devi prima sviluppare un sistema.",
                                            "Attenzione, prima devi 'Elaborare' il sistema prescelto"}));
  EXPECT_TRUE(platform.printedTexts.isEmpty());
  EXPECT_FALSE(Form32->isVisible());
  developTen();
  Form60->Stampa1->trigger();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  // Split on newlines, the print follows the report layout of the systems test shifted by one
  // line: the default quaterna stake is 0 too, so its line is left out and the numbers header
  // falls at index 12 instead of 13.
  const QStringList printed = platform.printedTexts[0].split('\n');
  EXPECT_EQ(printed[3], "Sistema: 10 numeri in 10 sestine");
  EXPECT_EQ(printed[5], "Garanzia Terno");
  EXPECT_EQ(printed[12], "Numeri messi in gioco: (10)");
  EXPECT_EQ(printed[13], "03 11 17 20 28 33 40 51 62 88");
  EXPECT_EQ(printed[18], "03 11 17 20 28 33");

  chooseWheel("Su Roma");
  // The trend window receives the developed lines and the chosen wheel, and chiamanteandamento
  // records the caller.
  Form60->BitBtn3->click();
  ASSERT_TRUE(Form32->isVisible());
  EXPECT_EQ(systemsState.chiamanteandamento, 71);
  EXPECT_EQ(Form32->Memo1->lines(), lines());
  EXPECT_EQ(Form32->ComboBox5->text(), "Su Roma");
  EXPECT_EQ(Form32->windowTitle(), "Calcola andamento Sistema Selezionato: 10 numeri in 10 sestine");
  // With this window closed, the trend window's BitBtn8 shows it again.
  Form60->close();
  Form32->BitBtn8->click();
  EXPECT_TRUE(Form60->isVisible());
}

TEST_F(SestineWindow, TheDocumentIsWrittenExactlyAndOpensAgain) {
  // apri sets the draw number that the document stores as "4000" and that Label12 and Label13 show
  // after reopening.
  Form60->apri("4000");
  Form60->CheckBox1->setChecked(false);
  choose(3);
  chooseWheel("Su Bari");
  QStringList twelve;
  for (int i = 0; i < 12; ++i) twelve << QString::number(10 + 5 * i);
  type(twelve);
  Form60->SpeedButton49->click();
  // A slip of 1 + 0,5 = 1,50 over the 15 lines gives the saved "22,5".
  Form60->Edit1->write("1");
  Form60->Edit2->write("0,5");
  Form60->BitBtn5->click();
  // The next save dialog answers with this path.
  platform.saveFileAnswers = {inFiles("dodici.sis")};
  Form60->Salva1->trigger();
  const std::vector<std::string> saved = qv::documentLines(folder.read("files/dodici.sis"));
  // 58 lines: 43 fixed ones, the last of which is the count 15, then the 15 developed lines.
  ASSERT_EQ(saved.size(), 58u);
  EXPECT_EQ(saved[0], "sistemi in sestine");
  EXPECT_EQ(saved[1], "3");
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 34, saved.begin() + 43),
            (std::vector<std::string>{"1,5", "22,5", "1", "0,5", "0", "0", "4000", "Su Bari", "15"}));
  EXPECT_EQ(saved[43], lines()[0].toStdString());
  // The file is written with CRLF line ends.
  EXPECT_NE(folder.read("files/dodici.sis").find("\r\n"), std::string::npos);
  EXPECT_EQ(Form60->windowTitle(), "Sistemi in Sestine di Quadrivento: dodici.sis");
  EXPECT_FALSE(Form60->Salva1->isEnabled());
  EXPECT_EQ(systemsState.sestinenonsalvate, 0);

  // Reopened in a cleared window on another page, with a random fill pending: the saved values come back.
  const QStringList developed = lines();
  const QStringList numbers = slotTexts();
  // The window is cleared, moved to page 2 and given a pending fill; opening must undo all three
  // from the file alone.
  Form60->CheckBox1->setChecked(true);
  Form60->pulisci();
  Form60->PageControl1->setCurrentIndex(2);
  Form60->SpeedButton55->click();
  platform.clearRecords();
  platform.openFileAnswers = {inFiles("dodici.sis")};
  Form60->Apri1->trigger();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(systemsState.sistemasceltosestine, 3);
  EXPECT_TRUE(marked(3));
  EXPECT_EQ(slotTexts(), numbers);
  EXPECT_EQ(lines(), developed);
  EXPECT_EQ(stakes(), (QStringList{"1", "0,5", "0", "0"}));
  EXPECT_EQ(Form60->Label32->text(), "1,5");
  EXPECT_EQ(Form60->spesatot->text(), "22,5");
  EXPECT_EQ(Form60->Label12->text(), "4000");
  EXPECT_EQ(Form60->Label13->text(), "4000");
  EXPECT_EQ(Form60->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(Form60->ComboBox3->text(), "Ruota");
  // System 3 belongs to the terno page, so the page and picture follow the system rather than the
  // page shown before.
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(Form60->garterno->isVisibleTo(Form60));
  EXPECT_FALSE(Form60->garcinquina->isVisibleTo(Form60));
  EXPECT_EQ(Form60->windowTitle(), "Sistemi in Sestine di Quadrivento: dodici.sis");
  EXPECT_EQ(systemsState.aperturasestine, 0);
  EXPECT_EQ(systemsState.casualiinattesa, 0);
  EXPECT_EQ(systemsState.spesabollettasestine, 150);
  // The stakes come back in cents: 1 and 0,5 become 100 and 50.
  EXPECT_EQ(systemsState.puntatesestine, (std::array<qv::Cents, 4>{100, 50, 0, 0}));

  // With lines shown the opening asks; No leaves everything.
  platform.confirmAnswers = {false};
  const auto requests = platform.fileRequests.size();
  Form60->Apri1->trigger();
  EXPECT_EQ(platform.questions, QStringList{"Attenzione: aprendo un sistema salvato perderai i dati attualmente "
                                            "visualizzati. Vuoi Continuare?"});
  EXPECT_EQ(platform.fileRequests.size(), requests);

  // Saving needs developed lines.
  Form60->pulisci();
  platform.clearRecords();
  Form60->SalvaconNome1->trigger();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: Prima di salvare devi sviluppare il sistema tramite il pulsante 'Elabora'."});
}

TEST_F(SestineWindow, ABrokenDocumentIsRefusedAndChangesNothing) {
  developTen();
  qv::SestineDocument document;
  document.system = 1;
  // Only kTen's first number has a single digit, so only it gains a zero, as Elabora pads it.
  for (int i = 0; i < 10; ++i) document.slotTexts[i] = (i < 1 ? "0" : "") + kTen[i].toStdString();
  document.slipCost = "1";
  document.totalCost = "10";
  // The default stakes make a slip of 1,00, so the total is 10 over system 1's ten lines.
  document.stakes = qv::kDefaultStakes;
  document.drawNumber = "4000";
  document.wheel = "Su Bari";
  document.lines = qv::developSystem(*qv::catalogosestine(1), document.slotTexts);
  const std::vector<std::string> good = qv::sestineDocumentLines(document);
  // Each case spoils one line: the title, the system number, a slot, the line count or one
  // developed line.
  const std::pair<size_t, const char*> broken[] = {{0, "tua schedina"}, {1, "80"}, {3, "91"}, {42, "11"}, {44, "x"}};
  const QStringList before = lines();
  // Each broken file must leave the developed lines, the wheel, the title and aperturasestine as
  // they were, with only kInvalidFile shown.
  for (const auto& [line, text] : broken) {
    SCOPED_TRACE(text);
    std::vector<std::string> lines = good;
    lines[line] = text;
    folder.write("files/rotto.sis", qv::documentBytes(lines));
    platform.clearRecords();
    platform.openFileAnswers = {inFiles("rotto.sis")};
    Form60->Apri1->trigger();
    EXPECT_EQ(platform.messages, QStringList{kInvalidFile});
    EXPECT_EQ(SestineWindow::lines(), before);
    EXPECT_EQ(systemsState.aperturasestine, 0);
    EXPECT_EQ(Form60->ComboBox10->text(), "Su Tutte le Ruote");
    EXPECT_EQ(Form60->windowTitle(), "I Sistemi in Sestine di Quadrivento: Nuovo Sistema");
  }
  // The unbroken lines open, and the changed wheel shows it.
  folder.write("files/buono.sis", qv::documentBytes(good));
  platform.openFileAnswers = {inFiles("buono.sis")};
  Form60->Apri1->trigger();
  EXPECT_EQ(Form60->ComboBox10->text(), "Su Bari");
}

TEST_F(SestineWindow, TheMemorandumExportChoosesBySelectedCountAndClass) {
  const struct {
    int count, row, system;
  } cases[] = {{8, 2, 67}, {9, 1, 45}, {14, 2, 77}, {16, 1, 57}, {21, 1, 66}, {25, 0, 16}, {30, 0, 42}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Form49->SpeedButton22->click();
    // The numbers are 3, 6, 9 and so on up to count times 3, which is at most 90 when count is 30.
    for (int k = 1; k <= c.count; ++k) Form49->Edit[k - 1]->write(QString::number(k * 3));
    Form49->ComboBox5->write("Su Napoli");
    Form49->showWindow();
    Form49->BitBtn13->click();
    Form49->BitBtn1->click();
    // When Form52 opens modally, the case's row is ticked and the dialog confirmed.
    platform.onModal = [&](QWidget* dialog) {
      if (dialog == Form52) {
        Form52->CheckBox[c.row]->write(true);
        Form52->BitBtn1->click();
      }
    };
    Form49->BitBtn4->click();
    const qv::CatalogueSystem& system = *qv::catalogosestine(c.system);
    EXPECT_EQ(systemsState.sistemasceltosestine, c.system);
    EXPECT_TRUE(Form60->isVisible());
    EXPECT_FALSE(Form49->isVisible());
    EXPECT_EQ(page(), c.row);
    const QLabel* pictures[] = {Form60->garterno, Form60->garquaterna, Form60->garcinquina};
    // Only the picture of the ticked row's page is visible.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(pictures[p]->isVisibleTo(Form60), p == c.row) << p;
    EXPECT_EQ(lines().size(), system.lines) << "developed";
    // The last number arrives padded: count 8 gives "24".
    EXPECT_EQ(slotTexts()[c.count - 1], QString("%1").arg(c.count * 3, 2, 10, QChar('0')));
    EXPECT_EQ(Form60->Label5->text(), "Numeri Importati da: \"MemoranduM\"");
    // Label13 takes the main window's tot text.
    EXPECT_EQ(Form60->Label13->text(), Form1->tot->text());
    EXPECT_EQ(Form60->ComboBox10->text(), "Su Napoli");
    EXPECT_EQ(Form60->ComboBox3->text(), "Ruota");
  }
  // The window's own import: the question over a development, then the Memorandum's dialog.
  platform.onModal = [](QWidget* dialog) {
    if (dialog == Form52) Form52->BitBtn1->click();
  };
  // A development is shown, so a question comes first; No stops the import, and system 42 from the
  // last case stays.
  platform.confirmAnswers = {false};
  platform.clearRecords();
  Form60->ImportaNumeridaMemoranduM1->trigger();
  EXPECT_EQ(platform.questions.size(), 1);
  EXPECT_EQ(systemsState.sistemasceltosestine, 42);
  // After the reset no question is asked; confirming the dialog untouched brings system 42 again
  // with its 40 lines, and mostrasuggerimento keeps its value.
  Form60->pulisci();
  sharedFlags.mostrasuggerimento = 1;
  Form60->ImportaNumeridaMemoranduM1->trigger();
  EXPECT_EQ(systemsState.sistemasceltosestine, 42);
  EXPECT_EQ(lines().size(), 40);
  EXPECT_EQ(sharedFlags.mostrasuggerimento, 1);
  // Seven numbers are below the eight the import requires.
  Form49->SpeedButton22->click();
  for (int k = 1; k <= 7; ++k) Form49->Edit[k - 1]->write(QString::number(k));
  Form60->pulisci();
  platform.clearRecords();
  Form60->ImportaNumeridaMemoranduM1->trigger();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: Memorandum contiene meno di 8 numeri, impossibile importare"});
}

TEST_F(SestineWindow, CreaIlTuoSistemaRidottoSendsItsNumbersAndTakesThemBack) {
  // Nothing is selected in sistem yet, so the import stops with a message.
  Form60->ImportaNumeridaCreailTuoSistemaRidotto1->trigger();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: non ci sono numeri da importare"});
  for (int n : {5, 17, 23, 38, 44, 59, 71}) sistem->b[n - 1]->click();
  sistem->ComboBox10->write("Su Roma");
  sistem->Label50->setText("3900");
  sistem->showWindow();
  platform.clearRecords();
  Form60->ImportaNumeridaCreailTuoSistemaRidotto1->trigger();
  EXPECT_TRUE(Form60->isVisible());
  EXPECT_FALSE(sistem->isVisible());
  // The seven numbers arrive unpadded and system 1 is chosen; slots 8 to 10 stay empty, and
  // nothing is developed.
  EXPECT_EQ(systemsState.sistemasceltosestine, 1);
  EXPECT_EQ(slotTexts().mid(0, 8), (QStringList{"5", "17", "23", "38", "44", "59", "71", ""}));
  EXPECT_EQ(base(8), kRed) << "the slots still to fill";
  EXPECT_TRUE(lines().isEmpty()) << "not developed";
  EXPECT_EQ(Form60->Label5->text(), "Numeri Importati da: \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(Form60->Label12->text(), "3900");
  EXPECT_EQ(Form60->ComboBox10->text(), "Su Roma");
  EXPECT_EQ(Form60->ComboBox3->text(), "Ruota");
  EXPECT_TRUE(platform.allBoxes().isEmpty());

  // The back-link leads to it; with ten numbers its export arrives developed.
  Form60->Label5->onClick();
  EXPECT_TRUE(sistem->isVisible());
  EXPECT_FALSE(Form60->isVisible());
  // Three more numbers make ten; BitBtn63 sends them here, and they arrive already developed.
  for (int n : {80, 90, 2}) sistem->b[n - 1]->click();
  sistem->BitBtn63->click();
  EXPECT_EQ(lines().size(), 10);
  EXPECT_TRUE(Form60->BitBtn10->isEnabled()) << "ten numbers go back";

  // The numbers back to "Crea il Tuo Sistema Ridotto": the ten slots are checked before anything changes.
  type({"05"}, 2);
  platform.clearRecords();
  Form60->BitBtn10->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: il numero 05 è inserito due volte: i numeri del sistema devono essere tutti "
                        "diversi."});
  // The refusal comes before sistem is touched, so its count stays 10.
  EXPECT_EQ(systemsState.quantinumeri, 10) << "the target is untouched";
  type({"17"}, 2);
  type({"ab"}, 3);
  platform.clearRecords();
  // The menu action runs the same check as BitBtn10.
  Form60->EsportaNumeriinCreailTuoSistemaRidotto1->trigger();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: \"ab\" non è un numero valido: i numeri del sistema vanno da 1 a 90."});
  type({"23"}, 3);
  chooseWheel("Su Bari");
  // The chosen wheel goes across, while Label50 keeps the draw number set there earlier.
  Form60->BitBtn10->click();
  EXPECT_TRUE(sistem->isVisible());
  EXPECT_FALSE(Form60->isVisible());
  EXPECT_EQ(systemsState.quantinumeri, 10);
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Sistemi in Sestine'");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(sistem->Label50->text(), "3900");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Sistemi in Sestine\"");
  // ris1Click in sistem leads back here.
  sistem->ris1Click();
  EXPECT_TRUE(Form60->isVisible());

  // Too few numbers to send.
  Form60->pulisci();
  choose(1);
  // Six numbers are below the seven the export needs, so BitBtn10 is disabled; calling its handler
  // directly still shows the message.
  type({"1", "2", "3", "4", "5", "6"});
  EXPECT_FALSE(Form60->BitBtn10->isEnabled());
  platform.clearRecords();
  Form60->BitBtn10Click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: devi esportare almeno 7 numeri, i numeri presenti sono insufficienti."});
}

TEST_F(SestineWindow, TheLinesGoToTheWinCheckersWithAllFourStakes) {
  using Handler = void (TForm60::*)();
  // All four export paths are held as member pointers, so each is tried with the same expectation.
  const Handler exports[] = {&TForm60::BitBtn4Click, &TForm60::BitBtn9Click,
                             &TForm60::EsportaSchedeinControlloVinciteSchede1Click,
                             &TForm60::EsportaSchedeinControlloVincite1Click};
  // Runs each handler with cleared records and expects exactly the one message.
  const auto run = [&](const QString& expected) {
    for (Handler h : exports) {
      platform.clearRecords();
      (Form60->*h)();
      EXPECT_EQ(platform.messages, QStringList{expected});
    }
  };
  run("Attenzione: devi prima elaborare le schede tramite il pulsante 'Elabora'.");
  // Nothing is developed, yet the national-wheel message appears, so the wheel is checked before
  // the lines.
  chooseWheel("sulla Ruota Nazionale");
  run("Questa funzione non è ancora disponibile per la Ruota Nazionale");
  chooseWheel("Su Tutte le Ruote");
  // 21 lines: the slip checker pages through them.
  Form60->CheckBox1->setChecked(false);
  // System 4 with 6, 12 and so on up to 78: thirteen numbers in 21 lines.
  choose(4);
  QStringList thirteen;
  for (int n = 1; n <= 13; ++n) thirteen << QString::number(n * 6);
  type(thirteen);
  Form60->SpeedButton49->click();
  Form60->apri("3850");
  // The quaterna and cinquina stakes are typed without Aggiorna, and the exports take the four
  // fields as they stand.
  Form60->Edit3->write("0,5");
  Form60->Edit4->write("0,5");
  platform.clearRecords();

  Form60->BitBtn4->click();
  ASSERT_TRUE(Form22->isVisible());
  EXPECT_EQ(Form22->Edit14->text(), "21");
  ASSERT_TRUE(lines()[0].startsWith("06 "));
  // The checker's cell holds 6 without the leading zero the line has.
  EXPECT_EQ(Form22->celle[0][0]->text(), "6");
  EXPECT_EQ(Form22->Edit5->text(), "0,8");
  EXPECT_EQ(Form22->Edit6->text(), "0,2");
  EXPECT_EQ(Form22->Edit8->text(), "0,5");
  EXPECT_EQ(Form22->Edit9->text(), "0,5");
  // More than twenty lines enable BitBtn13 in the slip checker.
  EXPECT_TRUE(Form22->BitBtn13->isEnabled()) << "more than twenty lines";
  // 3851 is one more than the 3850 given to apri.
  EXPECT_EQ(Form22->panel->tot->text(), "3851");

  Form60->BitBtn9->click();
  ASSERT_TRUE(Form46->isVisible());
  // The system checker receives system number 4.
  EXPECT_EQ(playState.sistemadacontrollare, 4);
  EXPECT_EQ(Form46->Edit14->text(), "21");
  EXPECT_EQ(Form46->Edit4->text(), "0,5");
  EXPECT_EQ(Form46->Edit5->text(), "0,5");
  EXPECT_EQ(Form46->windowTitle(), "Controllo Vincite Sistema Selezionato: 13 numeri in 21 sestine");
  EXPECT_EQ(Form46->panel->tot->text(), "3851");
  EXPECT_TRUE(platform.messages.isEmpty());
  EXPECT_EQ(lines().size(), 21) << "the exports change nothing here";
}

TEST_F(SestineWindow, BackLinkVaiMenuHelpAndTheOpener) {
  // Nothing has been imported since the start, so the back-link keeps this window.
  Form60->Label5->onClick();  // nothing imported since the start
  EXPECT_TRUE(Form60->isVisible());
  // With a provenance set, clicking Label13 opens Form5 and hides this window.
  systemsState.provenienzasestine = "\"Analisi Decine\"";
  Form60->Label13->onClick();
  EXPECT_TRUE(Form5->isVisible());
  EXPECT_FALSE(Form60->isVisible());
  // Each menu item opens its target and hides this window.
  const std::pair<QAction*, QWidget*> items[] = {{Form60->VaiaCreailTuoSistemaRidotto1, sistem},
                                                 {Form60->VaiaSistemiinSestine1, Form31},
                                                 {Form60->Cruciverba1, Form55}};
  for (const auto& [item, target] : items) {
    Form60->showWindow();
    item->trigger();
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(Form60->isVisible());
  }
  Form60->showWindow();
  // The Memorandum opens beside this window, which stays visible.
  Form60->VaiaMemoranduM1->trigger();
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(Form60->isVisible());
  // BitBtn28 shows one hint message.
  Form60->BitBtn28->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Clicca con il mouse sul sistema che vuoi utilizzare"));
  developTen();
  Form60->close();
  // Reopening from the main window carries the new "120" into Label13 and keeps the developed
  // lines.
  Form1->Edit7->write("120");
  Form1->BitBtn63Click();
  EXPECT_EQ(Form60->Label13->text(), "120");
  EXPECT_EQ(lines().size(), 10) << "the opener changes nothing else";
}
