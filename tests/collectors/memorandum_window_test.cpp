// The Memorandum window: intake, removal, random fill, duplicates, selection, the
// exports of the selection and its document through the notepad.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <set>

#include "collectors/collectors_fixture.h"
#include "collectors/collectors_state.h"
#include "collectors/documents.h"
#include "collectors/memorandum_dialogs.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "shared/state.h"

namespace {

// The message each intake into the Memorandum is expected to leave when it takes every number.
const char* kSuccess =
    "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.";
// The message expected when an opened file's first line is not the Memorandum's word.
const char* kInvalid = "Attenzione: il file che stai cercando di aprire non è valido";
// Red marks a slot that can be clicked in the selection mode, and maroon marks a selected one.
const QColor kRed(255, 0, 0), kMaroon(128, 0, 0);

// The tests drive the Memorandum window Form49 and read its slots, wheel list and labels. platform
// records messages, questions, file dialogs and modal shows, and hands out the answers queued in
// it.
class Memorandum : public qvtest::CollectorsTest {
 protected:
  // Slots are numbered 1 to 32 here and 0 to 31 in Form49->Edit.
  qv::EditBox* slot(int k) const { return Form49->Edit[k - 1]; }
  QString text(int k) const { return slot(k)->text(); }
  QString hint(int k) const { return slot(k)->toolTip(); }
  QColor background(int k) const { return slot(k)->palette().color(QPalette::Base); }
  // Writes each slot's own number, so fill(1, 3) puts "1", "2" and "3" in slots 1 to 3.
  void fill(int from, int to) {
    for (int k = from; k <= to; ++k) slot(k)->write(QString::number(k));
  }
  // The entries of the wheel list, ComboBox5, in order.
  QStringList items() const {
    QStringList out;
    for (int i = 0; i < Form49->ComboBox5->count(); ++i) out << Form49->ComboBox5->itemText(i);
    return out;
  }
  // Sends a mouse click, so the slot's own click handling runs.
  void click(int k) { QTest::mouseClick(slot(k), Qt::LeftButton); }
  // Enters the selection mode and selects the given slots in order.
  void select(std::initializer_list<int> ks) {
    // BitBtn13 toggles the mode, so it is pressed only when the mode is off. A second call to
    // select therefore adds to the current selection.
    if (!Form49->modoSelezione()) Form49->BitBtn13->click();
    for (int k : ks) click(k);
  }
  // Ten texts, of which "0" and "" are skipped by the intake, leaving eight numbers.
  static QStringList ten() {
    return {"5", "12", "0", "33", "", "47", "58", "61", "74", "90"};
  }
};

}  // namespace

TEST_F(Memorandum, IntakeIntoAnEmptyMemorandum) {
  // The arguments are the numbers, the source named in each hint after "Numero Importato da ", and
  // the wheel.
  esportainmemorandum(ten(), "I Ritardi dei 90 Numeri Su Bari", "Su Bari");
  const QStringList expected = {"5", "12", "33", "47", "58", "61", "74", "90"};  // 0 and empty skipped
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(text(k), expected[k - 1]);
    EXPECT_EQ(hint(k), "Numero Importato da I Ritardi dei 90 Numeri Su Bari");
  }
  EXPECT_EQ(text(9), "");
  EXPECT_EQ(platform.messages, QStringList{kSuccess});
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Bari");
  // The list starts with "Su Tutte le Ruote" and gains the export's wheel.
  EXPECT_EQ(items(), (QStringList{"Su Tutte le Ruote", "Su Bari"}));
  // An intake into an empty Memorandum leaves the window hidden but marks the document changed:
  // Image2 is shown, save is enabled and memononsalvato is 1.
  EXPECT_FALSE(Form49->isVisible());
  EXPECT_TRUE(Form49->Image2->isVisibleTo(Form49));
  EXPECT_TRUE(Form49->BitBtn3->isEnabled());
  EXPECT_EQ(collectorsState.memononsalvato, 1);

  // A slot freed in the middle is filled first; the same wheel is not added twice.
  Form49->elimina[2]->click();
  EXPECT_EQ(hint(3), "");
  // The freed slot 3 is filled before slot 9, the first free slot after the old numbers.
  esportainmemorandum({"7", "8"}, "Cabala dei Sogni", "Su Bari");
  EXPECT_EQ(text(3), "7");
  EXPECT_EQ(text(9), "8");
  EXPECT_EQ(hint(9), "Numero Importato da Cabala dei Sogni");
  EXPECT_EQ(items(), (QStringList{"Su Tutte le Ruote", "Su Bari"}));
}

TEST_F(Memorandum, IntakeIntoAPartlyFullMemorandumStopsWhenFull) {
  fill(1, 30);
  // With slots 1 to 30 filled, only the first two of the eight numbers fit.
  esportainmemorandum(ten(), "Le Frequenze dei 90 Numeri Su Roma", "Su Roma");
  EXPECT_EQ(text(31), "5");
  EXPECT_EQ(text(32), "12");
  EXPECT_EQ(hint(32), "Numero Importato da Le Frequenze dei 90 Numeri Su Roma");
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: spazio in Memorandum insufficiente"});
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");
  EXPECT_TRUE(items().contains("Su Roma"));
  // A partial intake shows the window, but not modally.
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(platform.modalWindows.isEmpty());
}

