// Adding a draw, editing the shown draw and editing a draw's date, driven through
// the windows on a small archive in a temporary program folder; the files are
// compared byte for byte.
#include <gtest/gtest.h>

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <map>

#include "archive/add_draw_window.h"
#include "archive/archive_changes.h"
#include "archive/archive_state.h"
#include "archive/date_edit_window.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/file_set.h"
#include "archive/national_add_window.h"
#include "archive/paste_import_window.h"
#include "archive/update_window.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "shared/text.h"
#include "support/disk_fault.h"
#include "support/draw_evenings.h"
#include "support/program_folder.h"
#include "support/shared_view.h"

namespace {

// Size of the fixture archive: the next add becomes draw 6741, and every expected date line and
// count below is derived from it.
constexpr int kDraws = 6740;
// Expected whenever any number box or date box is empty, including a box left blank by a paste or
// emptied before Enter.
const QString kEmptyBox =
    "Una o piu' celle sono vuote, devi scrivere tutti i 50 numeri e la data dell'estrazione da aggiungere";
// Shown when the year has fewer than four digits. The year box is then rewritten, "34" as "2034"
// and "25" as "2025", and nothing is written until the user presses again.
const QString kYearMessage =
    "Attenzione: l'Anno va inserito scrivendo le 4 cifre che lo compongono! La data che hai inserito verrà "
    "modificata per rispettare i criteri di inserimento. Controlla che l'anno inserito sia giusto e premi di "
    "nuovo il pulsante aggiungi.";

// The 50 raw bytes of a record. An expected file is built by appending or splicing these bytes,
// e.g. the archive after an add equals archive + bytesOf(r).
std::string bytesOf(const qv::DrawRecord& r) { return std::string(reinterpret_cast<const char*>(r.data()), r.size()); }

// The text with line d (from 1) replaced.
std::string withLine(const std::string& text, int d, const std::string& line) {
  // Line d sits at index d - 1. The lines are joined again with CRLF endings so the result
  // compares byte for byte with datelista.txt.
  std::vector<std::string> lines = qv::splitLines(text);
  lines[d - 1] = line;
  return qv::joinLinesCrlf(lines);
}

// Types a draw into "Aggiungi Estrazione".
void typeDraw(const qv::DrawRecord& r, const QString& weekday, const QString& day, const QString& month,
              const QString& year) {
  // Numbers are typed without padding, e.g. 7 as "7". A test that needs "07" overwrites the box
  // afterwards.
  for (int k = 0; k < 50; ++k) Form7->Edit[k]->setText(QString::number(r[k]));
  Form7->ComboBox1->write(weekday);
  Form7->Edit51->setText(day);
  Form7->Edit52->setText(month);
  Form7->Edit53->setText(year);
}

// The program folder as the repair's messages name it, where it keeps the files it sets aside.
QString shownFolder(const qvtest::ProgramFolder& folder) {
  // canonicalPath resolves links and native separators match the platform, so the text equals the
  // folder as the repair messages print it.
  return QDir::toNativeSeparators(QDir(folder.path()).canonicalPath());
}

// Runs the events until `done` (the watch's notices, the retry of a reading), five seconds
// at most; whether it came.
bool eventually(const std::function<bool()>& done) {
  // Polls every 10 ms while events run. The final call to done() means a success that lands just
  // at the deadline still counts.
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QTest::qWait(10);
  return done();
}

QString shownDate() {
  // Joins four main-window labels in the form the tests compare, e.g. "martedì 7/3/2034": day and
  // month appear without leading zeros.
  return Form1->giornoo->text() + " " + Form1->gg->text() + "/" + Form1->mm->text() + "/" + Form1->aa->text();
}

// Each test starts the program on a 6740-draw archive and compares the files with the copies read
// in SetUp.
class ArchiveWriters : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    qvtest::writeSampleArchive(folder, kDraws, 1);  // draw 10: no wheel drawn
    // Kept before the program starts, so every later byte comparison is against the files as
    // written by writeSampleArchive.
    archive = folder.read("arcena.sl1");
    dates = folder.read("datelista.txt");
    startProgram();
    // Boxes shown during start-up are cleared, so each test sees only the boxes its own actions
    // raise.
    platform.clearRecords();
  }
  // Check made after every refusal: both files as in SetUp, no arcena2.sl1 (only a written change
  // makes one), and the last draw still 6740 in memory.
  void expectFilesUnchanged() const {
    EXPECT_EQ(folder.read("arcena.sl1"), archive);
    EXPECT_EQ(folder.read("datelista.txt"), dates);
    EXPECT_FALSE(folder.exists("arcena2.sl1"));
    EXPECT_EQ(archiveState.ultimaestrazione, kDraws);
  }
  std::string archive, dates;
};

}  // namespace

TEST_F(ArchiveWriters, AddAppendsTheDrawAndItsDateAndShowsIt) {
  // Opens "Aggiungi Estrazione" from the main window; the add window must be visible before
  // typing.
  Form1->BitBtn12->click();
  ASSERT_TRUE(Form7->isVisible());
  qv::DrawRecord r = qvtest::sampleRecord(500);
  r[0] = 7;
  typeDraw(r, "martedì", "7", "3", "2034");
  // The first number typed as "07": it is written as byte 7 and shown back as "7", so a leading
  // zero is accepted.
  Form7->Edit[0]->setText("07");
  // No to the "add more?" question, so the add window closes and its boxes are cleared.
  platform.confirmAnswers = {false};
  Form7->BitBtn1->click();

  // The success question is the only box raised: no message and no error.
  EXPECT_EQ(platform.questions, QStringList{"Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?"});
  EXPECT_TRUE(platform.messages.isEmpty() && platform.errors.isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(folder.read("arcena.sl1"), archive + bytesOf(r));
  // The backup generation holds the archive exactly as it was before this add.
  EXPECT_EQ(folder.read("arcena2.sl1"), archive);
  // The new line is draw number, weekday number (martedì 02), then day, month and four-digit year,
  // zero padded, ending in CRLF.
  EXPECT_EQ(folder.read("datelista.txt"), dates + "6741 02 07 03 2034\r\n");
  EXPECT_EQ(archiveState.ultimaestrazione, kDraws + 1);
  EXPECT_EQ(archiveState.estrazionecorrente, kDraws + 1);
  // Draw count, shown draw and date count all move to 6741 together, so files and memory agree
  // after the add.
  EXPECT_EQ(archiveState.quantedate, kDraws + 1);
  EXPECT_EQ(Form1->tot->text(), "6741");
  EXPECT_EQ(Form1->caselle[0]->text(), "7");
  EXPECT_EQ(Form1->caselle[49]->text(), QString::number(r[49]));
  // Draw 6741 has no national draw in the sample data, so its national boxes are left blank
  // instead of showing 0.
  EXPECT_EQ(Form1->rn[0]->text(), "") << "the new draw has no national draw yet: not shown as zeros";
  EXPECT_EQ(Form1->nationalNotice->text(), "La Ruota Nazionale arriva solo all'estrazione n° 3893: per avere le "
                                           "successive usa \"Aggiornamento Rapido Ruota Nazionale\".");
  EXPECT_EQ(shownDate(), "martedì 7/3/2034");
  EXPECT_FALSE(Form7->isVisible());
  // Number boxes and date boxes are emptied after the add, while the weekday choice stays for the
  // next draw.
  for (auto* box : Form7->Edit) EXPECT_TRUE(box->text().isEmpty());
  for (auto* box : {Form7->Edit51, Form7->Edit52, Form7->Edit53}) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_EQ(Form7->ComboBox1->text(), "martedì");
}

TEST_F(ArchiveWriters, AnsweringYesKeepsTheWindowForTheNextDrawAndOneBackup) {
  Form1->BitBtn12->click();
  // With no answer queued, the success question is answered Yes, so the window stays open.
  // "Lunedì" with a capital is accepted: the shown date later reads "lunedì".
  typeDraw(qvtest::sampleRecord(1), "Lunedì", "3", "12", "2035");
  Form7->BitBtn1->click();
  EXPECT_TRUE(Form7->isVisible());
  for (auto* box : Form7->Edit) EXPECT_TRUE(box->text().isEmpty());
  const std::string afterFirst = folder.read("arcena.sl1");

  // The second draw reuses the weekday the window kept after the first add.
  typeDraw(qvtest::sampleRecord(2), Form7->ComboBox1->text(), "10", "12", "2035");
  Form7->BitBtn1->click();
  // The backup is replaced by each add: after two adds it holds the file as it was after the first
  // add, not the original.
  EXPECT_EQ(folder.read("arcena2.sl1"), afterFirst) << "one generation only";
  EXPECT_EQ(folder.read("arcena.sl1"), archive + bytesOf(qvtest::sampleRecord(1)) + bytesOf(qvtest::sampleRecord(2)));
  // Two lines numbered 6741 and 6742, weekday 01 for lunedì, one week apart.
  EXPECT_EQ(folder.read("datelista.txt"), dates + "6741 01 03 12 2035\r\n6742 01 10 12 2035\r\n");
  EXPECT_EQ(Form1->tot->text(), "6742");
  EXPECT_EQ(shownDate(), "lunedì 10/12/2035");
}

TEST_F(ArchiveWriters, AddRefusesBadInputBeforeAnyFileChanges) {
  struct Case {
    // Boxes 0 to 49 are the numbers in groups of five per wheel. Box 12 is in the third group and
    // box 45 in the tenth, named Firenze and Venezia in the messages below.
    int box;  // 0..49 a number box, 50..52 day, month, year, 53 the weekday
    QString text;
    // Exactly one of message and error is set in each case. A text that is not a number raises an
    // error box ("x", ""); every other refusal is a plain message.
    QString message;  // a plain message, or else the error box
    QString error;
  };
  // Suffix shared by the date refusals, appended so each expected message reads in full.
  const QString check = ": controlla il giorno, il mese e l'anno.";
  const Case cases[] = {
      {30, "", kEmptyBox, ""},
      {50, "", kEmptyBox, ""},
      {12, "91", "Attenzione: sulla ruota di Firenze il numero 91 non è valido: i numeri vanno da 1 a 90.", ""},
      {1, "1", "Attenzione: sulla ruota di Bari il numero 1 è ripetuto: i cinque numeri di una ruota devono essere diversi.", ""},
      {45, "0", "Attenzione: sulla ruota di Venezia il numero 0 non è valido: i numeri vanno da 1 a 90.", ""},
      {20, "x", "", "'x' is not a valid integer value"},
      {53, "Lunedx",
       "Attenzione: \"Lunedx\" non è un giorno della settimana: scegli il giorno dall'elenco (da lunedì a domenica).",
       ""},
      {51, "13", "Attenzione: la data 22/13/2023 non esiste" + check, ""},
      {53, "domenica",
       "Attenzione: il 22/07/2023 è sabato, non domenica: scegli il giorno della settimana giusto, o correggi la data.",
       ""},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    // Each case starts from a complete valid entry, so only the one changed box can cause the
    // refusal.
    typeDraw(qvtest::sampleRecord(0), "sabato", "22", "07", "2023");  // the evening after the last draw's
    if (c.box < 50) Form7->Edit[c.box]->setText(c.text);
    else if (c.box == 53) Form7->ComboBox1->write(c.text);
    else std::array{Form7->Edit51, Form7->Edit52, Form7->Edit53}[c.box - 50]->setText(c.text);
    Form7->BitBtn1->click();
    // Exactly one box per case, or none of that kind: a refusal raises nothing beyond its own
    // message.
    EXPECT_EQ(platform.messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.text.toStdString();
    EXPECT_EQ(platform.errors, c.error.isEmpty() ? QStringList{} : QStringList{c.error}) << c.text.toStdString();
    EXPECT_TRUE(platform.questions.isEmpty());
    expectFilesUnchanged();
    // A refusal keeps what was typed, so the user can correct one box and press again.
    EXPECT_EQ(Form7->Edit53->text(), "2023") << "the boxes keep what was typed";
  }
}

// One draw an evening: the evening of the last draw, or of any earlier draw, is refused
// naming the draw that has it, with the warning icon, and nothing is written.
TEST_F(ArchiveWriters, AddRefusesTheEveningOfADraw) {
  // Each date has the right weekday, so only the one-draw-an-evening rule refuses it. 21/7 is draw
  // 6740's evening, 15/7 is draw 6737's, and 19/7 falls before the last draw.
  const std::pair<std::array<QString, 4>, QString> refused[] = {
      {{"venerdì", "21", "7", "2023"},
       "Attenzione: c'è già l'estrazione n° 6740 del 21/07/2023 (un'estrazione per sera): controlla il giorno, il mese "
       "e l'anno."},
      {{"sabato", "15", "07", "2023"},
       "Attenzione: c'è già l'estrazione n° 6737 del 15/07/2023 (un'estrazione per sera): controlla il giorno, il mese "
       "e l'anno."},
      {{"mercoledì", "19", "07", "2023"},
       "Attenzione: la data 19/07/2023 viene prima di quella dell'estrazione n° 6740 (21/07/2023): controlla il "
       "giorno, il mese e l'anno; se invece è sbagliata la data dell'estrazione n° 6740, correggila prima con "
       "\"Modifica Data Estr.\"."}};
  for (const auto& [date, refusal] : refused) {
    platform.clearRecords();
    typeDraw(qvtest::sampleRecord(0), date[0], date[1], date[2], date[3]);
    Form7->BitBtn1->click();
    EXPECT_EQ(platform.messages, QStringList{refusal});
    // Warning icon, which the tests use for refusals; failures use the error icon.
    EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Warning}) << "a refusal";
    EXPECT_TRUE(platform.questions.isEmpty());
    expectFilesUnchanged();
  }
}

