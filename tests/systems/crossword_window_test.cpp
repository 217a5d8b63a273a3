// The crossword window: grid and size, keypad, "Calcola" with its costs and marks,
// "Aggiorna Spese", the document through the notepad, the print, the Memorandum's
// export into it and the exports to the two win checkers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <set>

#include "archive/archive_state.h"
#include "collectors/collectors_fixture.h"
#include "collectors/documents.h"
#include "collectors/memorandum_dialogs.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/main_window.h"
#include "play/play_state.h"
#include "play/slip_checker_window.h"
#include "play/system_checker_window.h"
#include "systems/crossword_window.h"
#include "systems/sestine_systems_window.h"

namespace {

// Marks the window paints, compared by exact RGB value: red and yellow flag repeated numbers in
// the grid, and red also colours the selected row's label. Lime is the text of a key whose number
// the selected row holds, and silver fills cells outside the chosen size.
const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kLime(0, 255, 0), kSilver(192, 192, 192);
// The warning is compared whole with the last message, so any change to the window's wording has
// to be made here as well.
const char* kRepeated =
    "Attenzione ci sono due o più numeri uguali in una o più colonne del sistema, modifica i numeri doppi. Le "
    "colonne in cui compaiono numeri doppi sono state evidenziate in rosso e i doppioni in giallo.";

// Rows and columns here count from 1 while celle counts from 0, so cell(1, 1) is celle[0][0]; the
// tests pass only 1 to 6.
qv::EditBox* cell(int row, int column) { return Form55->celle[row - 1][column - 1]; }
// The Base role is the background each cell is painted with, the colour the marks above are
// checked against.
QColor background(int row, int column) { return cell(row, column)->palette().color(QPalette::Base); }
// Key n is tasti[n - 1], so n runs from 1 to 90; a key counts as lit only when its text colour is
// exactly lime.
bool lime(int n) { return Form55->tasti[n - 1]->palette().color(QPalette::ButtonText) == kLime; }
// Scans the keys from 1 upward, so the result is sorted and can be compared with a list such as
// {7, 8, 9, 10}.
std::vector<int> limeKeys() {
  std::vector<int> out;
  for (int n = 1; n <= 90; ++n)
    if (lime(n)) out.push_back(n);
  return out;
}
// Goes through the button's click so the window's own key handler runs as it would for the user.
void press(int n) { Form55->tasti[n - 1]->click(); }
// Picks a size in a size combo as the user does.
void pickSize(qv::ComboBox* combo, const QString& size) {
  // The text is written first and activated is then emitted with the index it selected, so the
  // window's activation handler runs as after a real choice.
  combo->write(size);
  emit combo->activated(combo->currentIndex());
}
// Writes a grid of `size` holding first, first + 1, ... row by row.
void counting(int size, int first = 1) {
  // Cell i goes to row i / size + 1 and column i % size + 1: with size 4 and first 1, i = 5 lands
  // in row 2, column 2 and holds 6.
  for (int i = 0; i < size * size; ++i) cell(i / size + 1, i % size + 1)->write(QString::number(first + i));
}

class Crossword : public qvtest::CollectorsTest {
 protected:
  // The base fixture must be set up before the main window's handler is called, since that handler
  // opens Form55, which every test here reads.
  void SetUp() override {
    CollectorsTest::SetUp();
    Form1->BitBtn52Click();  // "Sistema Cruciverba" on the last draw
  }
  // One string per developed line; empty until a Calcola goes through.
  QStringList memo() const { return Form55->Memo1->lines(); }
};

}  // namespace