TEST_F(Memorandum, AFullMemorandumTakesNothingAndShowsItselfModally) {
  fill(1, 32);
  // A value that must survive the refused intake unchanged.
  collectorsState.provenienzamemo = "prima";
  esportainmemorandum(ten(), "I Ritardi dei 90 Numeri Su Bari", "Su Bari");
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri"});
  // A full Memorandum takes none of the numbers and shows itself modally. It leaves the source,
  // the wheel and the list untouched.
  EXPECT_EQ(platform.modalWindows, QList<QWidget*>{Form49});
  EXPECT_EQ(collectorsState.provenienzamemo, "prima");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Tutte le Ruote");
  EXPECT_EQ(items(), QStringList{"Su Tutte le Ruote"});
  EXPECT_EQ(text(32), "32");
  // After one number is deleted the next export is accepted and fills the freed slot.
  Form49->elimina[6]->click();
  esportainmemorandum({"88"}, "Piramidazioni", "Su Tutte le Ruote");
  EXPECT_EQ(text(7), "88");
}

TEST_F(Memorandum, OnlySlotsOneToTwentyTwoMarkTheDocumentChanged) {
  collectorsState.memononsalvato = 0;
  // A slot from 25 on does not mark the document changed. It still gets a hint with an empty
  // source, and Image2 is shown.
  slot(25)->write("9");
  EXPECT_EQ(collectorsState.memononsalvato, 0);
  EXPECT_FALSE(Form49->BitBtn3->isEnabled());
  EXPECT_FALSE(Form49->Salva1->isEnabled());
  EXPECT_EQ(hint(25), "Numero Importato da ");
  EXPECT_TRUE(Form49->Image2->isVisibleTo(Form49));
  slot(22)->write("8");
  EXPECT_EQ(collectorsState.memononsalvato, 1);
  EXPECT_TRUE(Form49->BitBtn3->isEnabled());
  EXPECT_TRUE(Form49->Salva1->isEnabled());
  // Emptying slot 22 again keeps save enabled, because slot 25 still holds a number.
  slot(22)->write("");
  EXPECT_TRUE(Form49->BitBtn3->isEnabled()) << "slot 25 is still filled";

  // "Salva con Nome" saves all 32 slots.
  platform.saveFileAnswers = {inFiles("alti.mem")};
  Form49->SalvaConNome1->trigger();
  EXPECT_EQ(qv::documentLines(folder.read("files/alti.mem"))[25], "9");
}

TEST_F(Memorandum, ClearAllAsksAndResetsTheMemorandum) {
  esportainmemorandum({"1", "2"}, "Ambologia", "Su Napoli");
  // The first question is answered No, so SpeedButton22 clears nothing.
  platform.confirmAnswers = {false};
  Form49->SpeedButton22->click();
  EXPECT_EQ(platform.questions,
            QStringList{"Attenzione: stai per eliminare tutti i numeri presenti in Memorandum. Vuoi Continuare?"});
  EXPECT_EQ(text(1), "1");

  select({1});
  // Clearing from the menu while in the selection mode also leaves the mode. It resets the count,
  // the titles and the wheel, and empties the wheel list.
  Form49->Pulisci1->trigger();
  for (int k = 1; k <= 32; ++k) {
    EXPECT_EQ(text(k), "");
    EXPECT_EQ(hint(k), "");
  }
  EXPECT_TRUE(items().isEmpty());
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Tutte le Ruote");
  EXPECT_FALSE(Form49->modoSelezione());
  EXPECT_EQ(collectorsState.quantiselezionati, 0);
  EXPECT_EQ(Form49->Label46->text(), "Numeri Selezionati: 0");
  EXPECT_EQ(Form49->windowTitle(), "Memorandum - Quadrivento: Nuovo MemoranduM");
  EXPECT_EQ(Form49->Label6->text(), "Nuovo MemoranduM");
  EXPECT_FALSE(Form49->BitBtn3->isEnabled());
  EXPECT_FALSE(Form49->Image2->isVisibleTo(Form49));
  EXPECT_EQ(collectorsState.memononsalvato, 1);

  // The list is empty now, so even "Su Tutte le Ruote" is added by the next export.
  esportainmemorandum({"3"}, "Ambologia", "Su Tutte le Ruote");
  EXPECT_EQ(items(), QStringList{"Su Tutte le Ruote"});
}