TEST_F(ArchiveWriters, AShortYearIsCompletedForTheUserToCheck) {
  // Year typed as "34"; the first press only completes it to four digits.
  typeDraw(qvtest::sampleRecord(3), "martedì", "7", "11", "34");
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{kYearMessage});
  EXPECT_EQ(Form7->Edit53->text(), "2034");
  expectFilesUnchanged();

  // The window must be shown and active for a key click to reach the focused box.
  Form7->showWindow();
  QApplication::setActiveWindow(Form7);
  Form7->Edit53->setFocus();
  QTest::keyClick(Form7->Edit53, Qt::Key_Return);  // Enter presses "Aggiungi"
  // Weekday 02 for martedì, written once the completed year is confirmed by the second press.
  EXPECT_EQ(folder.read("datelista.txt"), dates + "6741 02 07 11 2034\r\n");
  // An emptied year box shows the add succeeded, since the boxes are cleared after an add.
  EXPECT_EQ(Form7->Edit53->text(), "") << "the add went through";
}

TEST_F(ArchiveWriters, EnterOnAButtonIsThatButtonsPressAndAddsOnlyFromTheBoxes) {
  Form7->showWindow();
  QApplication::setActiveWindow(Form7);
  // Text that holds no draw, so both paste buttons answer with one message instead of filling the
  // boxes.
  qv::setClipboardText("Testo che non e' un'estrazione");
  // Each button, and what its own press leaves behind.
  const std::pair<qv::Button*, std::function<bool()>> buttons[] = {
      {Form7->BitBtn2, [] { return !Form7->isVisible(); }},                        // "Annulla"
      {Form7->BitBtn6, [] { return Form7->Edit[0]->text().isEmpty(); }},           // "Pulisci"
      {Form7->BitBtn3, [this] { return platform.messages.size() == 1; }},          // " Incolla Estrazioni"
      {Form7->BitBtn4, [this] { return platform.messages.size() == 1; }},          // paste of a results table
      {Form7->BitBtn5, [this] { return platform.openedUrls.size() == 1; }},        // "Funzione Incolla"
      {Form7->BitBtn7, [this] { return platform.openedUrls.size() == 1; }},        // "Link x Copiare"
  };
  // Each button gets Enter while the boxes hold a valid draw; no question afterwards means Enter
  // did not run "Aggiungi".
  for (const auto& [button, pressed] : buttons) {
    platform.clearRecords();
    // Shown again each round, since "Annulla" hides the window.
    Form7->showWindow();
    typeDraw(qvtest::sampleRecord(4), "mercoledì", "8", "11", "2034");
    button->setFocus();
    // Asserted so the key click goes to the button and not to a box that would forward Enter to
    // "Aggiungi".
    ASSERT_EQ(Form7->focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_TRUE(pressed()) << button->objectName().toStdString();
    EXPECT_TRUE(platform.questions.isEmpty()) << button->objectName().toStdString() << " added the draw";
    expectFilesUnchanged();
  }

  Form7->showWindow();
  typeDraw(qvtest::sampleRecord(4), "mercoledì", "8", "11", "2034");
  // Enter from a number box and from the weekday list: both reach "Aggiungi".
  for (QWidget* box : {static_cast<QWidget*>(Form7->Edit[12]), static_cast<QWidget*>(Form7->ComboBox1)}) {
    box->setFocus();
    Form7->Edit[0]->setText("");  // an empty box: Enter reaches "Aggiungi", which refuses it
    // Records cleared after the box is emptied, so only Enter's own refusal is counted.
    platform.clearRecords();
    QTest::keyClick(Form7->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(platform.messages, QStringList{kEmptyBox});
  }
  // Box 0 refilled, so the add that follows is complete and gets written.
  Form7->Edit[0]->setText(QString::number(qvtest::sampleRecord(4)[0]));
  Form7->BitBtn1->setFocus();
  QTest::keyClick(Form7->BitBtn1, Qt::Key_Return);  // "Aggiungi" itself
  EXPECT_EQ(platform.questions.size(), 1);
  // Exactly one record appended, from the boxes typed for the last round.
  EXPECT_EQ(folder.read("arcena.sl1"), archive + bytesOf(qvtest::sampleRecord(4)));
}

TEST_F(ArchiveWriters, EnterInTheDateEditWindowChangesTheDateOnlyFromItsBoxes) {
  Form1->Edit7->write("6735");  // giovedì 13/7/2023, between martedì 11/7 and venerdì 14/7
  Form1->BitBtn35->click();
  // The date window must be active for key clicks to be routed to its widgets.
  QApplication::setActiveWindow(Form87);
  // Day changed before "Annulla", so a press that wrongly changed the date would show here as a
  // question.
  Form87->Edit51->setText("12");
  Form87->BitBtn2->setFocus();
  QTest::keyClick(Form87->BitBtn2, Qt::Key_Return);  // "Annulla"
  EXPECT_FALSE(Form87->isVisible());
  EXPECT_TRUE(platform.questions.isEmpty());

  Form87->showWindow();
  Form87->BitBtn6->setFocus();
  QTest::keyClick(Form87->BitBtn6, Qt::Key_Return);  // "Riparti"
  // "Riparti" puts back the shown draw's day, discarding the 12 typed before.
  EXPECT_EQ(Form87->Edit51->text(), Form1->gg->text());
  EXPECT_TRUE(platform.questions.isEmpty());
  // Neither "Annulla" nor "Riparti" touches the date list.
  EXPECT_EQ(folder.read("datelista.txt"), dates);

  Form87->ComboBox1->write("mercoledì");
  Form87->Edit51->setText("12");
  Form87->Edit51->setFocus();
  // Enter in the day box runs "Modifica": with the queued answer empty, the question gets Yes and
  // the date is changed.
  QTest::keyClick(Form87->Edit51, Qt::Key_Return);
  EXPECT_EQ(platform.questions.size(), 1);
  EXPECT_EQ(platform.messages, QStringList{"Data aggiornata con successo!"});
}

TEST_F(ArchiveWriters, AFullDiskFailsTheAddWithItsCauseAndKeepsEveryFile) {
  // The new files of a change, each written beside the old ones before any takes its
  // place, its journal, and the flush that puts them on the disk.
  const std::pair<qv::WriteStep, QString> steps[] = {{qv::WriteStep::Write, "datelista.txt"},
                                                      {qv::WriteStep::Write, "arcena.sl1"},
                                                      {qv::WriteStep::Write, "giornale"},
                                                      {qv::WriteStep::Flush, ""}};
  for (const auto& [step, name] : steps) {
    platform.clearRecords();
    typeDraw(qvtest::sampleRecord(4), "mercoledì", "8", "11", "2034");
    {
      // ENOSPC at the given step, on the named file in the change folder, or on the folder itself
      // for the flush. The scope ends before the checks, so the fault applies to the press only.
      qvtest::DiskFault full(step, ENOSPC, name.isEmpty() ? qv::kChangeFolder : qv::kChangeFolder + "/" + name);
      Form7->BitBtn1->click();
    }
    ASSERT_EQ(platform.errors.size(), 1) << name.toStdString();
    // The message names the program folder and says no file changed, which expectFilesUnchanged
    // confirms below.
    EXPECT_EQ(platform.errors[0], QString::fromStdString("Errore: il disco della cartella del programma \"" +
                                                         qv::programFolder() +
                                                         "\" è pieno: libera spazio sul disco e riprova. Nessun file "
                                                         "è stato modificato."));
    // Error icon: the disk failed, as against a refusal of the input.
    EXPECT_EQ(platform.errorIcons, QList{qv::BoxIcon::Error}) << "a failure";
    EXPECT_TRUE(platform.questions.isEmpty()) << "no success is reported";
    expectFilesUnchanged();
    // The main window keeps the last draw it showed.
    EXPECT_EQ(Form1->tot->text(), QString::number(kDraws));
  }
}

// Another copy of the program on the folder, inside a change: the add waits a moment,
// the windows running on with the busy cursor, then says so, and nothing changes.
TEST_F(ArchiveWriters, WhileAnotherCopyChangesTheArchiveTheAddSaysSoAndChangesNothing) {
  // The archive lock taken exclusively by this test, so the add finds it held.
  std::optional<qv::SystemLock> otherCopy(std::in_place, qv::kArchiveLockName, qv::SystemLock::Exclusive, 0);
  ASSERT_TRUE(otherCopy->held());
  // The add waits one second for the lock before it gives up.
  qv::setLockWait(1000);
  QTimer ticking;
  QElapsedTimer sinceTick;
  qint64 longest = 0;
  bool busyCursor = false;
  // A 10 ms timer records the longest gap between ticks; a gap near the wait would mean the add
  // blocked the event loop. It also notes whether the wait cursor was on at any tick.
  QObject::connect(&ticking, &QTimer::timeout, [&] {
    longest = std::max(longest, sinceTick.restart());
    busyCursor = busyCursor || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
  });
  ticking.start(10);
  sinceTick.start();
  typeDraw(qvtest::sampleRecord(4), "mercoledì", "8", "11", "2034");
  Form7->BitBtn1->click();
  // The time since the last tick covers a stall after the final tick, which the longest gap alone
  // would miss.
  EXPECT_LT(std::max(longest, sinceTick.elapsed()), 500) << "the window's events run while it waits";
  EXPECT_TRUE(busyCursor);
  // The wait cursor is removed once the add returns.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Back to 5000, the wait the other tests here restore.
  qv::setLockWait(5000);
  EXPECT_EQ(platform.errors,
            QStringList{QString::fromStdString(
                "Attenzione: un'altra copia di Quadrivento aperta sulla cartella \"" + qv::programFolder() +
                "\" sta modificando l'archivio in questo momento. L'estrazione non è stata aggiunta. Riprova tra "
                "qualche istante. Se il messaggio si ripete, l'altra copia si è bloccata: chiudila, o riavvia il "
                "computer su cui è aperta.")});
  // Warning icon, since the add is refused and has not failed.
  EXPECT_EQ(platform.errorIcons, QList{qv::BoxIcon::Warning}) << "a refusal";
  EXPECT_TRUE(platform.questions.isEmpty());
  expectFilesUnchanged();
  // Once the lock is released, the same press on the same boxes adds the draw.
  otherCopy.reset();
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.questions.size(), 1) << "once it is done, the add goes through";
}

// What the user does while the add waits for another copy's lock is dropped: pressing
// "Aggiungi" again during the wait (a click, Enter) does nothing, not even once the lock
// is free; after the wait the same press adds.
TEST_F(ArchiveWriters, InputDuringAWaitForTheLockIsDroppedNotActedOnAfterIt) {
  Form7->showWindow();
  QApplication::setActiveWindow(Form7);
  QWindow* window = Form7->windowHandle();
  ASSERT_NE(window, nullptr);
  // Centre of "Aggiungi" in the window's coordinates, so the click goes through the window's input
  // path as a user's would.
  const QPoint onAdd = Form7->BitBtn1->mapTo(Form7, Form7->BitBtn1->rect().center());
  const std::pair<const char*, std::function<void()>> presses[] = {
      {"click", [&] { QTest::mouseClick(window, Qt::LeftButton, {}, onAdd); }},
      {"Enter", [&] {
         Form7->BitBtn1->setFocus();
         QTest::keyClick(window, Qt::Key_Return);
       }}};
  // A 300 ms wait; the press scheduled at 100 ms falls inside it.
  qv::setLockWait(300);
  for (const auto& [name, press] : presses) {
    platform.clearRecords();
    typeDraw(qvtest::sampleRecord(4), "mercoledì", "8", "11", "2034");
    std::optional<qv::SystemLock> otherCopy(std::in_place, qv::kArchiveLockName, qv::SystemLock::Exclusive, 0);
    ASSERT_TRUE(otherCopy->held());
    bool pressedWhileWaiting = false;
    QTimer::singleShot(100, [&] {
      // Records that the press really happens while the add is waiting for the lock.
      pressedWhileWaiting = qv::waitingForLock();
      press();
    });
    Form7->BitBtn1->click();
    // Released before the events left over after the click run, so a press kept for later would
    // find the lock free and add.
    otherCopy.reset();  // the lock free: a press acted on now would add the draw
    // Lets any press kept during the wait be handled now; none may add.
    QTest::qWait(100);
    EXPECT_TRUE(pressedWhileWaiting) << name;
    // Only the refusal of the click made before the wait, not a second refusal or an add from the
    // press made during it.
    EXPECT_EQ(platform.errors.size(), 1) << name << ": the first press's refusal only";
    EXPECT_TRUE(platform.questions.isEmpty()) << name << ": the press made during the wait added the draw";
    expectFilesUnchanged();
  }
  qv::setLockWait(5000);
  // The same click, made after the wait, adds the draw.
  presses[0].second();
  EXPECT_EQ(platform.questions.size(), 1) << "once the wait is over, a click adds";
}

// Through a shared folder whose cache still shows the files as they were before the last
// add (here put back by hand with their times kept), an add reads them again for a moment
// before it is refused for now: the window's events run all the while, no gap over 150 ms,
// with the busy cursor, and what the user does meanwhile is dropped.
TEST_F(ArchiveWriters, AWaitForASharesLateViewKeepsTheWindowAliveAndDropsInput) {
  QTemporaryDir mount;
  const qvtest::SharedView view(folder.path(), mount.path());
  // The test is skipped when a shared view cannot be made on this machine.
  if (!view.why().isEmpty()) GTEST_SKIP() << view.why().toStdString();
  // The guard restores the current directory even when an assertion returns early.
  const auto back = qScopeGuard([&] { QDir::setCurrent(folder.path()); });
  // The program reads the files through the shared view from here on.
  QDir::setCurrent(mount.path());
  typeDraw(qvtest::sampleRecord(4), "mercoledì", "8", "11", "2034");
  // No to "add more?", so the add window closes after this first add.
  platform.confirmAnswers = {false};
  Form7->BitBtn1->click();
  ASSERT_EQ(platform.questions.size(), 1) << platform.allBoxes().join("\n").toStdString();
  // Each backup is renamed over its file, so both files return to their state before the add.
  for (const auto& [generation, file] : {std::pair{"arcena2.sl1", "arcena.sl1"}, {"datelista.bak", "datelista.txt"}})
    ASSERT_EQ(::rename(QFile::encodeName(QDir(folder.path()).filePath(generation)),
                       QFile::encodeName(QDir(folder.path()).filePath(file))),
              0);
  // The main window reads the files put back as they are.
  ASSERT_TRUE(eventually([] { return archiveState.ultimaestrazione == kDraws && !qv::waitingForLock(); }));
  // Records cleared, so only the second add's boxes are checked.
  platform.clearRecords();

  Form7->showWindow();
  QApplication::setActiveWindow(Form7);
  typeDraw(qvtest::sampleRecord(4), "mercoledì", "8", "11", "2034");
  QTimer ticking;
  QElapsedTimer sinceTick;
  qint64 longest = 0;
  bool busyCursor = false, pressedWhileWaiting = false;
  QObject::connect(&ticking, &QTimer::timeout, [&] {
    longest = std::max(longest, sinceTick.restart());
    busyCursor = busyCursor || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
  });
  // A click on "Aggiungi" 300 ms into the second add, while it is re-reading through the view.
  QTimer::singleShot(300, [&] {
    pressedWhileWaiting = qv::waitingForLock();
    QTest::mouseClick(Form7->windowHandle(), Qt::LeftButton, {},
                      Form7->BitBtn1->mapTo(Form7, Form7->BitBtn1->rect().center()));
  });
  ticking.start(10);
  sinceTick.start();
  Form7->BitBtn1->click();
  // Stricter than the lock test: no gap of 150 ms or more between ticks while the add runs.
  EXPECT_LT(std::max(longest, sinceTick.elapsed()), 150) << "the window's events run while it waits";
  ticking.stop();
  QTest::qWait(100);
  EXPECT_TRUE(busyCursor);
  EXPECT_TRUE(pressedWhileWaiting);
  // Exactly one box, the refusal; the extra text prints every box raised if this fails.
  ASSERT_EQ(platform.errors.size(), 1) << platform.allBoxes().join("\n").toStdString() << platform.messages.join("|").toStdString() << platform.allBoxes().join("\n").toStdString();
  EXPECT_TRUE(platform.errors[0].startsWith("Attenzione: la cartella condivisa")) << platform.errors[0].toStdString();
  EXPECT_TRUE(platform.questions.isEmpty()) << "the press made during the wait added the draw";
  // Both files still as in SetUp: the refused add and the dropped click wrote nothing.
  EXPECT_EQ(folder.read("arcena.sl1"), archive);
  EXPECT_EQ(folder.read("datelista.txt"), dates);
}

// Another copy adds a draw: a copy showing the last draw moves to the new last draw; one
// showing an earlier draw stays on it.
// The date list damaged while the program runs (an empty line inserted by hand): the add
// refuses, the repair the start would make alone is made and told, and the add then goes
// through with every draw on its own date.
TEST_F(ArchiveWriters, ADateListDamagedMeanwhileIsPutBackBeforeTheAdd) {
  std::vector<std::string> lines = qv::splitLines(dates);
  lines.insert(lines.begin() + 6735, "");
  folder.write("datelista.txt", qv::joinLinesCrlf(lines));
  typeDraw(qvtest::sampleRecord(4), "sabato", "22", "7", "2023");
  Form7->BitBtn1->click();
  // Two messages: the warning that refuses the add, then the information that the repair is done.
  ASSERT_EQ(platform.messages.size(), 2) << platform.allBoxes().join("\n").toStdString();
  EXPECT_TRUE(platform.messages[0].startsWith("Attenzione: la riga 6736 del file datelista.txt è vuota."))
      << platform.messages[0].toStdString();
  EXPECT_TRUE(platform.messages[0].endsWith("L'estrazione non è stata aggiunta."));
  EXPECT_TRUE(platform.messages[1].contains("Una riga vuota in più è stata tolta")) << platform.messages[1].toStdString();
  EXPECT_EQ(platform.messageIcons, (QList{qv::BoxIcon::Warning, qv::BoxIcon::Information}));
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_EQ(folder.read("datelista.txt"), dates) << "every line back in its place";

  // The repaired list lets the second press add; weekday 06 for sabato, the evening after draw
  // 6740's.
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.questions, QStringList{"Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?"});
  EXPECT_EQ(folder.read("datelista.txt"), dates + "6741 06 22 07 2023\r\n");
}