TEST_F(Crossword, OpenedOnTheShownDrawAndSized) {
  EXPECT_TRUE(Form55->isVisible());
  EXPECT_EQ(Form55->Label50->text(), "3900");
  EXPECT_EQ(Form55->windowTitle(), "Cruciverba Quadrivento - Sistema Visualizzato: Nuovo Cruciverba");

  // The whole 6 by 6 grid is filled first so the shrink to 5 shows what it drops: row 6 and column
  // 6 are emptied, disabled and painted silver, while the 5 by 5 part keeps its numbers.
  counting(6);
  Form55->selettori[5]->click();  // row 6 selected
  pickSize(Form55->ComboBox1, "5");
  // The two size combos follow each other, so a size picked in one shows in the other.
  EXPECT_EQ(Form55->ComboBox2->text(), "5");
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) {
      const bool in = r <= 5 && c <= 5;
      EXPECT_EQ(cell(r, c)->isEnabled(), in) << r << c;
      EXPECT_EQ(background(r, c) == kSilver, !in) << r << c;
      EXPECT_EQ(cell(r, c)->text().isEmpty(), !in) << r << c;
    }
  // Row selectors follow the size too: the fifth stays usable, the sixth is disabled.
  EXPECT_TRUE(Form55->selettori[4]->isEnabled());
  EXPECT_FALSE(Form55->selettori[5]->isEnabled());
  EXPECT_FALSE(Form55->selettori[5]->isChecked());  // a row out of play is no longer selected

  // Grown back: the cells return enabled and empty, the numbers they held are gone.
  pickSize(Form55->ComboBox2, "6");
  EXPECT_EQ(Form55->ComboBox1->text(), "6");
  EXPECT_TRUE(cell(6, 6)->isEnabled());
  EXPECT_EQ(cell(6, 1)->text(), "");
  // Only cells that left the grid lost their numbers; cell (1, 1) kept its 1 through the shrink
  // and the regrowth.
  EXPECT_EQ(cell(1, 1)->text(), "1");

  // The random fill: distinct numbers in the grid of the size, no row selected.
  pickSize(Form55->ComboBox1, "4");
  // Row 2 is ticked before the fill so the checks below prove that the fill unticks every row and
  // leaves no key lit.
  Form55->selettori[1]->click();
  Form55->BitBtn1->click();
  std::set<QString> seen;
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) {
      if (r <= 4 && c <= 4) {
        seen.insert(cell(r, c)->text());
        EXPECT_FALSE(cell(r, c)->text().startsWith('0'));
      } else {
        EXPECT_EQ(cell(r, c)->text(), "");
      }
    }
  // Sixteen distinct texts mean the 4 by 4 fill repeated nothing, and the check above shows it
  // writes no leading zero.
  EXPECT_EQ(seen.size(), 16u);
  for (qv::CheckBox* selector : Form55->selettori) EXPECT_FALSE(selector->isChecked());
  EXPECT_TRUE(limeKeys().empty());
}

TEST_F(Crossword, KeypadPutsTakesOutAndMovesToTheNextRow) {
  // Size 4 makes a row full after four numbers, which the rest of the test relies on.
  pickSize(Form55->ComboBox2, "4");
  press(7);  // no row selected: row 1
  EXPECT_TRUE(Form55->selettori[0]->isChecked());
  // The selected row's label is drawn with red text.
  EXPECT_EQ(Form55->righe[0]->palette().color(QPalette::WindowText), kRed);
  for (int n : {8, 9, 10}) press(n);
  // Each press writes into the selected row and lights its key.
  EXPECT_EQ(limeKeys(), (std::vector<int>{7, 8, 9, 10}));
  press(11);  // row 1 full: the message, row 2 selected, nothing written
  EXPECT_EQ(platform.messages.last(), "4 Numeri già inseriti in colonna 1, la colonna 2 verrà selezionata.");
  EXPECT_TRUE(Form55->selettori[1]->isChecked());
  EXPECT_FALSE(Form55->selettori[0]->isChecked());
  // The press of 11 on the full row only moved the selection: row 2 is empty, no key is lit, and
  // the row takes the next press of 11.
  EXPECT_TRUE(limeKeys().empty());
  EXPECT_EQ(cell(2, 1)->text(), "");
  press(11);
  EXPECT_EQ(cell(2, 1)->text(), "11");

  // A row that already holds numbers: a key of its number takes it out, never puts it twice.
  for (int n : {20, 30, 40}) press(n);
  // Clicking row 1's selector reselects it, and its keys light from the numbers its cells hold.
  Form55->selettori[0]->click();
  EXPECT_EQ(limeKeys(), (std::vector<int>{7, 8, 9, 10}));
  // Pressing a key whose number the row holds empties the cell holding it, here (1, 2); pressing
  // it again writes 8 back into that empty cell.
  press(8);
  EXPECT_EQ(cell(1, 2)->text(), "");
  EXPECT_EQ(limeKeys(), (std::vector<int>{7, 9, 10}));
  press(8);
  EXPECT_EQ(cell(1, 2)->text(), "8");

  // After "Calcola" the row holds "07": its key takes it out, "17" stays.
  for (int r = 3; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c) cell(r, c)->write(QString::number(40 + r * 4 + c));
  cell(1, 4)->write("17");
  Form55->BitBtn2->click();
  // Calcola rewrites one-digit numbers with a leading zero.
  EXPECT_EQ(cell(1, 1)->text(), "07");
  // The selector is set unticked without a click so that the click which follows ticks row 1 again
  // and relights its keys, 7 for the cell reading 07.
  Form55->selettori[0]->write(false);
  Form55->selettori[0]->click();
  EXPECT_TRUE(lime(7) && lime(17));
  press(7);
  EXPECT_EQ(cell(1, 1)->text(), "");
  // Matching is by number: key 7 removes 07 and leaves 17, which also holds the digit 7.
  EXPECT_EQ(cell(1, 4)->text(), "17");

  // A full last row: the message, and "Pulisci Tutto" clears the pending row change.
  Form55->selettori[3]->click();
  press(88);
  EXPECT_EQ(platform.messages.last(), "4 Numeri già inseriti in colonna 4.");
  Form55->BitBtn4->click();
  Form55->selettori[1]->click();
  // After Pulisci Tutto, the freshly selected row 2 takes the 5 in its first cell.
  press(5);
  EXPECT_EQ(cell(2, 1)->text(), "5");
}

