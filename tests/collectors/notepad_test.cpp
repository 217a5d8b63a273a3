// "Blocco Notes": the plain-text editor and the common frame of the document service.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "collectors/collectors_fixture.h"
#include "collectors/collectors_state.h"
#include "collectors/documents.h"
#include "collectors/notepad_window.h"
#include "platform/shell.h"
#include "play/slip_printer_window.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword.h"
#include "systems/sestine_document.h"

namespace {

// Fixture helpers read the notepad's status bar and memo; as the first test shows, panel 0 holds
// the cursor's row and column, panel 1 the modified mark and panel 2 the file name.
class Notepad : public qvtest::CollectorsTest {
 protected:
  QString panel(int i) const { return MainForm->StatusBar1[i]->text(); }
  QString text() const { return MainForm->Memo1->toPlainText(); }
};

}  // namespace

// Before any call the form is hidden, titled as unnamed, with both save controls off and an empty
// memo.
TEST_F(Notepad, StartsHiddenEmptyAndUnnamed) {
  EXPECT_FALSE(MainForm->isVisible());
  EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - Senza Nome");
  EXPECT_EQ(panel(0), "Ri: 0    Col: 0");
  EXPECT_EQ(panel(1), "");
  EXPECT_EQ(panel(2), "File: ");
  EXPECT_FALSE(MainForm->BtnSalva->isEnabled());
  EXPECT_FALSE(MainForm->Salva1->isEnabled());
  EXPECT_TRUE(text().isEmpty());
}