TEST_F(ArchiveWriters, ACopyOnTheLastDrawFollowsAnotherCopysAdd) {
  ASSERT_EQ(Form1->tot->text(), "6740");
  // qv::addDraw called directly as the other copy; nullopt means it succeeded.
  ASSERT_EQ(qv::addDraw(qvtest::sampleRecord(1), qvtest::drawEvening(6741)), std::nullopt);  // the other copy
  // QTRY_COMPARE keeps the event loop running until the main window moves to the new last draw, up
  // to 5 seconds.
  QTRY_COMPARE_WITH_TIMEOUT(Form1->tot->text(), QString("6741"), 5000);
  EXPECT_EQ(shownDate(), "sabato 22/7/2023");

  // The user moves to an earlier draw before the next add by the other copy.
  Form1->Edit7->write("6700");
  ASSERT_EQ(qv::addDraw(qvtest::sampleRecord(2), qvtest::drawEvening(6742)), std::nullopt);
  QTRY_COMPARE_WITH_TIMEOUT(archiveState.ultimaestrazione, 6742, 5000);
  // The count in memory follows the other copy's add, but the shown draw stays 6700.
  EXPECT_EQ(Form1->tot->text(), "6700");
}

// A list cut short meanwhile costs no draw: the add writes the line it lacks with the
// draw's number alone, then its own.
TEST_F(ArchiveWriters, AListCutShortMeanwhileCostsNoDrawAtTheAdd) {
  // A list one line short, 6739 lines for 6740 draws.
  const std::string shorter = qvtest::dateListText(kDraws - 1);
  folder.write("datelista.txt", shorter);
  typeDraw(qvtest::sampleRecord(3), "giovedì", "7", "11", "2024");
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.questions, QStringList{"Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?"});
  EXPECT_EQ(folder.read("arcena.sl1"), archive + bytesOf(qvtest::sampleRecord(3)));
  // The missing line for draw 6740 is written with its number alone, then the new draw's line.
  EXPECT_EQ(folder.read("datelista.txt"), shorter + "6740\r\n6741 04 07 11 2024\r\n");
  // datelista.bak keeps the list as it was before the add, one line short.
  EXPECT_EQ(folder.read("datelista.bak"), shorter);
}