TEST_F(Crossword, CalcolaDevelopsTheLinesWithTheirCost) {
  // A grid of 4 with an empty cell is refused before anything else.
  pickSize(Form55->ComboBox1, "4");
  // One empty cell out of sixteen is refused before the invalid stake abc is looked at: the
  // message speaks of numbers, and no line is developed.
  counting(4);
  cell(3, 3)->write("");
  Form55->Edit15->write("abc");
  Form55->BitBtn2->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: Non ci sono abbastanza numeri per calcolare il sistema");
  EXPECT_TRUE(memo().isEmpty());

  // Stakes that are no amount or break the stake rule: refused, stakes kept as typed.
  cell(3, 3)->write("11");
  // With the grid full, the stake check runs next and quotes the refused text in its message.
  Form55->BitBtn2->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: la puntata \"abc\" non è una cifra valida. Correggi le cifre nella "
                                      "sezione \"Gestione Spese\" per continuare.");
  Form55->Edit15->write("0,84");  // 1,04 a slip
  Form55->BitBtn2->click();
  EXPECT_TRUE(platform.messages.last().startsWith("Attenzione: una schedina lotto può avere solo un valore multiplo"));
  // A refused stake stays in its field as typed; nothing is developed and riduzione keeps 0.
  EXPECT_EQ(Form55->Edit15->text(), "0,84");
  EXPECT_TRUE(memo().isEmpty());
  EXPECT_EQ(Form55->riduzione->text(), "0");

  // The worked example: ten lines in order, counters, placeholders, costs.
  Form55->Edit15->write("0,8");
  // Records are cleared so that the empty-messages check covers only this Calcola; 0,8 gives 1
  // euro a slip, as Label41 shows, and passes.
  platform.clearRecords();
  Form55->BitBtn2->click();
  EXPECT_TRUE(platform.messages.isEmpty());
  // A 4 by 4 grid develops ten lines: four rows, four columns, the diagonal 01 06 11 16 and the
  // other diagonal read from the bottom, 13 10 07 04, with every number written in two digits.
  EXPECT_EQ(memo(), (QStringList{"01 02 03 04", "05 06 07 08", "09 10 11 12", "13 14 15 16", "01 05 09 13",
                                 "02 06 10 14", "03 07 11 15", "04 08 12 16", "01 06 11 16", "13 10 07 04"}));
  for (qv::Label* label : {Form55->colonne, Form55->riduzione}) EXPECT_EQ(label->text(), "10");
  for (qv::Label* label : {Form55->numeri, Form55->Label5}) EXPECT_EQ(label->text(), "16");
  // Ten lines at 1 euro a slip make 10 euro.
  for (qv::Label* label : {Form55->spesa, Form55->spesai}) EXPECT_EQ(label->text(), "10");
  EXPECT_EQ(Form55->Label39->text(), "Spesa Totale: € 10");
  EXPECT_EQ(Form55->Label40->text(), "Spesa Totale: € 10");
  EXPECT_EQ(Form55->Label41->text(), "Spesa x 1 Scheda: € 1");
  // Calcola fills the cells outside the 4 by 4 grid, such as (5, 1) and (1, 6), with 0.
  EXPECT_EQ(cell(5, 1)->text(), "0");
  EXPECT_EQ(cell(1, 6)->text(), "0");
  // A fresh development counts as unsaved, so the save button BitBtn6 is on, while BitBtn5 stays
  // off because no stake has changed since.
  EXPECT_EQ(Form55->cruciverbanonsalvato, 1);
  EXPECT_TRUE(Form55->BitBtn6->isEnabled());
  EXPECT_FALSE(Form55->BitBtn5->isEnabled());

  // A grid of 5 short of a number: refused by the count, the counters as they were.
  pickSize(Form55->ComboBox1, "5");
  // 20 to 44 fill the 5 by 5 grid, then (5, 5) is emptied, leaving 24 numbers.
  counting(5, 20);
  cell(5, 5)->write("");
  Form55->BitBtn2->click();
  EXPECT_EQ(platform.messages.last(),
            "Numeri insufficienti per elaborare il sistema di 5 colonne orizzontali x 5 colonne verticali, "
            "completare le colonne mancanti prima di proseguire.");
  // The refusal keeps the previous development: counters, costs and the ten lines of the 4 by 4
  // grid stay.
  EXPECT_EQ(Form55->riduzione->text(), "10");
  EXPECT_EQ(Form55->spesai->text(), "10");
  EXPECT_EQ(memo().size(), 10);

  // A grid of 6 repeating a number: all 14 lines, then the warning, marks on the grid.
  pickSize(Form55->ComboBox1, "6");
  // 50 to 85 fill the 6 by 6 grid, and (1, 3) is then overwritten with 50, the number of (1, 1).
  counting(6, 50);
  cell(1, 3)->write("50");
  Form55->BitBtn2->click();
  // A repeat does not stop the development: all 14 lines, six rows, six columns and two diagonals,
  // are written before the warning.
  EXPECT_EQ(memo().size(), 14);
  EXPECT_EQ(platform.messages.last(), kRepeated);
  // The checks expect (1, 1) yellow and (1, 2), (1, 3) red, while row 2, which holds no repeat,
  // keeps the application's Base colour.
  EXPECT_EQ(background(1, 1), kYellow);
  EXPECT_EQ(background(1, 2), kRed);
  EXPECT_EQ(background(1, 3), kRed);
  EXPECT_EQ(background(2, 1), QApplication::palette().color(QPalette::Base));
}

