// The dream-book window on a small dictionary: the search, the saved numbers, the
// keyword marks, Enter, "Pulisci Tutto", the report and the export to the Memorandum.
#include "methods/dream_book_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "collectors/collectors_fixture.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "shared/text.h"
#include "support/paths.h"

namespace {

// The export's success message, reused by the checks below.
const char* kSuccess =
    "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.";

// A small dictionary, Windows-1252 with CR LF as the real one.
std::string dictionary() {
  // Each entry covers a case: Cane repeats 6, Città is accented, Gatto has AAA for overlapping
  // keywords, Senza has no number, and Tanti has more numbers than labels.
  std::string text =
      "Cane| amico fedele| 6\r\n"
      "-  cane che abbaia| 21\r\n"
      "-  Cani in branco| 12,6\r\n"
      "-  un bel Cane| 44\r\n"
      "Citt\xE0| vita piena| 70\r\n"
      "-  sconosciuta| 22\r\n"
      "Gatto| animale| 3\r\n"
      "-  nero| 17,33\r\n"
      "-  bianco e AAA| 8\r\n"
      "Senza| niente\r\n"
      "-  proprio niente\r\n"
      "Tanti| numeri\r\n";
  // Forty meanings give forty different numbers, eight more than the 32 labels.
  for (int n = 1; n <= 40; ++n) text += "-  numero| " + std::to_string(n) + "\r\n";
  // Only the 7 after the last bar counts. 1960, 5a and 95 are digit runs that make no number.
  text += "Rotto| anno 1960; 5a; 95| 7\r\n";
  return text;
}

class DreamBook : public qvtest::CollectorsTest {
 protected:
  // The base setup runs first, then the dictionary is written into the folder before the window
  // opens.
  void SetUp() override {
    qvtest::CollectorsTest::SetUp();
    folder.write("cabala.dat", dictionary());
    Form61->apri();
  }
  // Types the word and clicks the search button.
  void search(const QString& word) {
    Form61->Edit1->write(word);
    Form61->BitBtn1->click();
  }
  // Returns the non-empty captions in label order, whether shown or not.
  static QStringList captions(const std::array<qv::Label*, 32>& labels) {
    QStringList out;
    for (qv::Label* label : labels)
      if (!label->text().isEmpty()) out << label->text();
    return out;
  }
  // Returns the captions of labels visible within the window, so hidden labels that keep their
  // text are left out.
  static QStringList visible(const std::array<qv::Label*, 32>& labels) {
    QStringList out;
    for (qv::Label* label : labels)
      if (label->isVisibleTo(Form61)) out << label->text();
    return out;
  }
  static QString result() { return Form61->RichEdit1->toPlainText(); }
  // A text cursor reports the format of the character before it, so the cursor is placed one past
  // the position. For example, formatAt(0) reads the first character.
  static QTextCharFormat formatAt(int position) {
    QTextCursor cursor(Form61->RichEdit1->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
  }
  // A character counts as marked only if it is both bold and blue.
  static bool marked(int position) {
    const QTextCharFormat f = formatAt(position);
    return f.fontWeight() == QFont::Bold && f.foreground().color() == QColor(Qt::blue);
  }
  // Labels are counted from 1 as on screen, and a real mouse click goes to p[k-1].
  static void clickDream(int k) { QTest::mouseClick(Form61->p[k - 1], Qt::LeftButton); }
  static void clickSaved(int k) { QTest::mouseClick(Form61->s[k - 1], Qt::LeftButton); }
};

TEST_F(DreamBook, SearchShowsTheEntryAndItsNumbers) {
  search("gatto");
  // The typed word is shown capitalised.
  EXPECT_EQ(Form61->Edit1->text(), "Gatto");
  EXPECT_EQ(result(), "Gatto\nanimale 3\nnero 17 33\nbianco e AAA 8");
  EXPECT_EQ(visible(Form61->p), (QStringList{"3", "17", "33", "8"}));
  EXPECT_EQ(Form61->p[1]->toolTip(), "Clicca per salvare il numero 17");
  EXPECT_TRUE(Form61->Image80->isVisibleTo(Form61));
  EXPECT_FALSE(Form61->Label41->isVisibleTo(Form61));
  // The progress bar spans the dictionary's lines, with the last line index as its maximum, and it
  // is back to 0 after the search.
  EXPECT_EQ(Form61->ProgressBar1->value(), 0);
  EXPECT_EQ(Form61->ProgressBar1->maximum(), static_cast<int>(qv::splitLines(dictionary()).size()) - 1);
  EXPECT_TRUE(Form61->BitBtn4->isEnabled());
  EXPECT_TRUE(Form61->Edit2->isEnabled());
  EXPECT_TRUE(Form61->BitBtn5->isEnabled());
  EXPECT_TRUE(Form61->BitBtn3->isEnabled());
  // The word line in bold blue, the rest in the box's own font.
  EXPECT_TRUE(marked(0));
  // "Gatto\n" covers positions 0 to 5, so position 7 falls in "animale 3".
  EXPECT_FALSE(marked(7));

  // An accented headword, as typed; repeats at their last place.
  search("Città");
  EXPECT_EQ(result(), "Città\nvita piena 70\nsconosciuta 22");
  search("Cane");
  // The four meanings give 6, 21, 12, 6 and 44. The first 6 gives way to its later place, leaving
  // 21 12 6 44.
  EXPECT_EQ(visible(Form61->p), (QStringList{"21", "12", "6", "44"}));

  // More than 32 numbers: the first 32 and the note.
  search("Tanti");
  EXPECT_EQ(visible(Form61->p).size(), 32);
  // The thirty-second label shows 32, since the numbers follow the order of the meanings.
  EXPECT_EQ(Form61->p[31]->text(), "32");
  EXPECT_TRUE(Form61->Label41->isVisibleTo(Form61));

  // Digit runs that are no number raise nothing.
  search("Rotto");
  EXPECT_EQ(visible(Form61->p), QStringList{"7"});
  // The note left by Tanti goes away once a search stays within the labels.
  EXPECT_FALSE(Form61->Label41->isVisibleTo(Form61));

  // An entry without numbers, and a word without entry.
  search("Senza");
  EXPECT_TRUE(visible(Form61->p).isEmpty());
  // With no numbers there is no tip icon.
  EXPECT_FALSE(Form61->Image80->isVisibleTo(Form61));
  search("Leone");
  EXPECT_EQ(result(), "");
  EXPECT_TRUE(visible(Form61->p).isEmpty());
  // Without an entry, the keyword button is disabled.
  EXPECT_FALSE(Form61->BitBtn4->isEnabled());
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
}

TEST_F(DreamBook, WordChecksChangeNothing) {
  search("gatto");
  for (const char* word : {"", " gatto", "due parole", "cane "}) {
    platform.clearRecords();
    search(word);
    // Each refused word gives one message, empties the word field, and leaves the last result and
    // its four numbers.
    ASSERT_EQ(platform.messages.size(), 1) << word;
    EXPECT_TRUE(platform.messages[0].startsWith(*word ? "Attenzione: non è possibile inserire più di una parola"
                                                      : "Attenzione: inserire una parola"))
        << word;
    EXPECT_EQ(Form61->Edit1->text(), "");
    EXPECT_EQ(result(), "Gatto\nanimale 3\nnero 17 33\nbianco e AAA 8") << word;
    EXPECT_EQ(visible(Form61->p).size(), 4) << word;
  }

  // No dictionary: the error box, the word capitalised, the numbers as they were.
  QFile::remove(folder.path() + "/cabala.dat");
  platform.clearRecords();
  search("cane");
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(Form61->Edit1->text(), "Cane");
  EXPECT_EQ(visible(Form61->p).size(), 4);
}

TEST_F(DreamBook, SavedNumbersTakeTheFirstFreeLabel) {
  search("Gatto");
  clickDream(2);
  // The second click on 17 finds it already saved and adds nothing.
  clickDream(2);  // saved once
  EXPECT_EQ(captions(Form61->s), QStringList{"17"});
  EXPECT_EQ(Form61->s[0]->toolTip(), "Clicca per eliminare il numero 17");
  EXPECT_TRUE(Form61->esporta->isEnabled());
  EXPECT_TRUE(Form61->Image81->isVisibleTo(Form61));

  // Fill the 32 labels, free s5: the next number goes there.
  clickSaved(1);
  // After the first label is freed, 51 to 82 fill all 32 labels through the same check a click
  // uses.
  for (int n = 1; n <= 32; ++n) Form61->ControllaDoppioni(QString::number(n + 50));
  EXPECT_EQ(captions(Form61->s).size(), 32);
  clickDream(1);  // 3: no room
  // Clicking 3 with no free label shows Label3, and a second try keeps it shown.
  EXPECT_TRUE(Form61->Label3->isVisibleTo(Form61));
  clickDream(1);
  EXPECT_TRUE(Form61->Label3->isVisibleTo(Form61));
  // Freeing s5, which held 55, leaves the note until a save succeeds.
  clickSaved(5);  // 55 goes, the note stays
  EXPECT_TRUE(Form61->Label3->isVisibleTo(Form61));
  EXPECT_FALSE(Form61->s[4]->isVisibleTo(Form61));
  clickDream(1);
  EXPECT_FALSE(Form61->Label3->isVisibleTo(Form61));
  EXPECT_EQ(Form61->s[4]->text(), "3");
  // A number already saved, with every label taken: nothing, no note.
  Form61->ControllaDoppioni("3");
  EXPECT_FALSE(Form61->Label3->isVisibleTo(Form61));

  // Saved numbers outlive a new search; removing them all disables the export.
  search("Cane");
  EXPECT_EQ(Form61->s[4]->text(), "3");
  // Clicking all 32 labels frees every one.
  for (int k = 1; k <= 32; ++k) clickSaved(k);
  EXPECT_FALSE(Form61->esporta->isEnabled());
  EXPECT_FALSE(Form61->Image81->isVisibleTo(Form61));
  EXPECT_TRUE(Form61->BitBtn3->isEnabled());  // the search's text and numbers remain
}

TEST_F(DreamBook, KeywordMarksAndUnmarks) {
  search("Cane");
  // "Cane\namico fedele 6\ncane che abbaia 21\nCani in branco 12 6\nun bel Cane 44"
  const QString text = result();
  // The expected places are 0, the start of "Cani" and the start of "Cane" in "un bel Cane". bel
  // adds 4 to skip "bel ".
  const int cani = text.indexOf("Cani"), bel = text.indexOf("bel Cane") + 4;
  Form61->Edit2->write("Can");
  Form61->BitBtn4->click();
  for (int at : {0, cani, bel}) EXPECT_TRUE(marked(at)) << at;
  // The search matches case exactly, so "cane" stays unmarked.
  EXPECT_FALSE(marked(text.indexOf("cane")));
  // The cursor ends at the start of the fifth line, which holds the last match, with no selection.
  EXPECT_EQ(Form61->RichEdit1->textCursor().position(), Form61->RichEdit1->document()->findBlockByNumber(4).position());
  EXPECT_FALSE(Form61->RichEdit1->textCursor().hasSelection());

  // Another keyword: the old places regular black, the new ones marked; one missing marks nothing.
  Form61->Edit2->write("abbaia");
  // Return in the keyword field marks just as the button does.
  QTest::keyClick(Form61->Edit2, Qt::Key_Return);
  EXPECT_FALSE(marked(cani));
  // Unmarked places go back to black, not just to regular weight.
  EXPECT_EQ(formatAt(cani).foreground().color(), QColor(Qt::black));
  EXPECT_TRUE(marked(text.indexOf("abbaia")));
  Form61->Edit2->write("Leone");
  Form61->BitBtn4->click();
  EXPECT_FALSE(marked(text.indexOf("abbaia")));

  search("Gatto");
  Form61->Edit2->write("AA");
  Form61->BitBtn4->click();
  // Places don't overlap. In AAA the pair at 0 is marked, and the third A, which could only belong
  // to a pair starting at 1, stays plain.
  const int aaa = result().indexOf("AAA");
  EXPECT_TRUE(marked(aaa));
  EXPECT_TRUE(marked(aaa + 1));
  EXPECT_FALSE(marked(aaa + 2));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(DreamBook, EnterSearchesAndPulisciTuttoClears) {
  Form61->Edit1->write("gatto");
  // Return in the word field runs the search.
  QTest::keyClick(Form61->Edit1, Qt::Key_Return);
  EXPECT_EQ(result().section('\n', 0, 0), "Gatto");
  clickDream(1);
  Form61->Edit2->write("nero");
  // Pulisci Tutto clears the word, the result, and the shown and saved numbers, but leaves the
  // keyword text.
  Form61->BitBtn3->click();
  EXPECT_EQ(Form61->Edit1->text(), "");
  EXPECT_EQ(result(), "");
  EXPECT_TRUE(captions(Form61->p).isEmpty());
  EXPECT_TRUE(captions(Form61->s).isEmpty());
  for (QWidget* w : std::initializer_list<QWidget*>{Form61->BitBtn3, Form61->esporta, Form61->Edit2, Form61->BitBtn4,
                                                    Form61->BitBtn5})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(Form61->Image80->isVisibleTo(Form61));
  EXPECT_FALSE(Form61->Image81->isVisibleTo(Form61));
  EXPECT_EQ(Form61->Edit2->text(), "nero");
  // Typing a word enables "Pulisci Tutto" again.
  QTest::keyClicks(Form61->Edit1, "x");
  EXPECT_TRUE(Form61->BitBtn3->isEnabled());
}

TEST_F(DreamBook, PrintsTheReport) {
  search("Gatto");
  Form61->BitBtn5->click();
  // Exactly one text goes to the printer.
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  EXPECT_EQ(lines[1], QString(24, ' ') + "La Cabala dei Sogni: Il Significato e i Numeri per la Parola: Gatto");
  EXPECT_EQ(lines[5], "Parola: Gatto");
  EXPECT_EQ(lines.mid(8, 4), (QStringList{"Gatto", "animale 3", "nero 17 33", "bianco e AAA 8"}));
  EXPECT_EQ(lines[16], "3 17 33 8    ");
  EXPECT_EQ(lines[17], "       ");
  EXPECT_EQ(lines[23], "La Cabala dei Sogni - by www.quadrivento.it");
}

TEST_F(DreamBook, ExportsTheSavedNumbers) {
  search("Gatto");
  clickDream(1);  // 3
  clickDream(3);  // 33
  clickDream(2);  // 17
  clickSaved(2);  // s2 free: 3, _, 17
  Form49->Edit[0]->write("1");
  Form49->Edit[1]->write("2");
  // A blank counts as taken, so with slots 1, 2 and 4 taken the numbers go to slots 3 and 5.
  Form49->Edit[3]->write(" ");
  Form49->ComboBox5->clear();
  Form49->ComboBox5->write("Su Bari");
  platform.clearRecords();
  Form61->esporta->click();
  EXPECT_EQ(Form49->Edit[2]->text(), "3");
  // The blank in slot 4 is left untouched.
  EXPECT_EQ(Form49->Edit[3]->text(), " ");
  EXPECT_EQ(Form49->Edit[4]->text(), "17");
  EXPECT_EQ(Form49->Edit[4]->toolTip(), "Numero Importato da Cabala dei Sogni");
  EXPECT_EQ(platform.messages, QStringList{kSuccess});
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form49->ComboBox5->count(), 1);
  EXPECT_FALSE(Form49->isVisible());
  // The export leaves the saved labels as they were.
  EXPECT_EQ(captions(Form61->s), (QStringList{"3", "17"}));

  // Room for one: the first number, the message, the Memorandum shown.
  for (int k = 7; k <= 32; ++k) Form49->Edit[k - 1]->write("9");
  platform.clearRecords();
  Form61->esporta->click();
  EXPECT_EQ(Form49->Edit[5]->text(), "3");
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: spazio in Memorandum insufficiente"});
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(platform.modalWindows.isEmpty());

  // Full: the message and the Memorandum brought forward, nothing written.
  collectorsState.provenienzamemo = "prima";
  platform.clearRecords();
  Form61->esporta->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri"});
  // A full Memorandum leaves the source marker as set.
  EXPECT_EQ(collectorsState.provenienzamemo, "prima");
  // Already open, the Memorandum comes to the front instead of a second modal showing.
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(platform.modalWindows.isEmpty());
}

TEST_F(DreamBook, HelpAndTips) {
  Form61->SpeedButton1->click();
  search("Gatto");
  QTest::mouseClick(Form61->Image80, Qt::LeftButton);
  clickDream(1);
  QTest::mouseClick(Form61->Image81, Qt::LeftButton);
  // The help and the two tips each give one message, and both tips give the same text.
  ASSERT_EQ(platform.messages.size(), 3);
  EXPECT_TRUE(platform.messages[0].startsWith("Scopri il significato dei tuoi sogni"));
  EXPECT_TRUE(platform.messages[0].endsWith("tramite il pulsante \"Stampa Risultati\"."));
  EXPECT_TRUE(platform.messages[1].startsWith("In alcune pagine del programma troverai delle icone"));
  EXPECT_EQ(platform.messages[2], platform.messages[1]);
}

TEST_F(DreamBook, TheShippedDictionaryAnswersTheHelpExamples) {
  QFile in(QString::fromStdString(qvtest::dataDir()) + "/cabala.dat");
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  // The shipped dictionary is copied over the small one, and each help example must then give at
  // least one number.
  folder.write("cabala.dat", in.readAll().toStdString());
  for (const char* word : {"gatto", "cane"}) {
    search(word);
    EXPECT_FALSE(visible(Form61->p).isEmpty()) << word;
  }
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

}  // namespace