TEST_F(ArchiveWriters, EditRewritesTheShownDrawAndShowsItAgain) {
  Form1->Edit7->write("10");  // no wheel drawn: Bari is typed in, the other wheels stay all 0
  // "07" is accepted as 7, as the box shows afterwards.
  const char* bari[] = {"90", "07", "8", "9", "10"};
  for (int i = 0; i < 5; ++i) Form1->caselle[i]->setText(bari[i]);
  // Edits the shown draw; with no answer queued, the question is answered Yes.
  Form1->BitBtn26->click();

  // The draw's date, 11/03/1939, comes from the calendar for draws up to 6731.
  EXPECT_EQ(platform.questions,
            QStringList{"Attenzione, si sta per modificare l'estrazione n° 10 dell'11/03/1939 con i numeri "
                        "attualmente impostati. Continuare?"});
  EXPECT_EQ(platform.messages, QStringList{"Estrazione n° 10 dell'11/03/1939 aggiornata con successo"});
  qv::DrawRecord edited{};
  for (int i = 0; i < 5; ++i) edited[i] = static_cast<std::uint8_t>(std::stoi(bari[i]));
  std::string expected = archive;
  // Offset 2 + 9 * 50 = 452 skips the header and draws 1 to 9. The other 45 numbers of the record
  // stay 0.
  expected.replace(2 + 9 * 50, 50, bytesOf(edited));
  EXPECT_EQ(folder.read("arcena.sl1"), expected);
  // An edit leaves a backup generation, as an add does.
  EXPECT_EQ(folder.read("arcena2.sl1"), archive);
  EXPECT_EQ(folder.read("datelista.txt"), dates);
  EXPECT_EQ(Form1->tot->text(), "10");
  EXPECT_EQ(Form1->caselle[1]->text(), "7");
  EXPECT_EQ(Form1->caselle[49]->text(), "0");
  // Row 1 of draw 10 in memory is the 90 typed first.
  EXPECT_EQ(archiveState.archivio.cell(1, 10), 90);
  EXPECT_EQ(archiveState.ultimaestrazione, kDraws);
}

// Another copy of the program on the folder edits the draw this copy shows: the main window
// shows its numbers once the folder changes; numbers the user wrote over the draw stay,
// and their edit is refused, showing the saved numbers, so the other copy's edit is kept.
TEST_F(ArchiveWriters, AnotherCopysEditIsShownAndNeverUndone) {
  Form1->Edit7->write("20");
  const qv::DrawRecord theirs = qvtest::sampleRecord(77);
  // editDraw takes the numbers the other copy saw, then its new numbers; nullopt means its edit
  // was accepted.
  ASSERT_EQ(qv::editDraw(20, qvtest::sampleRecord(20), theirs), std::nullopt);  // the other copy
  // The main window, showing draw 20, takes the other copy's numbers once the folder changes.
  EXPECT_TRUE(eventually([&] { return Form1->caselle[0]->text() == QString::number(theirs[0]); }));
  EXPECT_EQ(Form1->tot->text(), "20");

  // The user writes over box 3 before the next change by the other copy.
  Form1->caselle[3]->setText("88");
  const qv::DrawRecord again = qvtest::sampleRecord(78);
  ASSERT_EQ(qv::editDraw(20, theirs, again), std::nullopt);
  // Memory takes the other copy's second edit, while the box the user wrote keeps 88.
  EXPECT_TRUE(eventually([&] { return archiveState.archivio.draws[19] == again; }));
  EXPECT_EQ(Form1->caselle[3]->text(), "88") << "what the user wrote stays";
  // The edit compares what was shown with what is saved and refuses, so the other copy's edit is
  // never undone.
  Form1->BitBtn26->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: i numeri dell'estrazione n° 20 sono stati modificati da un'altra copia di "
                        "Quadrivento dopo che li hai visti: l'estrazione non è stata modificata. Ora sono mostrati i "
                        "numeri salvati; se serve, ripeti la modifica."});
  // After the refusal the box shows the saved number, not the user's 88.
  EXPECT_EQ(Form1->caselle[3]->text(), QString::number(again[3]));
  EXPECT_EQ(qvtest::archiveDraws(folder.read("arcena.sl1"))[19], again);
}

// Another copy holds the lock past the wait while it changes the archive: the main window
// keeps what it shows, says so in its line (no box), and shows the change once the lock
// is free.
TEST_F(ArchiveWriters, AReadingAnotherCopyKeepsOutKeepsWhatIsShownAndReadsOnceFree) {
  // Readings give up after 50 ms, so the busy line shows quickly.
  qv::setLockWait(50);
  std::optional<qv::SystemLock> otherCopy(std::in_place, qv::kArchiveLockName, qv::SystemLock::Exclusive, 0);
  ASSERT_TRUE(otherCopy->held());
  // The archive grows by one draw while the date list does not, as in a change still in progress.
  folder.write("arcena.sl1", archive + bytesOf(qvtest::sampleRecord(5)));  // half of its change
  ASSERT_TRUE(eventually([] { return Form1->archiveBusy->isVisible(); }));
  EXPECT_TRUE(Form1->archiveBusy->text().startsWith(
      QString::fromStdString("Un'altra copia di Quadrivento aperta sulla cartella \"" + qv::programFolder() +
                             "\" sta modificando l'archivio")));
  // The busy reading keeps 6740 in memory and does not take the half-written archive.
  EXPECT_EQ(archiveState.ultimaestrazione, kDraws);
  // The matching date line is written before the lock is released, so both files agree at the next
  // reading.
  folder.write("datelista.txt", dates + qvtest::dateLineOf(kDraws + 1) + "\r\n");
  otherCopy.reset();
  // After release, the next reading takes the 6741 draws.
  EXPECT_TRUE(eventually([] { return archiveState.ultimaestrazione == kDraws + 1; }));
  EXPECT_FALSE(Form1->archiveBusy->isVisible());
  // No mismatch notice: the two files were read together after the release.
  EXPECT_FALSE(Form1->archiveNotice->isVisible()) << "both files read as one";
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  qv::setLockWait(5000);
}

// Where no notice of another computer's change comes (a shared folder), the files are
// looked at when the window is activated again and before a change; the edit of the draw
// as it was shown is still checked against what was shown, and refused.
TEST_F(ArchiveWriters, AnotherComputersChangeIsShownOnActivationAndNeverUndoneByAnEdit) {
  Form1->Edit7->write("20");
  const qv::DrawRecord theirs = qvtest::sampleRecord(77);
  const auto otherComputer = [&](const qv::DrawRecord& record) {
    std::string changed = folder.read("arcena.sl1");
    // Offset 2 + 19 * 50 = 952, draw 20's bytes, replaced directly in the file.
    changed.replace(2 + 19 * 50, 50, bytesOf(record));
    folder.write("arcena.sl1", changed);
  };
  otherComputer(theirs);
  // The activation event is sent synchronously, so the check right after it needs no wait.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(Form1, &activate);
  EXPECT_EQ(Form1->caselle[0]->text(), QString::number(theirs[0]));

  const qv::DrawRecord again = qvtest::sampleRecord(78);
  // The second change comes with no activation, so only the check made before the edit can see it.
  otherComputer(again);
  Form1->BitBtn26->click();
  EXPECT_TRUE(platform.messages.last().startsWith("Attenzione: i numeri dell'estrazione n° 20 sono stati modificati"))
      << platform.messages.last().toStdString();
  EXPECT_EQ(Form1->caselle[0]->text(), QString::number(again[0]));
  // The file keeps the other computer's numbers.
  EXPECT_EQ(qvtest::archiveDraws(folder.read("arcena.sl1"))[19], again);
}

TEST_F(ArchiveWriters, EditChangesNothingOnNoOrOnBadNumbers) {
  Form1->Edit7->write("20");
  Form1->caselle[3]->setText("88");
  // No to the edit's question.
  platform.confirmAnswers = {false};
  Form1->BitBtn26->click();
  // Declining keeps the typed boxes, so nothing the user wrote is lost.
  EXPECT_EQ(Form1->caselle[3]->text(), "88") << "the typed boxes stay";
  expectFilesUnchanged();

  // 0 among drawn numbers is refused; the message adds that all 0 marks a wheel not drawn.
  Form1->caselle[3]->setText("0");
  Form1->BitBtn26->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: sulla ruota di Bari il numero 0 non è valido: i numeri vanno da 1 a 90 (tutti 0 per una "
            "ruota non estratta).");
  // Still the one question from the declined press: the numbers are checked before any question.
  EXPECT_EQ(platform.questions.size(), 1) << "the numbers are checked before the question";
  Form1->caselle[3]->setText("");
  Form1->BitBtn26->click();
  // An empty box is an error box from the number conversion, not a plain message.
  EXPECT_EQ(platform.errors, QStringList{"'' is not a valid integer value"});
  expectFilesUnchanged();
  // Memory keeps the saved number for Bari's fourth number of draw 20.
  EXPECT_EQ(archiveState.archivio.cell(4, 20), qvtest::sampleRecord(20)[3]);
}