// The first question, from SpeedButton23, is answered No; the second, from the menu, is answered
// Yes.
TEST_F(Memorandum, RandomNumbersReplaceTheSlotsWithDistinctOnes) {
  fill(1, 3);
  platform.confirmAnswers = {false, true};
  Form49->SpeedButton23->click();
  EXPECT_EQ(text(1), "1");
  Form49->GeneraNumeriRandom1->trigger();
  EXPECT_EQ(platform.questions.size(), 2);
  std::set<int> numbers;
  for (int k = 1; k <= 32; ++k) {
    const int n = text(k).toInt();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 90);
    numbers.insert(n);
    // Every slot is replaced, including those that held numbers before.
    EXPECT_EQ(hint(k), "Numero Importato da Genera Numeri Casuali");
  }
  EXPECT_EQ(numbers.size(), 32u);
  // The random fill keeps the title of a new document.
  EXPECT_EQ(Form49->windowTitle(), "Memorandum - Quadrivento: Nuovo MemoranduM");
}

TEST_F(Memorandum, DuplicatesAreRemovedAndCounted) {
  struct Case {
    QStringList texts;
    QStringList after;
    QString message;
  };
  // Two later copies give the plural message and one gives the singular. "07" does not repeat "7".
  const Case cases[] = {
      {{"12", "", "12", "40", "12"}, {"12", "", "", "40", ""}, "Sono stati eliminati 2 numeri doppi."},
      {{"5", "6", "5"}, {"5", "6", ""}, "E' stato eliminato 1 numero doppio."},
      {{"7", "07", "8"}, {"7", "07", "8"}, "Non sono stati trovati numeri doppi!"},
  };
  for (const auto& c : cases) {
    platform.clearRecords();
    // All 32 slots are written in each case, so the previous case leaves nothing behind.
    for (int k = 1; k <= 32; ++k) slot(k)->write(k <= c.texts.size() ? c.texts[k - 1] : QString());
    Form49->SpeedButton35->click();
    for (int k = 1; k <= c.after.size(); ++k) EXPECT_EQ(text(k), c.after[k - 1]) << c.message.toStdString() << k;
    EXPECT_EQ(platform.messages, QStringList{c.message});
  }
  for (int k = 1; k <= 32; ++k) slot(k)->write({});
  platform.clearRecords();
  Form49->SpeedButton35->click();
  EXPECT_TRUE(platform.messages.isEmpty()) << "an empty Memorandum says nothing";
}

TEST_F(Memorandum, ADuplicateThatIsSelectedLeavesTheSelection) {
  // Slot 3 holds a later copy of "30", and it is the copy that is selected.
  slot(1)->write("12");
  slot(2)->write("30");
  slot(3)->write("30");
  // Selecting slots 1 and 3 puts 12 and the second 30 in the selection.
  select({1, 3});
  ASSERT_EQ(collectorsState.quantiselezionati, 2);
  ASSERT_EQ(background(3), kMaroon);
  // The duplicate removal reads this value for the hint of each slot it empties.
  collectorsState.provenienzamemo = "Numeri Spia";
  Form49->SpeedButton35->click();
  EXPECT_EQ(text(3), "");
  EXPECT_EQ(hint(3), "Numero Importato da Numeri Spia") << "the hint of any emptied slot";
  // Emptying slot 3 takes its 30 out of the selection, even though slot 2 still holds 30.
  EXPECT_EQ(collectorsState.quantiselezionati, 1);
  EXPECT_EQ(qv::selectionInOrder(collectorsState.numeriselezionati), std::vector<int>{12});
  EXPECT_EQ(Form49->Label46->text(), "Numeri Selezionati: 1");
  EXPECT_NE(background(3), kMaroon);
}