TEST_F(Crossword, AggiornaSpese) {
  // A 6 by 6 grid develops 14 lines; after that, typing a new stake is what enables BitBtn5.
  counting(6);
  Form55->BitBtn2->click();
  Form55->Edit15->write("1,3");
  EXPECT_TRUE(Form55->BitBtn5->isEnabled());
  Form55->BitBtn5->click();
  // 1,3 plus the second stake 0,2 gives 1,5 a slip, and 14 lines at 1,5 give 21.
  EXPECT_EQ(Form55->Label42->text(), "Spesa x 1 Scheda: € 1,5");
  for (qv::Label* label : {Form55->spesa, Form55->spesai}) EXPECT_EQ(label->text(), "21");
  EXPECT_EQ(Form55->Label39->text(), "Spesa Totale: € 21");
  // Applying the stakes turns the button off again.
  EXPECT_FALSE(Form55->BitBtn5->isEnabled());

  Form55->Edit21->write("0.2");
  Form55->BitBtn5->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: Non sono ammessi Punti, utilizza la Virgola");
  // A point used as the decimal mark is refused, and the field is set to 0.
  EXPECT_EQ(Form55->Edit21->text(), "0");

  Form55->Edit15->write("1,04");  // 1,04 a slip
  Form55->BitBtn5->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro.");
  // After a refused slip the stakes are reset to 0,8 and 0,2, while the cost labels keep the 21 of
  // the last accepted stakes.
  EXPECT_EQ(Form55->Edit15->text(), "0,8");
  EXPECT_EQ(Form55->Edit21->text(), "0,2");
  EXPECT_EQ(Form55->spesa->text(), "21");

  Form55->Edit15->write("0");
  Form55->Edit21->write("");
  Form55->BitBtn5->click();
  // Stake 0 with an empty second field falls below the minimum bet.
  EXPECT_TRUE(platform.messages.last().startsWith("Attenzione: La giocata minima"));
  Form55->Edit15->write("1,8");
  Form55->BitBtn5->click();
  EXPECT_EQ(Form55->spesai->text(), "28");  // 14 lines at 2 euro
}