TEST_F(ArchiveWriters, DateEditOpensOnlyForDrawsOfTheDateList) {
  Form1->Edit7->write("6731");
  Form1->BitBtn35->click();
  // Only draws from 6732 on can have their date edited; the earlier dates come from the calendar.
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: non è possibile modificare una data prima dell'estrazione n° 6732."});
  EXPECT_FALSE(Form87->isVisible());

  Form1->Edit7->write("6735");
  Form1->BitBtn35->click();
  ASSERT_TRUE(Form87->isVisible());
  // The panel names the draw the window edits, and the four boxes start from the main window's
  // shown date.
  EXPECT_EQ(Form87->Panel1->text(), "Estrazione n°: 6735");
  EXPECT_EQ(Form87->ComboBox1->text(), Form1->giornoo->text());
  EXPECT_EQ(Form87->Edit51->text(), Form1->gg->text());
  EXPECT_EQ(Form87->Edit52->text(), Form1->mm->text());
  EXPECT_EQ(Form87->Edit53->text(), Form1->aa->text());

  Form87->Edit52->setText("9");
  Form87->ComboBox1->write("domenica");
  // "Riparti" puts back both the month and the weekday that were changed.
  Form87->BitBtn6->click();  // "Riparti"
  EXPECT_EQ(Form87->Edit52->text(), Form1->mm->text());
  EXPECT_EQ(Form87->ComboBox1->text(), Form1->giornoo->text());
  // Pressing with nothing changed gives only a message: no question and no write.
  Form87->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(),
            "Non c'è nulla da modificare, cambia i valori nelle celle prima di cliccare il pulsante 'Modifica'");
  EXPECT_TRUE(platform.questions.isEmpty());

  // The same date written otherwise ("07" for "7"): nothing is written, datelista.bak
  // included, and the box says the date is already that one.
  Form87->Edit52->setText("07");
  Form87->BitBtn1->click();
  // "07" for "7" is the same date: an information box, and no write at all.
  EXPECT_EQ(platform.messages.last(), "La data dell'estrazione n° 6735 è già giovedì 13/07/2023: non c'è nulla da "
                                      "modificare.");
  EXPECT_EQ(platform.messageIcons.last(), qv::BoxIcon::Information);
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_EQ(folder.read("datelista.txt"), dates);
  // No datelista.bak is made, since nothing was written.
  EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("datelista.bak")));
}

TEST_F(ArchiveWriters, DateEditReplacesTheLineOfTheShownDraw) {
  Form1->Edit7->write("6735");
  Form1->BitBtn35->click();
  Form87->ComboBox1->write("mercoledì");
  Form87->Edit51->setText("12");
  Form87->BitBtn1->click();

  EXPECT_EQ(platform.questions, QStringList{"Attenzione, si sta per modificare la data dell'estrazione n° 6735 dal "
                                            "13/07/2023 (giovedì) al 12/07/2023 (mercoledì). Continuare?"});
  EXPECT_EQ(platform.messages, QStringList{"Data aggiornata con successo!"});
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Information});
  EXPECT_EQ(folder.read("datelista.txt"), withLine(dates, 6735, "6735 03 12 07 2023"));
  EXPECT_EQ(Form87->Edit51->text(), "12");
  EXPECT_EQ(shownDate(), "mercoledì 12/7/2023");
  // Index 6734 holds draw 6735's date, now weekday 3.
  EXPECT_EQ(archiveState.dateestrazioni[6734].weekday, 3);
  EXPECT_FALSE(Form87->isVisible());
  // A date edit leaves the draws file untouched.
  EXPECT_EQ(folder.read("arcena.sl1"), archive);
}

// The date edit checks the new date as the change will (the year of four digits, a
// date that exists with its own weekday, strictly between the evenings of the draws
// around it) and asks nothing of a date it refuses; a date it accepts is asked about
// with the old date and the new one.
TEST_F(ArchiveWriters, DateEditChecksTheDateFirstAndAsksOnlyOfOneItAccepts) {
  Form1->Edit7->write("6738");  // martedì 18/7/2023, between sabato 15/7 and giovedì 20/7
  Form1->BitBtn35->click();
  // A two-digit year is completed first, as in the add window.
  Form87->Edit53->setText("25");
  Form87->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{kYearMessage});
  EXPECT_EQ(Form87->Edit53->text(), "2025");

  const QString check = ": controlla il giorno, il mese e l'anno.";
  // In order: a date that does not exist, a wrong weekday, the evening of the draw before, a date
  // before it, the evening of the draw after, and a date after it.
  const std::pair<std::array<QString, 4>, QString> refused[] = {
      {{"martedì", "30", "2", "2025"}, "Attenzione: la data 30/02/2025 non esiste" + check},
      {{"lunedì", "18", "7", "2023"},
       "Attenzione: il 18/07/2023 è martedì, non lunedì: scegli il giorno della settimana giusto, o correggi la data."},
      {{"sabato", "15", "7", "2023"},
       "Attenzione: c'è già l'estrazione n° 6737 del 15/07/2023 (un'estrazione per sera)" + check},
      {{"venerdì", "14", "7", "2023"},
       "Attenzione: la data 14/07/2023 viene prima di quella dell'estrazione n° 6737 (15/07/2023)" + check},
      {{"giovedì", "20", "7", "2023"},
       "Attenzione: c'è già l'estrazione n° 6739 del 20/07/2023 (un'estrazione per sera)" + check},
      {{"venerdì", "21", "7", "2023"},
       "Attenzione: la data 21/07/2023 viene dopo quella dell'estrazione n° 6739 (20/07/2023)" + check}};
  for (const auto& [date, refusal] : refused) {
    Form87->ComboBox1->write(date[0]);
    Form87->Edit51->setText(date[1]);
    Form87->Edit52->setText(date[2]);
    Form87->Edit53->setText(date[3]);
    Form87->BitBtn1->click();
    EXPECT_EQ(platform.messages.last(), refusal);
    EXPECT_EQ(platform.messageIcons.last(), qv::BoxIcon::Warning);
  }
  // None of the six refused dates raised a question.
  EXPECT_TRUE(platform.questions.isEmpty()) << platform.questions.join("\n").toStdString();

  // No to the question about an accepted date.
  platform.confirmAnswers = {false};
  Form87->ComboBox1->write("domenica");
  Form87->Edit51->setText("16");
  Form87->Edit52->setText("7");
  Form87->BitBtn1->click();
  EXPECT_EQ(platform.questions, QStringList{"Attenzione, si sta per modificare la data dell'estrazione n° 6738 dal "
                                            "18/07/2023 (martedì) al 16/07/2023 (domenica). Continuare?"});
  // Seven messages: the year message and the six refusals; the declined date adds none.
  EXPECT_EQ(platform.messages.size(), 7);
  EXPECT_EQ(folder.read("datelista.txt"), dates);
  // The window stays open after No, so the user can change the date again.
  EXPECT_TRUE(Form87->isVisible());
}

// The date window edits the draw and the date it showed: a date that another copy of the
// program changed after the window opened is refused, the other copy's date stays and
// both windows show it.
TEST_F(ArchiveWriters, DateEditRefusesADateAnotherCopyChangedAfterTheWindowOpened) {
  Form1->Edit7->write("6738");
  Form1->BitBtn35->click();
  // The other copy moves the date of draw 6738 to domenica 16/7/2023; this copy shows it.
  ASSERT_EQ(qv::editDate(6738, archiveState.dateestrazioni[6737], {0, 7, 16, 7, 2023}), std::nullopt);
  const std::string otherCopys = folder.read("datelista.txt");
  QTRY_COMPARE_WITH_TIMEOUT(shownDate(), QString("domenica 16/7/2023"), 5000);
  EXPECT_EQ(Form87->Edit51->text(), "18") << "the window still shows what it opened with";
  Form1->Edit7->write("6740");  // the main window moves on: the date window keeps its draw
  Form87->ComboBox1->write("lunedì");
  Form87->Edit51->setText("17");
  // Yes to the question: the comparison with the date the window opened with comes after it.
  platform.confirmAnswers = {true};
  Form87->BitBtn1->click();
  // One question, then the refusal.
  EXPECT_EQ(platform.questions.size(), 1);
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Attenzione: la data dell'estrazione n° 6738 è stata modificata da "
                                              "un'altra copia di Quadrivento dopo che l'hai vista"))
      << platform.messages[0].toStdString();
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Warning});
  // The list stays as the other copy wrote it.
  EXPECT_EQ(folder.read("datelista.txt"), otherCopys);
  EXPECT_EQ(Form87->Edit51->text(), "16") << "the saved date on show";
  EXPECT_EQ(Form87->ComboBox1->text(), "domenica");
  // The window keeps its draw, 6738, even though the main window now shows 6740.
  EXPECT_EQ(Form87->Panel1->text(), "Estrazione n°: 6738");
}

TEST_F(ArchiveWriters, OpenersMenusAndWebPages) {
  Form1->AggiungiEstrazione1->trigger();
  EXPECT_TRUE(Form7->isVisible());
  // Import from the add window opens the import window and hides the add window.
  Form7->ImportaEstrazione1->trigger();
  EXPECT_TRUE(Form70->isVisible());
  EXPECT_FALSE(Form7->isVisible());
  Form70->close();
  // Both the menu and the main window's button open the same import window.
  Form1->AggiornamentoRapido1->trigger();
  EXPECT_TRUE(Form70->isVisible());
  Form70->close();
  Form1->BitBtn73->click();
  EXPECT_TRUE(Form70->isVisible());

  typeDraw(qvtest::sampleRecord(1), "sabato", "1", "2", "2024");
  // "Pulisci" from the menu empties the number boxes and keeps the date.
  Form7->Pulisci1->trigger();
  for (auto* box : Form7->Edit) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_EQ(Form7->Edit51->text(), "1") << "the date stays";

  Form7->BitBtn5->click();
  Form7->BitBtn7->click();
  // Each of the two link buttons opens one page.
  EXPECT_EQ(platform.openedUrls.size(), 2);
}

TEST_F(ArchiveWriters, TheWheelBeingTypedIsMarked) {
  Form7->showWindow();
  QApplication::setActiveWindow(Form7);
  // Box 7 is in the second group of five.
  Form7->Edit[7]->setFocus();
  for (int w = 0; w < 10; ++w)
    EXPECT_EQ(Form7->Panel[w]->palette().color(QPalette::WindowText), w == 1 ? QColor(Qt::red) : QColor(0, 0, 0x80)) << w;
}