TEST_F(Memorandum, SelectionModeSlotsCountsAndButtons) {
  slot(1)->write("10");
  slot(2)->write("20");
  slot(3)->write("30");
  slot(5)->write("07");
  slot(6)->write("07");
  click(1);  // the mode is off: nothing happens
  EXPECT_EQ(collectorsState.quantiselezionati, 0);

  // With mostrasuggerimento set, entering the mode shows Form48 modally. onModal reads its text
  // while it is shown.
  sharedFlags.mostrasuggerimento = 1;
  QString hintText;
  platform.onModal = [&](QWidget*) { hintText = Form48->RichEdit1->toPlainText(); };
  Form49->BitBtn13->click();
  EXPECT_EQ(platform.modalWindows, QList<QWidget*>{Form48});
  EXPECT_TRUE(hintText.startsWith("Clicca sui numeri in rosso per selezionare da 4 a 32 numeri")) << hintText.toStdString();
  EXPECT_TRUE(Form49->BitBtn1->isEnabled());
  // Empty slots are red in the mode too; clicking one only shows a message.
  EXPECT_EQ(background(4), kRed);
  click(4);
  EXPECT_EQ(platform.messages, QStringList{"Nessun numero da selezionare"});
  click(1);
  click(2);
  click(3);
  // A second click on slot 2 deselects 20, frees entry 2 and turns the slot red again.
  click(2);
  EXPECT_EQ(background(2), kRed);
  EXPECT_EQ(background(1), kMaroon);
  // 40 takes the entry freed by 20, so the order reads 10, 40, 30.
  slot(4)->write("40");
  EXPECT_EQ(background(4), kRed) << "a slot filled in the mode stays selectable";
  click(4);
  EXPECT_EQ(qv::selectionInOrder(collectorsState.numeriselezionati), (std::vector<int>{10, 40, 30}));
  EXPECT_EQ(collectorsState.numeriselezionati[1], 40);
  EXPECT_EQ(Form49->Label7->text(), "Numeri Selezionati: 3");
  // Three numbers are too few for the crossword, which needs four.
  EXPECT_FALSE(Form49->BitBtn2->isEnabled());

  platform.clearRecords();
  // Select all adds 20 and the first 07 to the three numbers already chosen, giving 5. It refuses
  // the second 07 with a message.
  Form49->BitBtn1->click();  // select all: slot 6 repeats 07
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: il numero 07 è già presente nella selezione"});
  EXPECT_EQ(collectorsState.quantiselezionati, 5);
  EXPECT_EQ(Form49->BitBtn1->text(), "Deseleziona Tutti i Numeri");
  EXPECT_TRUE(Form49->BitBtn2->isEnabled());
  // At 5 numbers the crossword and reduced exports are enabled; "build your own" needs 7 and the
  // sestine needs 8.
  EXPECT_TRUE(Form49->BitBtn7->isEnabled());
  EXPECT_FALSE(Form49->BitBtn6->isEnabled());
  EXPECT_FALSE(Form49->BitBtn4->isEnabled());

  // "Elimina" of a selected slot takes its number out of the selection.
  Form49->elimina[1]->click();
  EXPECT_EQ(collectorsState.quantiselezionati, 4);
  EXPECT_EQ(qv::selectionInOrder(collectorsState.numeriselezionati), (std::vector<int>{10, 40, 30, 7}));
  EXPECT_FALSE(Form49->BitBtn7->isEnabled());

  // Leaving the mode clears every entry and the count, and restores the buttons and colours.
  Form49->BitBtn13->click();  // leave
  EXPECT_EQ(collectorsState.quantiselezionati, 0);
  EXPECT_EQ(collectorsState.numeriselezionati, (std::array<int, 32>{}));
  EXPECT_EQ(Form49->Label46->text(), "Numeri Selezionati: 0");
  EXPECT_FALSE(Form49->BitBtn1->isEnabled());
  EXPECT_EQ(Form49->BitBtn1->text(), "Seleziona Tutti i Numeri");
  EXPECT_FALSE(Form49->BitBtn2->isEnabled());
  EXPECT_NE(background(1), kMaroon);
}