TEST_F(Crossword, DocumentRoundTripAndRefusedDocuments) {
  pickSize(Form55->ComboBox1, "4");
  counting(4, 30);
  // The wheel text is part of the saved document.
  Form55->ComboBox10->write("Su Roma");
  Form55->BitBtn2->click();
  const QStringList developed = memo();

  platform.saveFileAnswers = {inFiles("prova.cru")};
  // The system has no name yet, so the save button opens the save dialog once, answered with
  // prova.cru in the test folder.
  Form55->BitBtn6->click();
  ASSERT_EQ(platform.fileRequests.size(), 1);
  EXPECT_EQ(platform.fileRequests[0].filter, "File Cruciverba (*.cru);;Tutti i file (*)");
  const std::string bytes = folder.read("files/prova.cru");
  // The document opens with the word cruciverba, then the cells row by row with CRLF ends: for the
  // 4 by 4 grid starting at 30, row 1 reads 30 to 33 and its two cells outside the grid read 0.
  EXPECT_NE(bytes.find("cruciverba\r\n30\r\n31\r\n32\r\n33\r\n0\r\n0\r\n"), std::string::npos);
  const auto lines = qv::documentLines(bytes);
  // The wheel and Label50's draw number sit at indices 46 and 47 of the 58 lines.
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[46], "Su Roma");
  EXPECT_EQ(lines[47], "3900");
  EXPECT_EQ(Form55->windowTitle(), "Cruciverba Quadrivento - Sistema Visualizzato: prova.cru");
  EXPECT_EQ(Form55->Label46->text(), "Sistema: prova.cru");
  // Saving names the window after the file and clears the unsaved flag, which turns the save
  // button off.
  EXPECT_EQ(Form55->cruciverbanonsalvato, 0);
  EXPECT_FALSE(Form55->BitBtn6->isEnabled());

  // A broken document is refused whole: the crossword stays as it was.
  auto broken = lines;
  broken[40] = "12";  // more lines than the document holds
  folder.write("files/rotto.cru", qv::documentBytes(broken));
  platform.openFileAnswers = {inFiles("rotto.cru")};
  // The warning about losing the shown data is accepted, so the refusal that follows comes from
  // reading the file.
  platform.confirmAnswers = {true};
  Form55->BitBtn8->click();
  EXPECT_EQ(platform.questions.last(),
            "Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi Continuare?");
  EXPECT_EQ(platform.messages.last(), "Attenzione: il file che stai cercando di aprire non è valido");
  // The broken file is refused whole: the list and the name shown stay those of prova.cru.
  EXPECT_EQ(memo(), developed);
  EXPECT_EQ(Form55->Label46->text(), "Sistema: prova.cru");

  // Opened after "Pulisci Tutto": everything back, the size applied, nothing to save.
  Form55->BitBtn4->click();
  // Pulisci Tutto resets the size to 6 and the name to Nuovo Cruciverba, so the load below has to
  // restore both.
  EXPECT_EQ(Form55->ComboBox1->text(), "6");
  EXPECT_EQ(Form55->Label46->text(), "Sistema: Nuovo Cruciverba");
  platform.openFileAnswers = {inFiles("prova.cru")};
  Form55->BitBtn8->click();
  EXPECT_EQ(memo(), developed);
  // The load applies the saved size 4: cells outside it keep their saved 0 and are disabled, as is
  // the fifth row selector.
  EXPECT_EQ(Form55->ComboBox2->text(), "4");
  EXPECT_EQ(cell(1, 1)->text(), "30");
  EXPECT_EQ(cell(5, 1)->text(), "0");
  EXPECT_FALSE(cell(5, 1)->isEnabled());
  EXPECT_FALSE(Form55->selettori[4]->isEnabled());
  EXPECT_EQ(Form55->riduzione->text(), "10");
  EXPECT_EQ(Form55->colonne->text(), "10");
  EXPECT_EQ(Form55->ComboBox10->text(), "Su Roma");
  EXPECT_EQ(Form55->windowTitle(), "Cruciverba Quadrivento - Sistema Visualizzato: prova.cru");
  EXPECT_EQ(Form55->cruciverbanonsalvato, 0);
  EXPECT_FALSE(Form55->BitBtn6->isEnabled());

  // Saved again without a dialog into its own file once the list changed.
  Form55->Memo1->addLine("");
  // Any change to the list makes the system unsaved again and turns the save button on.
  EXPECT_TRUE(Form55->BitBtn6->isEnabled());
  platform.clearRecords();
  Form55->BitBtn6->click();
  // With a known file name, saving writes in place without a dialog, and the file read back
  // matches the lines of the first save.
  EXPECT_TRUE(platform.fileRequests.isEmpty());
  EXPECT_EQ(qv::documentLines(folder.read("files/prova.cru")), lines);

  // "Calcola" makes it a new system again: "Salva" asks for a name; a cancelled dialog leaves it unsaved.
  Form55->BitBtn2->click();
  platform.clearRecords();
  // No save answer is left for the dialog, which the test takes as cancelled, so the unsaved flag
  // and both save controls stay on.
  Form55->Salva1->trigger();
  EXPECT_EQ(platform.fileRequests.size(), 1);
  EXPECT_EQ(Form55->cruciverbanonsalvato, 1);
  EXPECT_TRUE(Form55->BitBtn6->isEnabled());
  EXPECT_TRUE(Form55->Salva1->isEnabled());

  // Nothing to save or print with an empty list.
  Form55->BitBtn4->click();
  // With an empty list, saving and printing are each refused with their own message, and nothing
  // reaches the printer.
  Form55->SalvaConNome1->trigger();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: Prima di salvare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
  Form55->SpeedButton3->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
  EXPECT_TRUE(platform.printedTexts.isEmpty());
}