TEST_F(Notepad, EditingNewCloseFontPrintAndThePositionPanel) {
  MainForm->showWindow();
  // Setting lines counts as an edit: the mark appears and both save controls turn on together.
  MainForm->Memo1->setLines({"prima riga", "seconda"});
  EXPECT_EQ(panel(1), "Modificato");
  EXPECT_TRUE(MainForm->BtnSalva->isEnabled());
  EXPECT_TRUE(MainForm->Salva1->isEnabled());

  QTextCursor cursor = MainForm->Memo1->textCursor();
  // "prima riga" fills positions 0 to 9 and its newline is 10, so "seconda" starts at 11; 14 sits
  // after "sec", shown as row 2 and one-based column 4.
  cursor.setPosition(14);  // "seconda", after "sec"
  MainForm->Memo1->setTextCursor(cursor);
  EXPECT_EQ(panel(0), "Ri: 2   Col: 4");

  MainForm->impostanomefile(inFiles("nota.txt"));
  EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - nota.txt");
  // A new document forgets only the name and title; the memo text and the modified mark stay, and
  // each set line ends with "\n".
  MainForm->Nuovo1->trigger();
  EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - Senza Nome");
  EXPECT_EQ(panel(2), "File: ");
  EXPECT_EQ(panel(1), "Modificato") << "only the name is forgotten";
  EXPECT_EQ(text(), "prima riga\nseconda\n");

  const QFont before = MainForm->Memo1->font();
  MainForm->BtnFont->click();  // the double cancels the font dialog
  EXPECT_EQ(MainForm->Memo1->font(), before);

  // Each print sends the memo with lines ended by CRLF plus one more CRLF: "prima riga\nseconda\n"
  // gives "prima riga\r\nseconda\r\n\r\n", and an empty memo gives "\r\n".
  MainForm->ToolButton3->click();
  MainForm->Memo1->clear();
  MainForm->ToolButton3->click();
  EXPECT_EQ(platform.printedTexts, (QStringList{"prima riga\r\nseconda\r\n\r\n", "\r\n"}));

  // Exit hides the window with no box, even though the text is still marked modified.
  MainForm->BtnUscita->click();
  EXPECT_FALSE(MainForm->isVisible());
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

// The popup handler recomputes the menu: copy is on only with a selection, paste only with
// clipboard text.
TEST_F(Notepad, CopyAndPasteFollowTheClipboardAndTheSelection) {
  qv::setClipboardText({});
  MainForm->PopupMenu1Popup();
  EXPECT_FALSE(MainForm->Copia1->isEnabled());
  EXPECT_FALSE(MainForm->Incolla1->isEnabled());
  MainForm->Memo1->setPlainText("abc");
  MainForm->Memo1->selectAll();
  MainForm->PopupMenu1Popup();
  EXPECT_TRUE(MainForm->Copia1->isEnabled());
  MainForm->Copia1->trigger();
  EXPECT_EQ(qv::clipboardText(), "abc");
  MainForm->PopupMenu1Popup();
  EXPECT_TRUE(MainForm->Incolla1->isEnabled());
  MainForm->Memo1->moveCursor(QTextCursor::End);
  // The mark is cleared first, so the check below shows that the paste itself sets it again.
  MainForm->SetModified(false);
  MainForm->Incolla1->trigger();
  EXPECT_EQ(MainForm->Memo1->toPlainText(), "abcabc");
  EXPECT_EQ(panel(1), "Modificato");
}

// With no document kind set, open uses the text filter, turns CRLF into "\n" and reads byte E8 as
// "è"; a fresh load leaves the mark empty.
TEST_F(Notepad, WithoutADocumentItOpensAndSavesPlainText) {
  folder.write("files/lettera.txt", std::string("Caro amico,\r\n\xE8 tardi\r\n"));
  platform.openFileAnswers = {inFiles("lettera.txt")};
  MainForm->Apri1->trigger();
  ASSERT_EQ(platform.fileRequests.size(), 1);
  EXPECT_EQ(platform.fileRequests[0].title, "Apri un file di testo");
  EXPECT_EQ(platform.fileRequests[0].filter, "File di Testo (*.txt);;Tutti i file (*)");
  EXPECT_EQ(text(), "Caro amico,\nè tardi\n");
  EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - lettera.txt");
  EXPECT_EQ(panel(1), "");

  MainForm->Memo1->addLine("a domani");
  MainForm->Salva1->trigger();  // its own file: no dialog
  EXPECT_EQ(platform.fileRequests.size(), 1);
  // Saving writes CRLF line ends and "è" back as the single byte it was read from, then clears the
  // mark.
  EXPECT_EQ(folder.read("files/lettera.txt"), "Caro amico,\r\n\xE8 tardi\r\na domani\r\n");
  EXPECT_EQ(panel(1), "");

  platform.saveFileAnswers = {inFiles("copia.txt")};
  // Save-as asks under its own title, writes the same bytes to the new name and retitles the
  // window.
  MainForm->Salvaconnome1->trigger();
  EXPECT_EQ(platform.fileRequests.back().title, "Salva il file di testo");
  EXPECT_EQ(folder.read("files/copia.txt"), folder.read("files/lettera.txt"));
  EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - copia.txt");
}

namespace {

// A crossword document of an empty 6 by 6 grid with no developed line.
std::vector<std::string> wholeCrossword() {
  qv::CrosswordDocument crossword;
  crossword.rows = crossword.columns = "6";
  crossword.lineCount = "0";
  crossword.wheel = "Su Tutte le Ruote";
  return qv::crosswordDocumentLines(crossword);
}

// A whole sestine system without a development: "10 numeri in 10 sestine", its slots empty.
std::vector<std::string> wholeSestine() {
  qv::SestineDocument sestine;
  sestine.system = 1;
  sestine.slipCost = "1";
  sestine.totalCost = "10";
  sestine.stakes = {"0,8", "0,2", "0", "0"};
  sestine.drawNumber = "12";
  sestine.wheel = "Su Tutte le Ruote";
  return qv::sestineDocumentLines(sestine);
}

}  // namespace

// For kinds 69, 71 and 72 the first line must equal the kind's word exactly: a capitalised word or
// a trailing space is refused with one warning each, a cancel adds nothing.
TEST_F(Notepad, TheOpenFrameChecksTheFirstLineOfEveryKind) {
  struct Case {
    int kind;
    const char* word;
    const char* filter;
    const char* second = "12";  // the second line of a document its window takes
  };
  // The Memorandum, "Crea il Tuo Sistema Ridotto" and kinds 67 and 68 open into their windows,
  // which check the whole document (their own tests).
  const Case cases[] = {
      {69, "cruciverba", "File Schede (*.cru);;Tutti i file (*)"},
      {71, "sistemi in sestine", "File Sistemi in Sestine (*.sis);;Tutti i file (*)"},
      {72, "tua schedina", "File Stampa Schedine (*.ssc);;Tutti i file (*)", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Records are cleared on each pass so request and message counts belong to this kind alone.
    platform.clearRecords();
    platform.fileRequests.clear();
    // Resetting the name makes the title check below depend only on the file accepted here.
    MainForm->Nuovo1->trigger();
    collectorsState.tipofile = c.kind;
    // The crossword's and the sestine window take their documents: a whole one passes their check.
    const std::vector<std::string> goodLines =
        c.kind == 69   ? wholeCrossword()
        : c.kind == 71 ? wholeSestine()
                       : std::vector<std::string>{c.word, c.second};
    const std::string good = qv::documentBytes(goodLines);
    // The word with its first letter upper-cased, e.g. "cruciverba" gives "Cruciverba\r\n12\r\n".
    const std::string capital = std::string(1, char(std::toupper(c.word[0]))) + (c.word + 1) + "\r\n12\r\n";
    folder.write("files/buono.doc", good);
    folder.write("files/maiuscolo.doc", capital);
    folder.write("files/spazio.doc", std::string(c.word) + " \r\n");
    // Answers are taken in order by the four presses: two refused files, an empty answer taken as
    // a cancel, then the good file.
    platform.openFileAnswers = {inFiles("maiuscolo.doc"), inFiles("spazio.doc"), {}, inFiles("buono.doc")};
    for (int press = 0; press < 4; ++press) MainForm->Apri1Click();
    ASSERT_EQ(platform.fileRequests.size(), 4);
    EXPECT_EQ(platform.fileRequests[0].filter, c.filter);
    // The dialog starts in the "files" folder under the fixture's folder.
    EXPECT_EQ(platform.fileRequests[0].directory, QDir(folder.path()).filePath("files"));
    EXPECT_EQ(platform.messages, QStringList(2, "Attenzione: il file che stai cercando di aprire non è valido"));
    QStringList expected;
    for (const std::string& line : goodLines) expected << QString::fromStdString(line);
    EXPECT_EQ(MainForm->Memo1->lines(), expected);
    EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - buono.doc");
  }
}

// Kind 68 with text already in place: a cancel and a refused file both leave memo, title and mark
// as they were.
TEST_F(Notepad, ARefusedOrCancelledOpenChangesNothing) {
  collectorsState.tipofile = 68;
  MainForm->Memo1->setLines({"testo di prima"});
  MainForm->SetModified(false);
  folder.write("altro.sir", "sistemi ridotti\r\n");
  // The folder is removed so the next open is seen to create it again.
  ASSERT_TRUE(QDir(folder.path()).rmdir("files"));
  platform.openFileAnswers = {{}, QDir(folder.path()).filePath("altro.sir")};
  MainForm->Apri1Click();
  EXPECT_TRUE(folder.exists("files")) << "the folder is there even after a cancel";
  EXPECT_TRUE(platform.messages.isEmpty());
  MainForm->Apri1Click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: il file che stai cercando di aprire non è valido"});
  EXPECT_EQ(MainForm->Memo1->lines(), QStringList{"testo di prima"});
  EXPECT_EQ(MainForm->windowTitle(), "Blocco Notes - Senza Nome");
  EXPECT_EQ(panel(1), "");
}

// The sestine kind keeps its own file: a later kind 72 save never writes into it.
TEST_F(Notepad, EachKindSavesIntoItsOwnFile) {
  // Kind 71 saved under a name; a later plain save of kind 72 must not land in it.
  collectorsState.tipofile = 71;
  MainForm->Memo1->setLines({"sistemi in sestine", "1"});
  platform.saveFileAnswers = {inFiles("sestine.sis")};
  MainForm->showWindow();
  // Save-as for kind 71 uses the .sis filter and suffix and, unlike the plain save below, keeps
  // the notepad shown.
  MainForm->Salvaconnome1Click();
  ASSERT_EQ(platform.fileRequests.size(), 1);
  EXPECT_EQ(platform.fileRequests[0].filter, "File Sistemi in Sestine (*.sis);;Tutti i file (*)");
  EXPECT_EQ(platform.fileRequests[0].title, "Salva il file di testo");
  EXPECT_EQ(platform.fileRequests[0].defaultSuffix, "sis");
  EXPECT_EQ(folder.read("files/sestine.sis"), "sistemi in sestine\r\n1\r\n");
  EXPECT_TRUE(MainForm->isVisible()) << "a sestine save-as leaves the notepad on screen";

  collectorsState.tipofile = 72;
  MainForm->Memo1->setLines({"tua schedina", "3"});
  platform.saveFileAnswers = {inFiles("schedina.ssc")};
  // Kind 72 has no file of its own yet, so the plain save falls back to the dialog.
  MainForm->Salva1Click();
  EXPECT_EQ(platform.fileRequests.size(), 2) << "kind 72 has no file yet: the dialog opens";
  EXPECT_EQ(folder.read("files/sestine.sis"), "sistemi in sestine\r\n1\r\n");
  EXPECT_EQ(folder.read("files/schedina.ssc"), "tua schedina\r\n3\r\n");

  collectorsState.tipofile = 71;
  MainForm->Memo1->setLines({"sistemi in sestine", "2"});
  // Kind 71 already has a file, so the plain save rewrites it directly and then hides the notepad.
  MainForm->BtnSalvaClick();
  EXPECT_EQ(platform.fileRequests.size(), 2) << "kind 71 writes its own file without asking";
  EXPECT_EQ(folder.read("files/sestine.sis"), "sistemi in sestine\r\n2\r\n");
  EXPECT_FALSE(MainForm->isVisible());
}

// Kind 70 has no document filter, so its save offers the plain text filter and writes CRLF lines.
TEST_F(Notepad, ATextThatIsNoDocumentIsSavedAsPlainText) {
  collectorsState.tipofile = 70;
  MainForm->Memo1->setLines({"Analisi del genio", "riga"});
  platform.saveFileAnswers = {inFiles("log.txt")};
  MainForm->BtnSalvaClick();
  ASSERT_EQ(platform.fileRequests.size(), 1);
  EXPECT_EQ(platform.fileRequests[0].filter, "File di Testo (*.txt);;Tutti i file (*)");
  EXPECT_EQ(folder.read("files/log.txt"), "Analisi del genio\r\nriga\r\n");
}

// The colouring finds a board button by the name "b" plus the number; 0, -3 and 91 match no button
// and change nothing.
TEST_F(Notepad, MarksNumbersOnTheBoardsByButtonName) {
  auto* b5 = qv::child<qv::Button>(sistem, "b5");
  auto* b90 = qv::child<qv::Button>(Form69, "b90");
  const QColor before = b5->palette().color(QPalette::ButtonText);
  for (int n : {0, -3, 91}) {
    collectorsState.numerodacolorare = n;
    MainForm->coloranumeri();
  }
  EXPECT_EQ(b5->palette().color(QPalette::ButtonText), before);
  collectorsState.numerodacolorare = 5;
  MainForm->coloranumeri();
  // A second call for the same number keeps the green rather than switching it back.
  MainForm->coloranumeri();
  EXPECT_EQ(b5->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
  collectorsState.numerodacolorare = 90;
  // The second routine colours the same way on the other board.
  MainForm->coloranumeri2();
  EXPECT_EQ(b90->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
}