TEST_F(ArchiveWriters, PastedDrawsFillTheBoxesForTheAdd) {
  const qv::DrawRecord r = qvtest::sampleRecord(85);  // one-digit numbers from Cagliari on
  std::string table;
  // Each line is the wheel name, a tab and five tab-separated numbers, ending in CRLF.
  for (int w = 1; w <= 10; ++w) {
    table += qv::wheelName(w);
    for (int i = 0; i < 5; ++i) table += "\t" + std::to_string(r[5 * (w - 1) + i]);
    table += "\r\n";
  }
  // A day typed before the paste, to check the paste leaves the date boxes alone.
  Form7->Edit51->setText("9");
  qv::setClipboardText(QString::fromStdString(table));
  Form7->BitBtn4->click();
  EXPECT_TRUE(Form7->isVisible());
  // Pasted numbers appear zero padded to two digits.
  for (int k = 0; k < 50; ++k) EXPECT_EQ(Form7->Edit[k]->text(), QString("%1").arg(r[k], 2, 10, QChar('0'))) << k;
  EXPECT_EQ(Form7->Edit51->text(), "9") << "the date boxes are not touched";
  Form7->ComboBox1->write("giovedì");
  Form7->Edit52->setText("2");
  Form7->Edit53->setText("2034");
  Form7->BitBtn1->click();
  EXPECT_EQ(folder.read("arcena.sl1"), archive + bytesOf(r));
  // Weekday 04 for giovedì, day 09, month 02.
  EXPECT_EQ(folder.read("datelista.txt"), dates + "6741 04 09 02 2034\r\n");

  // One value a line, Bari's third number line empty: its box stays empty for the add to report.
  qv::setClipboardText("Bari\r\n1\r\n2\r\n\r\n4\r\n5\r\n");
  Form7->BitBtn3->click();
  // The blank value keeps its place: the next value goes to box 3, not box 2.
  EXPECT_EQ(Form7->Edit[1]->text(), "02");
  EXPECT_EQ(Form7->Edit[2]->text(), "");
  EXPECT_EQ(Form7->Edit[3]->text(), "04");
  Form7->BitBtn1->click();
  // The empty box stops the add, so the pasted draw with a blank is not written.
  EXPECT_EQ(platform.messages, QStringList{kEmptyBox});

  qv::setClipboardText("Estrazione del Lotto");
  Form7->BitBtn3->click();
  EXPECT_EQ(platform.messages.last(),
            "Tramite questo pulsante puoi inserire le estrazioni sfruttando la funzione del copia e incolla, clicca "
            "nel pulsante sottostante per scoprire come.");
  // A refused paste leaves the boxes from the previous paste.
  EXPECT_EQ(Form7->Edit[1]->text(), "02") << "a refused paste writes nothing";
}

TEST_F(ArchiveWriters, PastedNumbersWithBlanksAroundThemAreAdded) {
  const qv::DrawRecord r = qvtest::sampleRecord(30);
  std::string lines;
  for (int w = 1; w <= 10; ++w) {
    lines += qv::wheelName(w) + "\r\n";
    // Odd positions get a leading space and every value a trailing one; the blanks are trimmed
    // before the add.
    for (int i = 0; i < 5; ++i) lines += (i % 2 ? " " : "") + std::to_string(r[5 * (w - 1) + i]) + " \r\n";
  }
  qv::setClipboardText(QString::fromStdString(lines));
  Form7->BitBtn3->click();
  EXPECT_EQ(Form7->Edit[1]->text(), QString("%1").arg(r[1], 2, 10, QChar('0')));
  Form7->ComboBox1->write("giovedì");
  Form7->Edit51->setText("9");
  Form7->Edit52->setText("2");
  Form7->Edit53->setText("2034");
  Form7->BitBtn1->click();
  // No conversion error: the values were trimmed before the add.
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  EXPECT_EQ(folder.read("arcena.sl1"), archive + bytesOf(r));
}

TEST_F(ArchiveWriters, NationalPastesFillTheNationalAddWindow) {
  qv::setClipboardText("Nazionale\t3\t45\t67\t8\t90\r\n");
  // press() and not click(). A tab-separated national line fills the national add window, numbers
  // zero padded.
  Form28->BitBtn4->press();
  QStringList rn;
  for (auto* box : Form73->rn) rn << box->text();
  EXPECT_EQ(rn, (QStringList{"03", "45", "67", "08", "90"}));
  EXPECT_TRUE(Form73->isVisible());

  // One value per line is accepted for the national paste too.
  qv::setClipboardText("Nazionale\n1\n2\n3\n4\n5\n");
  Form28->BitBtn6->press();
  EXPECT_EQ(Form73->rn[4]->text(), "05");
  qv::setClipboardText("");
  // An empty clipboard gives the help message only.
  Form28->BitBtn6->press();
  EXPECT_EQ(platform.messages,
            QStringList{"Tramite questo pulsante puoi inserire le estrazioni sfruttando la funzione del copia e "
                        "incolla, clicca nel pulsante sottostante per scoprire come."});
}

class RealArchiveWriters : public qvtest::WindowsTest {};

TEST_F(RealArchiveWriters, AddKeepsTheHeaderAndNumbersTheDateLineByTheDrawCount) {
  // Skipped when no copy of the real archive can be made.
  if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
  for (const char* name : {"arcena.sl1", "datelista.txt"})
    QFile::setPermissions(QDir(folder.path()).filePath(name), QFile::ReadOwner | QFile::WriteOwner);
  const std::string realArchive = folder.read("arcena.sl1");
  const std::string realDates = folder.read("datelista.txt");
  // Draw count from the file size: the two header bytes dropped, then 50 bytes per draw.
  const int count = static_cast<int>((realArchive.size() - 2) / 50);
  startProgram();
  typeDraw(qvtest::sampleRecord(7), "sabato", "22", "8", "2026");  // the day after the archive's last draw
  Form7->BitBtn1->click();
  EXPECT_EQ(folder.read("arcena.sl1"), realArchive + bytesOf(qvtest::sampleRecord(7)));
  // The real archive's two header bytes, both zero, are kept through the add.
  EXPECT_EQ(folder.read("arcena.sl1").substr(0, 2), std::string(2, '\0'));
  EXPECT_EQ(folder.read("arcena2.sl1"), realArchive);
  // The new date line is numbered count + 1, the draw count after the add.
  EXPECT_EQ(folder.read("datelista.txt"), realDates + std::to_string(count + 1) + " 06 22 08 2026\r\n");
  EXPECT_EQ(Form1->tot->text(), QString::number(count + 1));
  EXPECT_EQ(shownDate(), "sabato 22/8/2026");
}

class FullArchive : public qvtest::WindowsTest {};

TEST_F(FullArchive, TheAddStopsAtTheLastDrawADateLineCanNumber) {
  // One draw short of kLastNumberedDraw, so the first add reaches 9999.
  qvtest::writeSampleArchive(folder, qv::kLastNumberedDraw - 1, 0);
  startProgram();
  platform.clearRecords();
  typeDraw(qvtest::sampleRecord(1), "lunedì", "3", "1", "2050");
  Form7->BitBtn1->click();
  EXPECT_EQ(Form1->tot->text(), "9999");
  // Draw 9999 still fits the four-digit number of a date line.
  EXPECT_TRUE(folder.read("datelista.txt").ends_with("\r\n9999 01 03 01 2050\r\n"));
  const std::string archive = folder.read("arcena.sl1");
  const std::string dates = folder.read("datelista.txt");

  typeDraw(qvtest::sampleRecord(2), "giovedì", "6", "1", "2050");
  Form7->BitBtn1->click();
  // The next add is refused before writing, because a date line cannot number draw 10000.
  EXPECT_EQ(platform.errors,
            QStringList{"Attenzione: l'archivio contiene già 9999 estrazioni: il file datelista.txt numera le "
                        "estrazioni con quattro cifre e non può contenerne altre. L'estrazione non è stata aggiunta."});
  // The one question is the first add's; the second raised none.
  EXPECT_EQ(platform.questions.size(), 1) << "only the first add went through";
  EXPECT_EQ(folder.read("arcena.sl1"), archive);
  EXPECT_EQ(folder.read("datelista.txt"), dates);
  EXPECT_EQ(archiveState.ultimaestrazione, 9999);
}

// An archive of nine draws: the next ones take the built-in calendar's dates.
class CalendarAdd : public qvtest::WindowsTest {};

TEST_F(CalendarAdd, TheWindowWritesTheCalendarsDateAndAnotherIsRefusedNamingIt) {
  // Nine draws, so draw 10 still falls within the calendar's dates.
  qvtest::writeSampleArchive(folder, 9, 1);
  const std::string dates = folder.read("datelista.txt");
  startProgram();
  Form1->BitBtn12->click();
  const auto typedDate = [] {
    return QStringList{Form7->ComboBox1->text(), Form7->Edit51->text(), Form7->Edit52->text(), Form7->Edit53->text()};
  };
  // The add window starts filled with the calendar's date for draw 10, month zero padded.
  EXPECT_EQ(typedDate(), (QStringList{"sabato", "11", "03", "1939"}));

  typeDraw(qvtest::sampleRecord(10), "sabato", "22", "08", "2026");
  Form7->BitBtn1->click();
  // Any other date for a calendar draw is refused, naming the date the calendar gives.
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: l'estrazione n° 10 è di sabato 11/03/1939: le date delle "
                                           "estrazioni fino alla n° 6731 sono quelle del calendario del programma. "
                                           "Scrivi questa data."});
  EXPECT_EQ(folder.read("datelista.txt"), dates);

  typeDraw(qvtest::sampleRecord(10), "sabato", "11", "03", "1939");
  Form7->BitBtn1->click();  // "Sì": one more draw
  // The number is padded to four digits: 0010.
  EXPECT_EQ(folder.read("datelista.txt"), dates + "0010 06 11 03 1939\r\n");
  EXPECT_EQ(shownDate(), "sabato 11/3/1939");
  // After the add, the window offers draw 11's calendar date, one week later.
  EXPECT_EQ(typedDate(), (QStringList{"sabato", "18", "03", "1939"})) << "the next draw's date";
}

// The files a change cut short left behind, found at start.
class CutShortChange : public qvtest::WindowsTest {
 protected:
  static constexpr int kDraws = 6740;
  void SetUp() override {
    qvtest::writeSampleArchive(folder, kDraws, 1);
    before = folder.read("arcena.sl1");
    dates = folder.read("datelista.txt");
    // The archive with one draw more than the date list has dates for.
    longer = before + bytesOf(qvtest::sampleRecord(9));
    folder.write("arcena.sl1", longer);  // the draw went in, its date did not
  }
  std::string before, dates, longer;
};