TEST_F(Crossword, PrintsItsReport) {
  pickSize(Form55->ComboBox1, "5");
  // A 5 by 5 grid develops 12 lines, five rows, five columns and two diagonals, as Totale Colonne
  // shows.
  counting(5);
  Form55->BitBtn2->click();
  Form55->Stampa1->trigger();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  // The printed text is split on newlines; the report opens with a rule of 166 dashes.
  EXPECT_EQ(lines[0], QString(166, '-'));
  EXPECT_EQ(lines[4], "Sistema: Nuovo Cruciverba");
  EXPECT_EQ(lines[11], "RIGA 1: ");
  // Grid rows print with three spaces between numbers, developed lines with one.
  EXPECT_EQ(lines[12], "01   02   03   04   05");
  EXPECT_EQ(lines[19], "RIGA 5: ");
  EXPECT_EQ(lines[27], "Totale Colonne: 12");
  EXPECT_EQ(lines[29], "01 02 03 04 05");
  // The twelve developed lines take indices 29 to 40; the last is the diagonal read from the
  // bottom, 21 17 13 09 05.
  EXPECT_EQ(lines[40], "21 17 13 09 05");
}

TEST_F(Crossword, MenusLeadToTheOtherWindows) {
  // This menu item hides the crossword window and shows Form60; the Memorandum item below opens
  // Form49 and keeps this window shown.
  Form55->VaiaCruciverba1->trigger();
  EXPECT_TRUE(Form60->isVisible());
  EXPECT_FALSE(Form55->isVisible());
  Form55->showWindow();
  Form55->ApriMemoranduM1->trigger();
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(Form55->isVisible());
  Form55->BitBtn7->click();
  // BitBtn7 answers with a message on choosing the grid size.
  EXPECT_TRUE(platform.messages.last().startsWith("Scegli quante colonne orizzontali e verticali"));
}

TEST_F(Crossword, MemorandumExportForEachSize) {
  // The size picked in Form56, how many Memorandum numbers are selected, the row expected ticked
  // after the export, and how many selected numbers do not fit.
  struct Case {
    QString size;
    int selected;
    int tickedRow;
    int leftOut;
  };
  // 20 numbers exceed the 16 cells of a 4 by 4 grid by 4; 21, 7 and 32 fit their grids, so no
  // message is expected for them.
  const Case cases[] = {{"4", 20, 4, 4}, {"5", 21, 5, 0}, {"6", 7, 2, 0}, {"6", 32, 4, 0}};
  for (const Case& c : cases) {
    QStringList numbers;
    // Numbers start at 51, so the grid cell of fill index i should hold i + 51.
    for (int k = 1; k <= c.selected; ++k) numbers << QString::number(k + 50);
    Form49->SpeedButton22->click();  // "Cancella Tutti"
    esportainmemorandum(numbers, "Numeri Spia", "Su Bari");
    Form49->showWindow();
    Form49->BitBtn13->click();  // selection mode
    // In selection mode, each click on a Memorandum box selects its number.
    for (int k = 1; k <= c.selected; ++k) QTest::mouseClick(Form49->Edit[k - 1], Qt::LeftButton);
    platform.clearRecords();
    // The export opens Form56 modally; the hook asserts that it is that dialog, picks the case's
    // size and confirms.
    platform.onModal = [&](QWidget* w) {
      ASSERT_EQ(w, Form56);
      pickSize(Form56->ComboBox1, c.size);
      Form56->BitBtn1->click();
    };
    Form49->BitBtn2->click();
    const int n = c.size.toInt();
    EXPECT_FALSE(Form49->isVisible());
    EXPECT_TRUE(Form55->isVisible());
    EXPECT_EQ(Form55->ComboBox1->text(), c.size);
    EXPECT_EQ(Form55->ComboBox2->text(), c.size);
    EXPECT_EQ(Form55->ComboBox10->text(), "Su Bari");
    EXPECT_EQ(Form55->Label50->text(), "3900");
    for (int r = 1; r <= 6; ++r)
      EXPECT_EQ(Form55->selettori[r - 1]->isChecked(), r == c.tickedRow) << c.size.toStdString() << " row " << r;
    for (int i = 0; i < 36; ++i) {
      const int r = i / 6 + 1, col = i % 6 + 1;
      const bool in = r <= n && col <= n;
      EXPECT_EQ(cell(r, col)->isEnabled(), in);
      // For size 5, cell (2, 3) has index 1 * 5 + 2 = 7 and should hold 58; cells past the
      // selected count stay empty.
      const int index = (r - 1) * n + (col - 1);  // fill order within the grid
      const QString expected = in && index < c.selected ? QString::number(index + 51) : QString();
      EXPECT_EQ(cell(r, col)->text(), expected) << c.size.toStdString() << " " << r << col;
    }
    if (c.leftOut > 0) {
      EXPECT_EQ(platform.messages.last(),
                QString("Attenzione: il cruciverba di %1 x %1 contiene al massimo %2 numeri, %3 dei numeri "
                        "selezionati non sono stati inseriti.")
                    .arg(n)
                    .arg(n * n)
                    .arg(c.leftOut));
    } else {
      EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.value(0).toStdString();
    }
    // The keypad goes on in the ticked row and never writes out of the grid.
    press(90);
    // The largest number selected is 82, so 90 is not in the grid: its key either lights or, on a
    // full row, raises a message, and in neither case is a cell outside the n by n grid written.
    EXPECT_TRUE(lime(90) || platform.messages.size() > 0);
    for (int r = 1; r <= 6; ++r)
      for (int col = 1; col <= 6; ++col)
        if (r > n || col > n) EXPECT_EQ(cell(r, col)->text(), "");
  }
}