TEST_F(Memorandum, TheSelectedCountIsOneTextWithItsShadow) {
  fill(1, 32);
  Form49->showWindow();
  select({});
  // Selecting all 32 filled slots gives the widest count text.
  Form49->BitBtn1->click();
  const qv::Label* blue = Form49->Label46;
  const qv::Label* white = Form49->Label7;
  EXPECT_EQ(blue->text(), "Numeri Selezionati: 32");
  EXPECT_EQ(white->text(), blue->text());
  // Label7 is the white copy drawn over the blue Label46, with the same text and font.
  EXPECT_EQ(white->geometry(), blue->geometry().translated(1, 1)) << "one pixel right and one lower";
  EXPECT_EQ(white->parentWidget(), blue->parentWidget());
  EXPECT_GT(white->parentWidget()->children().indexOf(white), white->parentWidget()->children().indexOf(blue))
      << "the white copy lies over the blue one";
  EXPECT_EQ(blue->palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(white->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(white->font(), blue->font());
  EXPECT_TRUE(blue->font().bold());
  EXPECT_LE(QFontMetrics(blue->font()).horizontalAdvance(blue->text()), blue->width()) << "the count is whole";
  EXPECT_TRUE(blue->parentWidget()->isVisible());
}

TEST_F(Memorandum, ShowingOrClosingLeavesTheSelectionModeCleanly) {
  fill(1, 9);
  Form49->showWindow();
  select({1, 2, 3, 4, 5});
  // Closing the window during the mode leaves the mode and unchecks BitBtn13.
  Form49->close();
  EXPECT_FALSE(Form49->modoSelezione());
  EXPECT_FALSE(Form49->BitBtn13->isChecked());
  EXPECT_EQ(collectorsState.quantiselezionati, 0);

  // An import drives the selection of a hidden Memorandum; showing it then starts clean.
  Form49->containseriti();
  EXPECT_EQ(collectorsState.numerisufficienti, 1);
  // The handlers are called directly, because the window is hidden and cannot be clicked.
  Form49->BitBtn13Click();
  Form49->BitBtn1Click();
  ASSERT_EQ(collectorsState.quantiselezionati, 9);
  // Showing the window discards a selection made while it was hidden.
  Form49->showWindow();
  EXPECT_FALSE(Form49->modoSelezione());
  EXPECT_EQ(collectorsState.quantiselezionati, 0);
  EXPECT_EQ(Form49->Label46->text(), "Numeri Selezionati: 0");
  EXPECT_FALSE(Form49->BitBtn2->isEnabled());
  for (int k = 1; k <= 9; ++k) EXPECT_NE(background(k), kMaroon) << k;
  Form49->containseriti3();
  EXPECT_EQ(collectorsState.numerisufficienti, 1);
  slot(9)->write({});
  slot(8)->write({});
  // With seven filled slots containseriti3 sets numerisufficienti to 0; with nine it set it to 1.
  Form49->containseriti3();
  EXPECT_EQ(collectorsState.numerisufficienti, 0);
}

TEST_F(Memorandum, ExportsHandTheSelectionToTheSystemWindows) {
  // Slots 1 to 12 hold 7, 14, ..., 84.
  for (int k = 1; k <= 12; ++k) slot(k)->write(QString::number(k * 7));
  Form49->ComboBox5->write("Su Genova");
  Form1->Edit7->write("17");
  MemoExport got;
  std::array<int, 10> caselle{};
  int button = -1;
  // The receivers record what each export hands to its system window.
  riceventiMemo.tuoSistema = [&](const MemoExport& e, const std::array<int, 10>& s) { got = e, caselle = s; };
  riceventiMemo.ridotti = [&](const MemoExport& e, int b) { got = e, button = b; };

  Form49->showWindow();
  select({1, 2, 4, 5, 6, 7, 8});
  click(2);
  click(3);  // entries 1, 2 (now 21), 3 ... : 7, 21, 28, 35, 42, 49, 56
  // BitBtn6, "build your own", is enabled for seven numbers. The export also carries the draw from
  // Form1->Edit7 and the wheel from ComboBox5.
  Form49->BitBtn6->click();
  EXPECT_EQ(got.count, 7);
  EXPECT_EQ(got.numbers, (std::vector<int>{7, 21, 28, 35, 42, 49, 56}));
  EXPECT_EQ(got.draw, "17");
  EXPECT_EQ(got.wheel, "Su Genova");
  // Seven numbers fill boxes 1 to 7 and leave the last three at 0.
  EXPECT_EQ(caselle, (std::array<int, 10>{7, 21, 28, 35, 42, 49, 56, 0, 0, 0}));
  // A completed export hides the Memorandum and leaves the mode.
  EXPECT_FALSE(Form49->isVisible());
  EXPECT_FALSE(Form49->modoSelezione());

  Form49->showWindow();
  select({1, 2, 3, 4});
  // Called directly, the handler checks the count itself, even though its button is disabled at
  // four.
  Form49->BitBtn7Click();  // pressed from code with four: refused
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: non puoi esportare meno di 5 numeri"});
  EXPECT_EQ(button, -1);
  // The mode is still on, so slots 5 to 10 join the four for ten numbers, and the reduced export
  // hands on button 52.
  select({5, 6, 7, 8, 9, 10});
  Form49->BitBtn7->click();
  EXPECT_EQ(button, 52);
  EXPECT_EQ(got.numbers.size(), 10u);
}

TEST_F(Memorandum, ExportsToWindowsStillToComeSaySoAndLeaveTheSelection) {
  fill(1, 12);
  Form49->showWindow();
  // Every system window takes the selection now: a window without its receiver stands for one still to come.
  riceventiMemo.sestine = nullptr;
  for (qv::Button* button : {Form49->BitBtn4}) {
    platform.clearRecords();
    select({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages.value(0).endsWith("non è ancora disponibile in questa versione di Quadrivento."))
        << platform.messages.value(0).toStdString();
    EXPECT_TRUE(platform.modalWindows.isEmpty());
    // The refused export still leaves the mode and empties the selection, but it keeps the window
    // open and the numbers in place.
    EXPECT_FALSE(Form49->modoSelezione());
    EXPECT_EQ(collectorsState.quantiselezionati, 0);
    EXPECT_EQ(Form49->Label46->text(), "Numeri Selezionati: 0");
    EXPECT_NE(background(1), kMaroon);
    EXPECT_TRUE(Form49->isVisible());
    EXPECT_EQ(text(1), "1");
  }
  EXPECT_EQ(platform.messages.value(0),
            "Attenzione: la finestra \"Sistemi in Sestine\" non è ancora disponibile in questa versione di Quadrivento.");
}

TEST_F(Memorandum, AModalShowEndsWithTheSaveTheSelectAllAndTheExports) {
  // The Memorandum is full, so each intake below shows it modally, and onModal runs inside that
  // show.
  fill(1, 32);
  for (qv::Button* button :
       {Form49->BitBtn1, Form49->BitBtn6, Form49->BitBtn7, Form49->BitBtn4, Form49->BitBtn3}) {
    bool ended = false;
    platform.onModal = [&](QWidget* w) {
      // The sestine export opens Form52 modally within the first show; confirming it lets the
      // export go on.
      if (w == Form52) return Form52->BitBtn1->click();  // the sestine export's guarantee
      select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
      ASSERT_TRUE(button->isEnabled());
      button->click();
      // Records whether the button hid the Memorandum and so ended its modal show.
      ended = !Form49->isVisible();
    };
    esportainmemorandum({"1"}, "Numeri Spia", "Su Bari");
    EXPECT_TRUE(ended) << button->objectName().toStdString();
    EXPECT_FALSE(Form49->modoSelezione());
  }
  // The other buttons leave it open.
  for (qv::Button* button : {Form49->BitBtn13, Form49->BitBtn8, Form49->SpeedButton35, Form49->elimina[0]}) {
    bool ended = true;
    platform.onModal = [&](QWidget*) {
      button->click();
      ended = !Form49->isVisible();
    };
    // The single No answers the question BitBtn8 asks before opening, so nothing is loaded.
    platform.confirmAnswers = {false};
    // Keeps slot 1 filled, so each intake finds the Memorandum full and shows it modally.
    slot(1)->write("1");
    esportainmemorandum({"1"}, "Numeri Spia", "Su Bari");
    EXPECT_FALSE(ended) << button->objectName().toStdString();
  }
}

TEST_F(Memorandum, TheSestineAndCrosswordQuestions) {
  fill(1, 12);
  std::optional<qv::Guarantee> guarantee;
  int system = 0;
  qv::CrosswordFill grid;
  riceventiMemo.sestine = [&](const MemoExport&, std::optional<qv::Guarantee> g, int b) { guarantee = g, system = b; };
  riceventiMemo.cruciverba = [&](const MemoExport&, const qv::CrosswordFill& f) { grid = f; };

  Form49->showWindow();
  // With nine numbers, terno needs ten and is disabled, and quaterna is checked at first.
  select({1, 2, 3, 4, 5, 6, 7, 8, 9});
  platform.onModal = [&](QWidget* w) {
    ASSERT_EQ(w, Form52);
    EXPECT_FALSE(Form52->CheckBox[0]->isEnabled());
    EXPECT_TRUE(Form52->CheckBox[1]->isChecked());
    Form52->etichetta[0]->onClick();  // a disabled guarantee changes nothing
    // Clicking a guarantee's label picks it and unchecks the others.
    Form52->etichetta[2]->onClick();  // cinquina
    EXPECT_FALSE(Form52->CheckBox[1]->isChecked());
    Form52->BitBtn1->click();
  };
  Form49->BitBtn4->click();
  EXPECT_EQ(guarantee, qv::kCinquina);
  // Cinquina with nine numbers gives system button 68.
  EXPECT_EQ(system, 68);
  EXPECT_FALSE(Form49->isVisible());
  EXPECT_FALSE(Form52->isVisible());

  Form49->showWindow();
  select({1, 2, 3, 4, 5, 6, 7});
  platform.onModal = [&](QWidget* w) {
    ASSERT_EQ(w, Form56);
    Form56->ComboBox1->write("5");
    // Picking item 1 copies ComboBox1's size into ComboBox2.
    emit Form56->ComboBox1->activated(1);  // "Colonne Verticali:" picked: both read 5
    EXPECT_EQ(Form56->ComboBox2->text(), "5");
    Form56->BitBtn1->click();
  };
  Form49->BitBtn2->click();
  EXPECT_EQ(grid.size, 5);
  // In a 5-wide square the seventh number, 7, lands at row 1, column 1, and seven numbers reach
  // row 2, which is the ticked row.
  EXPECT_EQ(grid.cells[1][1], 7);
  EXPECT_EQ(grid.tickedRow, 2);
  EXPECT_FALSE(Form49->isVisible());
}

TEST_F(Memorandum, SavesAndReopensItsDocumentLineForLine) {
  esportainmemorandum({"17", "4"}, "I Ritardi dei 90 Numeri Su Torino", "Su Torino");
  slot(5)->write("05");
  slot(8)->write("abc");
  platform.clearRecords();
  platform.saveFileAnswers = {inFiles("prova.mem")};
  Form49->BitBtn3->click();
  ASSERT_EQ(platform.fileRequests.size(), 1);
  // The save dialog gets the filter in Qt's form, with ";;" between entries, and opens in the
  // folder "files".
  EXPECT_EQ(platform.fileRequests[0].filter, "File MemoranduM (*.mem);;Tutti i file (*)");
  EXPECT_EQ(platform.fileRequests[0].directory, QDir(folder.path()).filePath("files"));
  const std::vector<std::string> lines = qv::documentLines(folder.read("files/prova.mem"));
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[0], "memorandum");
  EXPECT_EQ(lines[1], "17");
  EXPECT_EQ(lines[5], "05");
  EXPECT_EQ(lines[33], "Su Torino");
  EXPECT_EQ(lines[34], "Numero Importato da I Ritardi dei 90 Numeri Su Torino");
  EXPECT_EQ(lines[65], "");
  EXPECT_EQ(Form49->windowTitle(), "MemoranduM - Quadrivento: prova.mem");
  EXPECT_EQ(Form49->Label6->text(), "prova.mem");
  EXPECT_FALSE(Form49->BitBtn3->isEnabled());
  EXPECT_FALSE(Form49->Salva1->isEnabled());
  EXPECT_EQ(collectorsState.memononsalvato, 0);
  // Saving does not show the notepad window.
  EXPECT_FALSE(MainForm->isVisible());

  // The hints are kept so they can be compared after reopening.
  const QStringList hints = [&] {
    QStringList out;
    for (int k = 1; k <= 32; ++k) out << hint(k);
    return out;
  }();
  // Changes made after the save, which the reopen must discard.
  Form49->ComboBox5->write("Su Bari");
  slot(1)->write("99");
  // Yes to losing the shown data, then Yes to clearing the Memorandum.
  platform.confirmAnswers = {true, true};
  platform.openFileAnswers = {inFiles("prova.mem")};
  Form49->BitBtn8->click();
  EXPECT_EQ(platform.questions,
            (QStringList{"Attenzione: aprendo dei numeri salvati perderai i dati attualmente visualizzati. Vuoi Continuare?",
                         "Attenzione: stai per eliminare tutti i numeri presenti in Memorandum. Vuoi Continuare?"}));
  // The open dialog uses the open filter, which differs from the save filter.
  EXPECT_EQ(platform.fileRequests.back().filter, "File Schede (*.mem);;Tutti i file (*)");
  EXPECT_EQ(text(1), "17");
  EXPECT_EQ(text(5), "05");
  EXPECT_EQ(text(8), "abc");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Torino");
  for (int k = 1; k <= 32; ++k) EXPECT_EQ(hint(k), hints[k - 1]) << k;
  EXPECT_EQ(Form49->windowTitle(), "Memorandum - Quadrivento: prova.mem");
  EXPECT_EQ(collectorsState.memononsalvato, 0);
  EXPECT_FALSE(Form49->BitBtn3->isEnabled());
  // The open also loads the file into the notepad, MainForm.
  EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - prova.mem");
  EXPECT_EQ(MainForm->StatusBar1[1]->text(), "");
}

TEST_F(Memorandum, OpensAFileWrittenByAWindowsCopy) {
  std::string bytes = "memorandum\r\n23\r\n";
  for (int k = 2; k <= 32; ++k) bytes += "\r\n";
  // Slot 1 holds "23", the wheel is "Su Venezia", and a hint carries byte E0; every line ends in
  // CR LF.
  bytes += "Su Venezia\r\nNumero Importato da Citt\xE0 del Sogno\r\n";
  for (int k = 2; k <= 32; ++k) bytes += "\r\n";
  folder.write("files/windows.mem", bytes);
  platform.openFileAnswers = {inFiles("windows.mem")};
  Form49->BitBtn8->click();
  EXPECT_TRUE(platform.questions.isEmpty()) << "an empty Memorandum asks nothing";
  EXPECT_EQ(text(1), "23");
  EXPECT_EQ(hint(1), "Numero Importato da Città del Sogno");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Venezia");
  // The wheel goes into the combo's text only.
  EXPECT_TRUE(items().isEmpty()) << "the wheel is not added to the list";
}

TEST_F(Memorandum, AShortDocumentOpensWithItsMissingLinesEmpty) {
  esportainmemorandum({"11", "22"}, "Numeri Spia", "Su Roma");
  // The file holds only the kind line, an empty slot 1 and slot 2; every later line reads as
  // empty.
  folder.write("files/corto.mem", "memorandum\r\n\r\n5\r\n");
  platform.openFileAnswers = {inFiles("corto.mem")};
  Form49->BitBtn8->click();
  EXPECT_TRUE(platform.errors.isEmpty());
  // The single message comes from the intake above; the short file adds none.
  EXPECT_EQ(platform.messages, QStringList{kSuccess}) << "no refusal";
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(text(2), "5");
  EXPECT_EQ(hint(2), "");
  EXPECT_EQ(Form49->ComboBox5->text(), "");
  EXPECT_EQ(Form49->windowTitle(), "Memorandum - Quadrivento: corto.mem");
  EXPECT_EQ(collectorsState.memononsalvato, 0);
}

TEST_F(Memorandum, ADocumentKeepsEveryByteThroughAnOpenAndASave) {
  // Every byte but the line ends, the non-breaking space and the five bytes that
  // Windows-1252 leaves undefined among them, in slot texts, the wheel and the hints.
  std::string all;
  // Collects all 254 byte values other than CR and LF.
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') all += static_cast<char>(b);
  std::vector<std::string> lines(66);
  lines[0] = "memorandum";
  lines[1] = "12\xA0";
  lines[2] = all;
  lines[33] = "Su\xA0" "Bari \x81\x8D\x8F\x90\x9D";
  lines[34] = "Numero Importato da " + all;
  lines[65] = "\xA0";
  std::string file;
  for (const auto& line : lines) file += line + "\r\n";
  folder.write("files/tutti.mem", file);
  platform.openFileAnswers = {inFiles("tutti.mem")};
  Form49->BitBtn8->click();
  // The A0 byte reads as the character U+00A0 in the slot text.
  ASSERT_EQ(text(1), QString::fromUtf8("12\u00A0"));
  platform.saveFileAnswers = {inFiles("copia.mem")};
  Form49->SalvaConNome1->trigger();
  // The copy must equal the opened file byte for byte.
  EXPECT_EQ(folder.read("files/copia.mem"), file);
}

TEST_F(Memorandum, ARefusedOrStoppedOpenLeavesEverythingAsItWas) {
  esportainmemorandum({"11", "22"}, "Numeri Spia", "Su Roma");
  platform.clearRecords();
  std::vector<std::string> lines(66);
  // The same lines are written twice; the two files differ only in the case of the first word.
  lines[0] = "Memorandum";
  lines[1] = "5";
  folder.write("files/maiuscolo.mem", qv::documentBytes(lines));
  lines[0] = "memorandum";
  folder.write("files/buono.mem", qv::documentBytes(lines));

  const auto unchanged = [&] {
    EXPECT_EQ(text(1), "11");
    EXPECT_EQ(text(2), "22");
    EXPECT_EQ(hint(1), "Numero Importato da Numeri Spia");
    EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");
    EXPECT_EQ(Form49->windowTitle(), "Memorandum - Quadrivento: Nuovo MemoranduM");
    EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - Senza Nome");
  };
  // Four answers: Yes before the refused file, Yes before the cancelled dialog, Yes before the
  // good file, then No to clearing, so nothing is loaded.
  platform.confirmAnswers = {true, true, true, false};
  // The empty second answer cancels that dialog.
  platform.openFileAnswers = {inFiles("maiuscolo.mem"), {}, inFiles("buono.mem")};
  Form49->BitBtn8->click();  // wrong first line
  EXPECT_EQ(platform.messages, QStringList{kInvalid});
  unchanged();
  Form49->BitBtn8->click();  // cancelled
  unchanged();
  Form49->BitBtn8->click();  // "Cancella Tutti" answered No
  EXPECT_EQ(platform.questions.size(), 4);
  unchanged();
  EXPECT_EQ(platform.messages.size(), 1);

  platform.confirmAnswers = {false};
  const qsizetype dialogs = platform.fileRequests.size();
  // Answering No to the first question opens no dialog.
  Form49->Apri1->trigger();  // No before the dialog
  EXPECT_EQ(platform.fileRequests.size(), dialogs);
}

TEST_F(Memorandum, ASaveWritesOnlyTheMemorandumsOwnFile) {
  esportainmemorandum({"1"}, "x", "Su Bari");
  platform.saveFileAnswers = {inFiles("mio.mem")};
  Form49->BitBtn3->click();
  // Another document is saved and another refused between two saves of the Memorandum.
  collectorsState.tipofile = 71;
  MainForm->Memo1->setLines({"sistemi in sestine", "4"});
  platform.saveFileAnswers = {inFiles("altro.sis")};
  MainForm->Salvaconnome1Click();
  // An open refused for its first line must leave this file as it was.
  folder.write("files/rifiutato.mem", "tuo sistema\r\n");
  platform.openFileAnswers = {inFiles("rifiutato.mem")};
  Form49->BitBtn8->click();

  slot(2)->write("2");
  collectorsState.memononsalvato = 0;  // as after an open answered No: "Salva" writes without a dialog
  const qsizetype dialogs = platform.fileRequests.size();
  Form49->Salva1->trigger();
  EXPECT_EQ(platform.fileRequests.size(), dialogs);
  EXPECT_EQ(qv::documentLines(folder.read("files/mio.mem"))[2], "2");
  EXPECT_EQ(folder.read("files/altro.sis"), "sistemi in sestine\r\n4\r\n");
  EXPECT_EQ(folder.read("files/rifiutato.mem"), "tuo sistema\r\n");
}

TEST_F(Memorandum, NothingToSaveAndACancelledSaveDialog) {
  // With no number in any slot, "Salva con Nome" only warns.
  Form49->SalvaConNome1->trigger();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: Non ci sono numeri da salvare."});
  EXPECT_FALSE(Form49->BitBtn3->isEnabled());
  slot(1)->write("4");
  // No save answer is queued, so the dialog returns no name. The document stays unsaved and the
  // window keeps the title of a new document.
  Form49->BitBtn3->click();  // the dialog is cancelled
  EXPECT_TRUE(Form49->BitBtn3->isEnabled());
  EXPECT_TRUE(Form49->Salva1->isEnabled());
  EXPECT_EQ(collectorsState.memononsalvato, 1);
  EXPECT_FALSE(MainForm->isVisible());
  EXPECT_EQ(Form49->windowTitle(), "Memorandum - Quadrivento: Nuovo MemoranduM");
}