// The draw stays, its line with its number alone: told once, and the add goes on after it.
TEST_F(CutShortChange, TheDrawWithoutADateIsKeptWithItsNumberAloneAndTheUserTold) {
  // A backup generation equal to the archive before the extra draw.
  folder.write("arcena2.sl1", before);
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(platform.messages[0],
            "Il file arcena.sl1 contiene 6741 estrazioni ma il file datelista.txt solo 6740 date. Nessun file ha la data "
            "dell'estrazione n° 6741: la sua riga ha ora solo il numero. La finestra principale mostra \"data mancante\" "
            "su quell'estrazione: \"Aggiornamento Rapido\" porta le date che mancano, e se conosci una data puoi "
            "scriverla con \"Modifica Data Estr.\". Il file datelista.txt trovato, con le sue 6740 date, è stato "
            "conservato come datelista.riparazione. Il file conservato è nella cartella " + shownFolder(folder) + ".");
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Information}) << "a repair done";
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  EXPECT_EQ(folder.read("arcena.sl1"), longer);
  EXPECT_EQ(folder.read("arcena2.sl1"), before) << "the generation is not the repair's to overwrite";
  // The missing line is written with the draw's number alone, and the draw is kept.
  EXPECT_EQ(folder.read("datelista.txt"), dates + "6741\r\n");
  // The list found at start is kept whole, under its repair name.
  EXPECT_EQ(folder.read("datelista.riparazione"), dates);
  EXPECT_EQ(Form1->tot->text(), "6741");
  EXPECT_EQ(Form1->giornoo->text(), "data mancante");

  typeDraw(qvtest::sampleRecord(9), "martedì", "3", "1", "2034");
  Form7->BitBtn1->click();
  EXPECT_EQ(folder.read("arcena.sl1"), longer + bytesOf(qvtest::sampleRecord(9)));
  EXPECT_EQ(folder.read("datelista.txt"), dates + "6741\r\n6742 02 03 01 2034\r\n");
  EXPECT_EQ(folder.read("datelista.riparazione"), dates) << "no add touches what the repair kept";
}

TEST_F(CutShortChange, AnEarlierRepairsFileIsKeptAndTheNextNameTaken) {
  // An earlier repair file is kept, so the new one takes the next free name.
  folder.write("datelista.riparazione", "riparazione precedente");
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].contains("conservato come datelista.riparazione2."))
      << platform.messages[0].toStdString();
  EXPECT_EQ(folder.read("datelista.riparazione"), "riparazione precedente");
  EXPECT_EQ(folder.read("datelista.riparazione2"), dates);
  EXPECT_EQ(folder.read("arcena.sl1"), longer);
}

TEST_F(CutShortChange, ARepairThatFailsSaysSoAndTheProgramRunsOn) {
  // ENOSPC when the repaired list is written in the change folder during start-up.
  qvtest::DiskFault full(qv::WriteStep::Write, ENOSPC, qv::kChangeFolder + "/datelista.txt");
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(platform.messages[0],
            QString::fromStdString(
                "Attenzione: il file arcena.sl1 contiene 6741 estrazioni ma il file datelista.txt solo 6740 date: "
                "serviva una riparazione, ma non è stato possibile farla. Errore: il disco della cartella del programma "
                "\"" + qv::programFolder() + "\" è pieno: libera spazio sul disco e riprova. Nessun file è stato "
                "modificato. Risolvi il problema (se il disco è pieno, libera spazio) e riavvia il programma: la "
                "riparazione sarà fatta all'avvio."));
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Error}) << "a failure";
  EXPECT_EQ(folder.read("arcena.sl1"), longer);
  // A failed repair puts the list back as it was and keeps no repair file.
  EXPECT_EQ(folder.read("datelista.txt"), dates) << "put back as it was";
  EXPECT_FALSE(folder.exists("datelista.riparazione")) << "put back as it was";
  // The program runs on with the 6741 draws it read.
  EXPECT_EQ(archiveState.ultimaestrazione, kDraws + 1);
}

// A draws file that lost draws its date list still dates.
class ShortenedDrawsFile : public qvtest::WindowsTest {
 protected:
  // The date list covers 6770 draws, 30 more than the draws file keeps.
  static constexpr int kDraws = 6770;
  void SetUp() override {
    qvtest::writeSampleArchive(folder, kDraws, 1);
    whole = folder.read("arcena.sl1");
    dates = folder.read("datelista.txt");
    // Byte length 2 + 50 * 6740, so 6740 draws of the original remain.
    cut = whole.substr(0, 2 + 50 * 6740);  // past the calendar, 30 draws short
    folder.write("arcena.sl1", cut);
  }
  // Files as left in SetUp, and no backup made by any writer.
  void expectUnchanged() const {
    EXPECT_EQ(folder.read("arcena.sl1"), cut);
    EXPECT_EQ(folder.read("datelista.txt"), dates);
    EXPECT_FALSE(folder.exists("arcena2.sl1"));
  }
  std::string whole, dates, cut;
};

TEST_F(ShortenedDrawsFile, WithoutAGenerationEveryWriterRefusesAndOffersTheWayForward) {
  const QString fault = "Attenzione: il file datelista.txt contiene 6770 date ma il file arcena.sl1 solo 6740 estrazioni.";
  const QString offer =
      "Vuoi che il programma riporti l'archivio alla parte in cui i file si leggono e vanno d'accordo, fino "
      "all'estrazione n° 6740 del 21/07/2023? L'archivio avrà 6740 estrazioni e 6740 date. Non ci saranno più le date "
      "delle estrazioni dalla n° 6741 del 22/07/2023 alla n° 6770 del 12/09/2023, che restano nei file che il "
      "programma conserva: conserverà datelista.txt come datelista.riparazione nella cartella " +
      shownFolder(folder) + ". Poi usa \"Aggiornamento Rapido\" per riavere quello che manca.";
  // No to the offer at start, so the damage stays.
  platform.confirmAnswers = {false};
  startProgram();
  EXPECT_EQ(platform.messages,
            QStringList{fault + " Finché i file non vanno d'accordo non si possono aggiungere né modificare estrazioni "
                                "o date, né aggiornare l'archivio: il programma ti propone ora come rimediare. "
                                "L'archivio non è stato modificato."});
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Warning}) << "damage left";
  EXPECT_EQ(platform.questions, QStringList{offer});
  // Default No, since Yes drops the dates of draws 6741 to 6770.
  EXPECT_EQ(platform.questionDefaults, QList{qv::DefaultAnswer::No}) << "its Yes loses 30 dates";
  expectUnchanged();
  EXPECT_EQ(archiveState.ultimaestrazione, 6740);

  // Each writer refuses, says why and offers the way forward again.
  platform.clearRecords();
  // Answers in order: the add's offer No, the draw edit's own question Yes, its offer No, then the
  // date edit's offer No.
  platform.confirmAnswers = {false, true, false, false};
  typeDraw(qvtest::sampleRecord(9), "martedì", "3", "1", "2034");
  Form7->BitBtn1->click();
  Form1->caselle[0]->setText("90");  // the shown draw, the last
  // Editing the shown draw, the last, 6740.
  Form1->BitBtn26->click();
  Form1->Edit7->write("6738");  // martedì 18/7/2023, after sabato 15/7
  Form1->BitBtn35->click();
  Form87->ComboBox1->write("domenica");
  Form87->Edit51->setText("16");
  Form87->BitBtn1->click();
  EXPECT_EQ(platform.messages, (QStringList{fault + " L'estrazione non è stata aggiunta.",
                                            fault + " L'estrazione non è stata modificata.",
                                            fault + " La data non è stata modificata."}));
  EXPECT_EQ(platform.questions.size(), 4) << "the draw edit asks first, the date edit checks first";
  // Three of the four questions are the same offer, one per writer.
  EXPECT_EQ(platform.questions.count(offer), 3);
  EXPECT_EQ(platform.questionDefaults.count(qv::DefaultAnswer::No), 3);
  EXPECT_EQ(platform.messageIcons, QList<qv::BoxIcon>(3, qv::BoxIcon::Warning)) << "refusals";
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  expectUnchanged();

  // Taken, the way forward leaves files that agree, and the add goes through.
  platform.clearRecords();
  // With no answer queued, the add's offer gets Yes and the list is cut back.
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.messages, (QStringList{fault + " L'estrazione non è stata aggiunta.",
                                            "L'archivio è stato riportato alla parte in cui i file vanno d'accordo. Il "
                                            "programma ha conservato datelista.txt come datelista.riparazione nella "
                                            "cartella " + shownFolder(folder) + "."}));
  EXPECT_EQ(platform.messageIcons, (QList{qv::BoxIcon::Warning, qv::BoxIcon::Information}));
  EXPECT_EQ(folder.read("datelista.riparazione"), dates);
  // 20 bytes per line, e.g. "6741 02 07 03 2034\r\n", so 6740 whole lines remain.
  EXPECT_EQ(folder.read("datelista.txt"), dates.substr(0, 20 * 6740));
  platform.clearRecords();
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.questions, QStringList{"Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?"});
  // After the cut, the add writes draw 6741.
  EXPECT_EQ(folder.read("arcena.sl1"), cut + bytesOf(qvtest::sampleRecord(9)));
}

// A generation of another history: the user chooses, each question with the answer that
// loses nothing as its default.
TEST_F(ShortenedDrawsFile, AGenerationOfAnotherHistoryIsOfferedWithNoAsTheDefaultOfWhatLoses) {
  std::string other = whole;
  // Draws 50 and 60 of the generation replaced at offset 2 + 50 * (d - 1), so it disagrees with
  // the draws file.
  for (const int d : {50, 60}) other.replace(2 + 50 * (d - 1), 50, bytesOf(qvtest::sampleRecord(d + 1)));
  folder.write("arcena2.sl1", other);
  platform.confirmAnswers = {false, false, false};
  startProgram();
  ASSERT_EQ(platform.questions.size(), 3) << platform.allBoxes().join("\n").toStdString();
  EXPECT_TRUE(platform.questions[0].startsWith("Vuoi che il programma completi il file arcena.sl1"));
  EXPECT_TRUE(platform.questions[1].contains("Non ci saranno più le estrazioni n° 50 del 16/12/1939 e n° 60 del "
                                             "24/02/1940"))
      << platform.questions[1].toStdString();
  // Only the first question, to complete the file from the generation, defaults to Yes; the two
  // that would lose draws default to No.
  EXPECT_EQ(platform.questionDefaults,
            (QList{qv::DefaultAnswer::Yes, qv::DefaultAnswer::No, qv::DefaultAnswer::No}));
  for (const QString& question : platform.questions)
    EXPECT_TRUE(question.contains(" nella cartella " + shownFolder(folder) + ".")) << question.toStdString();
  EXPECT_EQ(folder.read("arcena.sl1"), cut);
  EXPECT_EQ(folder.read("arcena2.sl1"), other);
  // Answered No three times, nothing is kept or changed.
  EXPECT_FALSE(folder.exists("arcena.riparazione"));
}