TEST_F(Crossword, MemorandumExportRefusesATypedSize) {
  esportainmemorandum({"1", "2", "3", "4"}, "Numeri Spia", "Su Bari");
  counting(4, 60);
  Form49->showWindow();
  Form49->BitBtn13->click();
  for (int k = 1; k <= 4; ++k) QTest::mouseClick(Form49->Edit[k - 1], Qt::LeftButton);
  // 7 typed into the second combo is refused and the dialog stays open; closing it ends the
  // export, leaving the Memorandum shown and the grid untouched.
  platform.onModal = [&](QWidget*) {
    Form56->ComboBox2->write("7");
    Form56->BitBtn1->click();
    EXPECT_TRUE(Form56->isVisible());
    Form56->close();
  };
  Form49->BitBtn2->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: scegli il numero di colonne del cruciverba: 4, 5 o 6.");
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_EQ(cell(1, 1)->text(), "60");
}

TEST_F(Crossword, ExportsRefusedBeforeAnythingIsWritten) {
  // For both checker exports the Nazionale wheel is refused first; with any other wheel, an empty
  // list is refused next.
  for (qv::Button* button : {Form55->BitBtn9, Form55->BitBtn11}) {
    Form55->ComboBox10->write("sulla Ruota Nazionale");
    button->click();
    EXPECT_EQ(platform.messages.last(), "Questa funzione non è ancora disponibile per la Ruota Nazionale");
    Form55->ComboBox10->write("Su Tutte le Ruote");
    button->click();
    EXPECT_TRUE(platform.messages.last().startsWith("Attenzione: devi prima calcolare dei numeri"));
  }
  EXPECT_TRUE(platform.messages.contains("Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'."));
  counting(6);
  Form55->BitBtn2->click();
  // An unreadable draw label stops the export before Form46 is changed: its title stays the same
  // and it stays hidden.
  Form55->Label50->setText("xx");
  const QString checkerTitle = Form46->windowTitle();
  Form55->BitBtn9->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: manca l'estrazione in cui sono stati calcolati i numeri del sistema, calcolali di nuovo e "
            "riprova.");
  EXPECT_EQ(Form46->windowTitle(), checkerTitle);
  EXPECT_FALSE(Form46->isVisible());
  // The other export does not go through either: Form22 stays hidden and its Edit14 keeps 0.
  Form55->BitBtn11->click();
  EXPECT_FALSE(Form22->isVisible());
  EXPECT_EQ(Form22->Edit14->text(), "0");
}

TEST_F(Crossword, ExportToTheSystemChecker) {
  pickSize(Form55->ComboBox1, "5");
  // 3 to 27 fill the 5 by 5 grid, so the first line is 03 04 05 06 07.
  counting(5, 3);
  Form55->Edit15->write("1");
  Form55->Edit21->write("0,5");
  Form55->ComboBox10->write("Su Bari");
  Form55->BitBtn2->click();
  // The crossword is set on an older draw, 3850, so the checker opens on the draw after it, 3851.
  Form55->Label50->setText("3850");
  Form55->EsportaSchedeinControlloVinciteSistema1->trigger();
  EXPECT_TRUE(Form46->isVisible());
  EXPECT_EQ(playState.sistemadacontrollare, 3);
  EXPECT_EQ(Form46->windowTitle(), "Controllo Vincite Sistema: Nuovo Cruciverba");
  // 12 lines reach the checker; n[0] to n[4] take the five numbers of the first line, and n[5],
  // past a line of five, holds 0.
  EXPECT_EQ(Form46->Edit14->text(), "12");
  EXPECT_EQ(Form46->n[0]->text(), "03");
  EXPECT_EQ(Form46->n[4]->text(), "07");
  EXPECT_EQ(Form46->n[5]->text(), "0");
  // Both stakes and the wheel pass through as text.
  EXPECT_EQ(Form46->Edit2->text(), "1");
  EXPECT_EQ(Form46->Edit3->text(), "0,5");
  EXPECT_EQ(Form46->ComboBox1->text(), "Su Bari");
  EXPECT_EQ(Form46->panel->tot->text(), "3851");
  EXPECT_FALSE(Form46->BitBtn6->isEnabled());
  // With the last draw the checker stays on it.
  Form55->Label50->setText("3900");
  // Label50 equals the last draw here, so the checker stays on 3900 rather than moving on.
  Form55->BitBtn9->click();
  EXPECT_EQ(Form46->panel->tot->text(), "3900");
}

// On the real archive: the slips of a 6 by 6 crossword checked on the draw after the
// crossword's, against hits counted here from the archive.
class CrosswordRealArchive : public qvtest::WindowsTest {};

TEST_F(CrosswordRealArchive, SlipCheckerResultsMatchTheArchive) {
  // Runs only where a real archive can be copied into the test folder; elsewhere it is skipped.
  if (!folder.copyRealArchive()) GTEST_SKIP();
  startProgram();
  const int draw = 5000;
  Form1->Edit7->write(QString::number(draw));
  Form1->BitBtn52Click();
  ASSERT_EQ(Form55->Label50->text(), QString::number(draw));
  // The numbers of the next draw's Bari and Napoli and some others, so that the slips win.
  const qv::Archive& archive = archiveState.archivio;
  // Numbers are taken in order without repeats, so the grid ends up with 36 distinct numbers.
  std::vector<int> numbers;
  for (int wheel : {1, 6, 8, 10})
    for (int e = 1; e <= 5; ++e) {
      const int n = archive.number(draw + 1, wheel, e);
      if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
  // The list is padded with the smallest unused numbers until it holds 36.
  for (int n = 1; numbers.size() < 36; ++n)
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  // Same fill order as counting: index i goes to row i / 6 + 1, column i % 6 + 1.
  for (int i = 0; i < 36; ++i) cell(i / 6 + 1, i % 6 + 1)->write(QString::number(numbers[i]));
  Form55->BitBtn2->click();
  ASSERT_EQ(Form55->Memo1->lineCount(), 14);
  Form55->BitBtn11->click();
  ASSERT_TRUE(Form22->isVisible());
  // The slip checker opens on the draw after the crossword's, 5001, with all 14 lines.
  EXPECT_EQ(Form22->panel->tot->text(), QString::number(draw + 1));
  EXPECT_EQ(Form22->Edit14->text(), "14");

  // Running totals of ambi, terni, quaterne and cinquine, in that order.
  std::array<long, 4> totals{};
  for (int s = 0; s < 14; ++s) {
    const QStringList line = Form55->Memo1->line(s).split(' ');
    // The checker shows each number without a leading zero, so a list entry of 07 is expected as
    // 7.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Form22->celle[s][c]->text(), QString::number(line[c].toInt()));
    for (int wheel = 1; wheel <= 10; ++wheel) {
      int hits = 0;
      for (const QString& n : line)
        for (int e = 1; e <= 5; ++e) hits += archive.number(draw + 1, wheel, e) == n.toInt();
      // Binomial coefficient by the running product r * (n - i) / (i + 1), which divides exactly
      // at each step, with 0 returned when there are fewer hits than k. For 4 hits and k = 2, r
      // goes to 4, then to 4 * 3 / 2 = 6.
      const auto choose = [](int n, int k) {
        long r = 1;
        for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
        return n < k ? 0L : r;
      };
      // A line with h hits on a wheel wins C(h, k) prizes of class k, summed over the 14 lines and
      // all ten wheels.
      for (int k = 2; k <= 5; ++k) totals[k - 2] += choose(hits, k);
    }
  }
  // The checker has rows past the 14 lines; those rows stay empty.
  for (int s = 14; s < 20; ++s) EXPECT_EQ(Form22->celle[s][0]->text(), "");
  const QStringList results = Form22->memo1->toPlainText().split('\n');
  EXPECT_EQ(results[0], QString("Risultati Ottenuti alla Estrazione %1").arg(draw + 1));
  EXPECT_EQ(results[3], QString("Totale Ambi= %1").arg(totals[0]));
  EXPECT_EQ(results[4], QString("Totale Terni= %1").arg(totals[1]));
  EXPECT_EQ(results[5], QString("Totale Quaterne= %1").arg(totals[2]));
  EXPECT_EQ(results[6], QString("Totale Cinquine= %1").arg(totals[3]));
  // The grid was built from the next draw's numbers, so at least one ambo has to come out.
  EXPECT_GT(totals[0], 0);
}