TEST_F(ShortenedDrawsFile, AGenerationThatHoldsTheDatedDrawsIsPutBack) {
  // The backup generation holds all 6770 draws, matching the date list.
  folder.write("arcena2.sl1", whole);
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(platform.messages[0],
            "Il file datelista.txt contiene 6770 date ma il file arcena.sl1 solo 6740 estrazioni, e il file "
            "arcena2.sl1 ne contiene 6770. Il file arcena.sl1 è stato completato con la copia arcena2.sl1 ("
            "dell'archivio di prima dell'ultima modifica), prendendo da essa le estrazioni dalla n° 6741 del 22/07/2023 "
            "alla n° 6770 del 12/09/2023, che mancavano o non si leggevano: ora contiene 6770 estrazioni. Il file "
            "arcena.sl1 trovato, con le sue 6740 estrazioni, è stato conservato come arcena.riparazione. Il file "
            "conservato è nella cartella " + shownFolder(folder) + ".");
  // This repair loses nothing, so it is made and told without a question.
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_EQ(folder.read("arcena.sl1"), whole);
  // The cut file found at start is kept under its repair name.
  EXPECT_EQ(folder.read("arcena.riparazione"), cut);
  EXPECT_EQ(archiveState.ultimaestrazione, kDraws);
}

// An add cut short after the date list was written: its date waits for a draw.
TEST_F(CutShortChange, ADateWithoutItsDrawIsTakenOutAndKeptAndTheAddGoesThrough) {
  folder.write("arcena.sl1", before);
  // The add's date line reached the list, but its draw is not in the draws file.
  const std::string longerDates = dates + "6741 02 03 01 2034\r\n";
  folder.write("datelista.txt", longerDates);
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(platform.messages[0],
            "Il file datelista.txt contiene 6741 date ma il file arcena.sl1 solo 6740 estrazioni. La data "
            "dell'estrazione n° 6741 del 03/01/2034, che il file arcena.sl1 non contiene, è stata tolta dal file "
            "datelista.txt. Il file datelista.txt trovato, con tutte le sue 6741 date, è stato conservato come "
            "datelista.riparazione. Aggiungi di nuovo l'estrazione di quella data o usa \"Aggiornamento Rapido\". Il "
            "file conservato è nella cartella " + shownFolder(folder) + ".");
  EXPECT_EQ(folder.read("datelista.txt"), dates);
  // The removed date is kept in datelista.riparazione with the whole list found.
  EXPECT_EQ(folder.read("datelista.riparazione"), longerDates);

  platform.clearRecords();
  typeDraw(qvtest::sampleRecord(9), "martedì", "3", "1", "2034");
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.questions.size(), 1) << platform.allBoxes().join("\n").toStdString();
  // The add puts back the same draw and the same date line.
  EXPECT_EQ(folder.read("arcena.sl1"), longer);
  EXPECT_EQ(folder.read("datelista.txt"), longerDates);
}

// A draws file cut short on the real archive, with its date list and its generation whole.
class RealArchiveCutShort : public qvtest::WindowsTest {};

TEST_F(RealArchiveCutShort, TheGenerationGivesTheHistoryBackAndTheAddKeepsIt) {
  if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
  for (const char* name : {"arcena.sl1", "datelista.txt"})
    QFile::setPermissions(QDir(folder.path()).filePath(name), QFile::ReadOwner | QFile::WriteOwner);
  const std::string real = folder.read("arcena.sl1");
  const std::string realDates = folder.read("datelista.txt");
  const int count = static_cast<int>((real.size() - 2) / 50);
  // The draws file cut to 100 draws, while the date list and the generation stay whole.
  const std::string cut = real.substr(0, 2 + 50 * 100);
  folder.write("arcena2.sl1", real);
  folder.write("arcena.sl1", cut);
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith(
      QString("Il file datelista.txt contiene %1 date ma il file arcena.sl1 solo 100 estrazioni, e il "
              "file arcena2.sl1 ne contiene %1. Il file arcena.sl1 è stato completato con la copia arcena2.sl1").arg(count)))
      << platform.messages[0].toStdString();
  EXPECT_EQ(folder.read("arcena.sl1"), real);
  EXPECT_EQ(folder.read("arcena.riparazione"), cut);
  // After the repair the main window shows every draw.
  EXPECT_EQ(Form1->tot->text(), QString::number(count));

  platform.clearRecords();
  typeDraw(qvtest::sampleRecord(7), "sabato", "22", "8", "2026");
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.questions.size(), 1) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(folder.read("arcena.sl1"), real + bytesOf(qvtest::sampleRecord(7)));
  // After the add, the generation holds the full real archive as it was before.
  EXPECT_EQ(folder.read("arcena2.sl1"), real);
  EXPECT_EQ(folder.read("datelista.txt"), realDates + std::to_string(count + 1) + " 06 22 08 2026\r\n");
}

// A date list emptied by a full disk is damage, not a change cut short: no draw is cut, the
// list is written again, the calendar's dates up to its last draw and the later draws with
// their number alone, and the add goes on.
class DamagedDateList : public qvtest::WindowsTest {};

TEST_F(DamagedDateList, AnEmptyDateListOnARealSizeArchiveKeepsEveryDrawAndTheAddGoesOn) {
  // A generation one draw shorter than the archive, so it cannot be mistaken for the archive
  // itself.
  qvtest::writeSampleArchive(folder, 7383, 1);
  const std::string generation = folder.read("arcena.sl1");
  qvtest::writeSampleArchive(folder, 7384, 1);
  const std::string archive = folder.read("arcena.sl1");
  folder.write("arcena2.sl1", generation);
  // The date list empty, with all 7384 draws in the draws file.
  folder.write("datelista.txt", "");
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith(
      "Il file arcena.sl1 contiene 7384 estrazioni ma il file datelista.txt è vuoto. Le date delle estrazioni dalla "
      "n° 1 del 07/01/1939 alla n° 6731 del 06/07/2023 sono state scritte dal calendario del programma; nessun file ha "
      "le date delle estrazioni dalla n° 6732 alla n° 7384: le loro righe hanno ora solo il numero."))
      << platform.messages[0].toStdString();
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Information});
  EXPECT_EQ(folder.read("arcena.sl1"), archive);
  EXPECT_EQ(folder.read("arcena2.sl1"), generation);
  // Calendar dates for draws 1 to 6731, then lines with the number alone for 6732 to 7384.
  EXPECT_EQ(folder.read("datelista.txt"), qvtest::dateListOf(6731) + qvtest::numberOnlyLines(6732, 7384));
  EXPECT_EQ(archiveState.ultimaestrazione, 7384);

  platform.clearRecords();
  // sabato 3/1/2026; no date before it is known past draw 6731.
  typeDraw(qvtest::sampleRecord(9), "sabato", "3", "1", "2026");
  Form7->BitBtn1->click();
  EXPECT_EQ(platform.questions, QStringList{"Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?"});
  EXPECT_EQ(folder.read("arcena.sl1"), archive + bytesOf(qvtest::sampleRecord(9)));
  // The add replaces the backup with the archive as it was before the add.
  EXPECT_EQ(folder.read("arcena2.sl1"), archive);
}

// A date that breaks the order of the list, where datelista.bak holds for that draw a date
// that fits: the start names the draw and offers the copy's date, both named, once; answered
// No, the copy's date outlives the next evening's add; answered Yes, it is shown.
TEST_F(DamagedDateList, ADateTheCopyHoldsInOrderIsOfferedOnceAndOutlivesTheAdd) {
  struct Case {
    const char* what;
    int year;
    QString weekday;
    bool take;
  };
  const Case cases[] = {{"a year later, answered No", 2024, "sabato", false},
                        {"a year earlier, answered Yes", 2022, "mercoledì", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh archive for each case, since the previous one ran an add.
    qvtest::writeSampleArchive(folder, kDraws, 1);
    const std::string dates = folder.read("datelista.txt");
    const QString wrong = c.weekday + " 13/07/" + QString::number(c.year);
    // Draw 6735 gets 13/07 of another year with that year's own weekday, so only the order of the
    // list is broken.
    folder.write("datelista.txt",
                 withLine(dates, 6735, qv::formatDateLine(6735, qv::weekdayOf(13, 7, c.year), 13, 7, c.year)));
    // The copy holds the original list, where draw 6735's date fits the order.
    folder.write("datelista.bak", dates);
    qv::setToday(QDate(2026, 12, 15));
    // The case's answer to the one question.
    platform.confirmAnswers = {c.take};
    startProgram();
    ASSERT_EQ(platform.questions.size(), 1) << platform.allBoxes().join("\n").toStdString();
    EXPECT_TRUE(platform.questions[0].startsWith(
        "Vuoi che il programma dia all'estrazione n° 6735 la data della copia datelista.bak (di prima dell'ultima "
        "modifica delle date), giovedì 13/07/2023, che è in ordine, al posto di " + wrong + "?"))
        << platform.questions[0].toStdString();
    EXPECT_EQ(platform.questionDefaults, QList{qv::DefaultAnswer::No});
    // Yes gives a second message; No leaves only the warning.
    ASSERT_EQ(platform.messages.size(), c.take ? 2 : 1) << platform.messages.join("\n").toStdString();
    EXPECT_TRUE(platform.messages[0].startsWith("Attenzione: nel file datelista.txt la data dell'estrazione n° 6735, " +
                                                wrong))
        << platform.messages[0].toStdString();
    Form1->Edit7->write("6735");
    EXPECT_EQ(shownDate(), c.take ? "giovedì 13/7/2023" : c.weekday + " 13/7/" + QString::number(c.year));
    // Told and asked once.
    distruggiFinestre();
    platform.clearRecords();
    startProgram();
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();

    // The next evening after draw 6740, with its weekday name from weekdayNames, which counts from
    // 1.
    const qv::DateRow next = qvtest::drawEvening(kDraws + 1);
    typeDraw(qvtest::sampleRecord(9), QString::fromStdString(qv::weekdayNames()[next.weekday - 1]),
             QString::number(next.day), QString::number(next.month), QString::number(next.year));
    Form7->BitBtn1->click();
    EXPECT_EQ(archiveState.ultimaestrazione, kDraws + 1);
    // In AListCutShortMeanwhileCostsNoDrawAtTheAdd the add replaces datelista.bak with the list
    // from before the add; here it still holds the list with draw 6735's date in order.
    EXPECT_EQ(folder.read("datelista.bak"), dates) << "the copy's date is in a file after the add";
    distruggiFinestre();
    platform.clearRecords();
    // The windows destroyed and the flag cleared, before the next case writes a new archive and
    // calls startProgram.
    started_ = false;
  }
}
