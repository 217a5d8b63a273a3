// The national wheel's moves, and the three writers of its file: the add, the edit and
// the internet update (against a small HTTP server on 127.0.0.1), each file compared
// byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>

#include "archive/archive_state.h"
#include "archive/national.h"
#include "archive/national_add_window.h"
#include "archive/national_edit_window.h"
#include "archive/national_update_window.h"
#include "main/main_window.h"
#include "platform/http.h"
#include "shared/state.h"
#include "statistics/national_wheel_window.h"
#include "support/disk_fault.h"
#include "support/http_server.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"

namespace {

// 3910 draws and 8 national lines: main draws 3901..3910 have no national draw.
constexpr int kDraws = 3910;
constexpr int kLines = 8;

// A national file of valid draws: line k reads k 81 82 83 84 (k up to 80).
std::string validFile(int lines) {
  std::string text;
  // Each line is the two-digit form plus CRLF, 16 bytes in all (for example "01 81 82 83 84\r\n"),
  // so line k starts at byte (k - 1) * 16 and its numbers take the first 14 bytes; the tests below
  // rely on this when they replace lines in place.
  for (int k = 1; k <= lines; ++k) text += qv::formatNationalLine({std::uint8_t(k), 81, 82, 83, 84}) + "\r\n";
  return text;
}

class NationalFile : public qvtest::WindowsTest {
 protected:
  // The sample archive and national file are written before the program starts, so the program
  // loads them at startup. BitBtn74 then opens the national window, and the records are cleared so
  // each test sees only its own messages.
  void SetUp() override {
    qvtest::writeSampleArchive(folder, kDraws, kLines);
    folder.write("ruotanazionale.dat", validFile(kLines));
    startProgram();
    Form1->BitBtn74->click();
    platform.clearRecords();
  }
  // The draw number the national window shows, counted in national draws.
  static QString shown() { return Form72->tot->text(); }
  static QStringList boxes() {
    QStringList texts;
    for (auto* box : Form72->rn) texts << box->text();
    return texts;
  }
  // Fills all five boxes, so `texts` must hold at least five entries.
  static void type(const std::array<qv::EditBox*, 5>& target, const QStringList& texts) {
    for (int i = 0; i < 5; ++i) target[i]->setText(texts[i]);
  }
};

TEST_F(NationalFile, TheMovesStopAtTheFirstAndAtTheLastNationalDraw) {
  ASSERT_TRUE(Form72->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  // National draws are counted so that n is main draw n + 3892. The 18 draws from 3893 to 3910
  // give national numbers 1..18, of which only 1..8 are in the file.
  EXPECT_EQ(shown(), "8") << "the opener steps back to the last draw with a national draw";
  Form72->BitBtn2->click();
  EXPECT_EQ(platform.messages, QStringList{"Ultima Estrazione già raggiunta!"});
  EXPECT_EQ(shown(), "8");
  Form72->BitBtn3->click();
  EXPECT_EQ(shown(), "1");
  Form72->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(), "Nessuna Estrazione Precedente...");
  EXPECT_EQ(shown(), "1");
  Form72->BitBtn2->click();
  EXPECT_EQ(shown(), "2");
  EXPECT_EQ(boxes(), (QStringList{"2", "81", "82", "83", "84"}));
  Form72->BitBtn4->click();
  EXPECT_EQ(shown(), "8");

  // The search, and what it refuses without moving.
  platform.clearRecords();
  // Writing a number in Edit7 jumps to that national draw. It also sets the shared flag that the
  // close at the end of this test resets.
  Form72->Edit7->write("5");
  EXPECT_EQ(shown(), "5");
  EXPECT_FALSE(Form72->SpeedButton3->isHidden());
  EXPECT_EQ(sharedFlags.risultatinazionale, 1);
  // 0, -3 and 100 are refused. 100 is past national number 18, the last draw in the archive. Only
  // two messages follow, and as the next lines show, writing 0 hides SpeedButton3 instead.
  for (const char* text : {"0", "-3", "100"}) {
    Form72->Edit7->write(text);
    EXPECT_EQ(shown(), "5") << text;
  }
  EXPECT_EQ(platform.messages.size(), 2);
  Form72->Edit7->write("0");
  EXPECT_TRUE(Form72->SpeedButton3->isHidden());
  // 12 is accepted because the archive reaches national 18, though the file has only 8 lines.
  // Draws past the file show five zeros.
  Form72->Edit7->write("12");
  EXPECT_EQ(shown(), "12") << "past the national file, within the archive";
  EXPECT_EQ(boxes(), (QStringList{"0", "0", "0", "0", "0"}));

  // By a count.
  Form72->Edit8->setText("10");
  // From draw 1, going back by the count 10 would reach -9, so it is refused and the draw stays at
  // 1. Going forward by 10 reaches 11. A count of 0 leaves the draw where it is.
  Form72->BitBtn3->click();
  Form72->BitBtn6->click();
  EXPECT_EQ(platform.messages.last(), "Questa Estrazione Non Esiste!");
  EXPECT_EQ(shown(), "1");
  Form72->BitBtn7->click();
  EXPECT_EQ(shown(), "11");
  Form72->Edit8->setText("0");
  Form72->BitBtn7->click();
  EXPECT_EQ(shown(), "11");

  Form72->close();
  EXPECT_EQ(sharedFlags.risultatinazionale, 0);
  EXPECT_TRUE(Form1->isVisible());
}

TEST_F(NationalFile, AnAddAppendsACheckedLineAndShowsIt) {
  // A one-digit number is stored padded, so "5" becomes "05". One "yes" keeps the add window open
  // for another draw, with its boxes cleared.
  type(Form73->rn, {"5", "17", "44", "62", "90"});
  platform.confirmAnswers = {true};
  Form72->BitBtn12->click();
  Form73->BitBtn1->click();
  const std::string expected = validFile(kLines) + "05 17 44 62 90\r\n";
  EXPECT_EQ(folder.read("ruotanazionale.dat"), expected);
  EXPECT_EQ(folder.read("ruotanazionale2.dat"), validFile(kLines)) << "the file before the add is kept";
  EXPECT_EQ(platform.questions, QStringList{"Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?"});
  // The appended draw becomes the ninth national draw, and the national window moves to it.
  EXPECT_EQ(shown(), "9");
  EXPECT_EQ(boxes(), (QStringList{"5", "17", "44", "62", "90"}));
  EXPECT_TRUE(Form73->isVisible());
  EXPECT_EQ(Form73->rn[0]->text(), "");

  // A draw that was not held is five zeros; a "No" closes the window.
  type(Form73->rn, {"0", "00", "0", "0", "0"});
  // Five zeros are the one case where a zero is accepted. ruotanazionale2.dat now holds the file
  // as it was after the first add, so the backup always holds the state before the latest write.
  platform.confirmAnswers = {false};
  Form73->BitBtn1->click();
  EXPECT_EQ(folder.read("ruotanazionale.dat"), expected + "00 00 00 00 00\r\n");
  EXPECT_EQ(folder.read("ruotanazionale2.dat"), expected);
  EXPECT_FALSE(Form73->isVisible());
}

TEST_F(NationalFile, AnAddOrEditThatDoesNotReadChangesNothing) {
  const std::string before = folder.read("ruotanazionale.dat");
  // The bad entries are a blank box, a zero among real numbers, three digits, letters, a repeated
  // number, a number over 90, and an inner space.
  const QStringList bad[] = {{"5", "17", "", "62", "90"},  {"0", "17", "44", "62", "90"},
                             {"5", "123", "44", "62", "90"}, {"5", "ab", "44", "62", "90"},
                             {"5", "17", "17", "62", "90"},  {"5", "91", "44", "62", "90"},
                             {"5", "1 7", "44", "62", "90"}};
  for (const QStringList& texts : bad) {
    platform.clearRecords();
    // Each entry goes through the add window (one message) and then the edit window, opened from
    // the national window (a second message). Neither asks a question or touches the file.
    type(Form73->rn, texts);
    Form73->BitBtn1->click();
    EXPECT_EQ(platform.messages.size(), 1) << texts.join(",").toStdString();
    EXPECT_TRUE(platform.questions.isEmpty());
    EXPECT_EQ(folder.read("ruotanazionale.dat"), before);
    Form72->BitBtn26->click();
    type(Form26->rn, texts);
    Form26->BitBtn1->click();
    EXPECT_EQ(platform.messages.size(), 2) << texts.join(",").toStdString();
    EXPECT_TRUE(platform.questions.isEmpty());
    EXPECT_EQ(folder.read("ruotanazionale.dat"), before);
  }
  EXPECT_EQ(archiveState.archivio.national.size(), static_cast<std::size_t>(kLines));

  // A disk that fails the write leaves the file and the wheel as they were.
  platform.clearRecords();
  {
    // The fault lasts only for this block. The failure is reported as an error box, not a message.
    // No backup file appears, since SetUp never wrote one, and the wheel in memory keeps its 8
    // draws.
    qvtest::DiskFault full(qv::WriteStep::Write, ENOSPC);
    type(Form73->rn, {"5", "17", "44", "62", "90"});
    Form73->BitBtn1->click();
  }
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_EQ(folder.read("ruotanazionale.dat"), before);
  EXPECT_FALSE(folder.exists("ruotanazionale2.dat"));
  EXPECT_EQ(archiveState.archivio.national.size(), static_cast<std::size_t>(kLines));
}

TEST_F(NationalFile, AnEditReplacesItsOwnLineOnly) {
  Form72->Edit7->write("3");
  Form72->BitBtn26->click();
  ASSERT_TRUE(Form26->isVisible());
  EXPECT_EQ(Form26->Label17->text(), "Modifica Estrazione 3");
  Form72->Edit7->write("6");  // the national window moves on; the edit keeps its draw
  type(Form26->rn, {"7", "17", "44", "62", "9"});
  // The first answer confirms the edit. The second keeps the edit window open for more edits.
  platform.confirmAnswers = {true, true};
  Form26->BitBtn1->click();
  std::string expected = validFile(kLines);
  // Byte 2 * 16 = 32 starts the third line. Only its 14 number bytes are replaced, so its CRLF
  // stays as it was.
  expected.replace(2 * 16, 14, "07 17 44 62 09");
  EXPECT_EQ(folder.read("ruotanazionale.dat"), expected);
  EXPECT_EQ(folder.read("ruotanazionale2.dat"), validFile(kLines)) << "the file before the edit is kept";
  EXPECT_EQ(platform.questions,
            (QStringList{"Attenzione: stai per modificare l'Estrazione N° 3, vuoi continuare?",
                         "L'Estrazione N° 3 è stata modificata con successo. Vuoi modificare altre estrazioni?"}));
  // After the edit, the national window returns to the edited draw 3, not 6.
  EXPECT_EQ(shown(), "3");
  EXPECT_EQ(Form26->rn[0]->text(), "7") << "the stored numbers as the viewer shows them";
  EXPECT_TRUE(Form26->isVisible());

  // A "No" to the first question, and a draw past the national file, change nothing.
  platform.clearRecords();
  // A "No" to the confirmation stops the edit before anything is written.
  platform.confirmAnswers = {false};
  type(Form26->rn, {"1", "2", "3", "4", "5"});
  Form26->BitBtn1->click();
  EXPECT_EQ(folder.read("ruotanazionale.dat"), expected);
  // Draw 12 is past the national file, so the edit gives one message and asks no question.
  Form72->Edit7->write("12");
  Form72->BitBtn26->click();
  type(Form26->rn, {"1", "2", "3", "4", "5"});
  platform.clearRecords();
  Form26->BitBtn1->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_EQ(folder.read("ruotanazionale.dat"), expected);

  // The edit window's moves follow the national window's.
  Form72->BitBtn4->click();
  Form72->BitBtn26->click();
  Form26->BitBtn5->click();
  EXPECT_EQ(platform.messages.last(), "Ultima Estrazione già raggiunta!");
  EXPECT_EQ(Form26->tot->text(), "8");
  Form26->BitBtn3->click();
  EXPECT_EQ(Form26->tot->text(), "7");
}

TEST_F(NationalFile, ClosingResetsOnlySystemWindowsHoldingNationalNumbers) {
  // Only the second window has the national wheel chosen. Closing the national window clears that
  // window's number and leaves the Roma one as typed.
  sistem->ComboBox10->write("Su Roma");
  sistem->caselle[0]->setText("12");
  Form31->ComboBox10->write("sulla Ruota Nazionale");
  Form31->e[0]->setText("33");
  Form72->close();
  EXPECT_EQ(sistem->caselle[0]->text(), "12");
  EXPECT_EQ(Form31->e[0]->text(), "");
}

class NationalUpdate : public NationalFile {
 protected:
  void SetUp() override {
    // Settings go to a temporary folder, so the update's settings stay inside the test. The
    // download host is set before the base SetUp starts the program, so the program sees the local
    // server from the start. BitBtn73 then opens the update window.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    qv::setDownloadHost(server.base());
    NationalFile::SetUp();
    Form72->BitBtn73->click();
  }
  // Each call replaces the reply the server gives for the national file. `drop` makes the server
  // cut the body off partway.
  void serve(const std::string& body, int status = 200, bool drop = false) {
    qvtest::HttpReply reply;
    reply.status = status;
    reply.body = QByteArray::fromStdString(body);
    reply.dropMidway = drop;
    server.replies["/ruotanazionale.dat"] = reply;
  }
  QTemporaryDir config;
  qvtest::HttpServer server;
};

TEST_F(NationalUpdate, OnlyAValidLongerFileIsInstalled) {
  const std::string live = validFile(kLines);
  struct Case {
    const char* what;
    std::string body;
  };
  // An update must be strictly longer than the live file and fully valid. The same file, a shorter
  // file, and a longer file with a non-draw line are each refused with one message. The window
  // closes, and no ruotanazionale3.dat is left.
  const Case refused[] = {{"the same file", live},
                          {"a shorter file", validFile(kLines - 1)},
                          {"a longer body that is no national file", live + "<html>errore</html>\r\n"}};
  for (const Case& c : refused) {
    platform.clearRecords();
    serve(c.body);
    Form74->showWindow();
    Form74->BitBtn1->click();
    EXPECT_EQ(folder.read("ruotanazionale.dat"), live) << c.what;
    EXPECT_EQ(platform.messages.size(), 1) << c.what;
    EXPECT_FALSE(Form74->isVisible()) << c.what;
    EXPECT_FALSE(folder.exists("ruotanazionale3.dat")) << c.what;
  }
  // Records are cleared on each pass, so this checks only the message of the last refused case.
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: il file scaricato non è un archivio valido della Ruota "
                                           "Nazionale. La Ruota Nazionale non è stata modificata."});

  platform.clearRecords();
  // Nine lines against eight is accepted. The old file becomes ruotanazionale2.dat, the wheel
  // reloads to 9 draws, and the window shows the new last draw.
  const std::string longer = validFile(kLines) + "11 22 33 44 55\r\n";
  serve(longer);
  Form74->showWindow();
  Form74->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  EXPECT_EQ(folder.read("ruotanazionale.dat"), longer);
  EXPECT_EQ(folder.read("ruotanazionale2.dat"), live) << "the file before the update is kept";
  EXPECT_EQ(archiveState.archivio.national.size(), static_cast<std::size_t>(kLines + 1));
  EXPECT_EQ(shown(), "9");
  EXPECT_EQ(boxes(), (QStringList{"11", "22", "33", "44", "55"}));
  EXPECT_EQ(Form74->StatusBar1->text(), "Terminato");
}

TEST_F(NationalUpdate, AFailedTransferKeepsTheWindowOpenAndChangesNothing) {
  const std::string live = folder.read("ruotanazionale.dat");
  const std::string longer = validFile(kLines + 3);
  struct Case {
    const char* what;
    int status;
    bool drop;
  };
  // An HTTP error and a cut transfer both leave the window open, with the cause in Label1 and the
  // progress reset to 0. No box is shown, nothing is installed, and no download file is left.
  for (const Case c : {Case{"HTTP 500", 500, false}, Case{"trasferimento interrotto", 200, true}}) {
    platform.clearRecords();
    serve(longer, c.status, c.drop);
    Form74->showWindow();
    Form74->BitBtn1->click();
    EXPECT_EQ(Form74->StatusBar1->text(), "Non sei\r\nConnesso") << c.what;
    EXPECT_EQ(Form74->ProgressBar1->value(), 0) << c.what;
    EXPECT_TRUE(Form74->Label1->text().contains(c.what)) << Form74->Label1->text().toStdString();
    EXPECT_TRUE(Form74->isVisible()) << c.what;
    EXPECT_TRUE(platform.messages.isEmpty()) << c.what;
    EXPECT_EQ(folder.read("ruotanazionale.dat"), live) << c.what;
    EXPECT_FALSE(folder.exists("ruotanazionale3.dat")) << c.what;
  }
}

// A download stopped by the disk or by its size is told in a box with its cause, as
// the archive's update does; each attempt starts with the line of the last one cleared.
TEST_F(NationalUpdate, AStoppedDownloadIsToldInABoxAndEachAttemptStartsClean) {
  const std::string live = folder.read("ruotanazionale.dat");
  // A cut transfer first leaves text in Label1, so each case below can show that a new attempt
  // clears it.
  serve(validFile(kLines + 1), 200, true);
  Form74->BitBtn1->click();
  ASSERT_TRUE(Form74->Label1->text().contains("trasferimento interrotto"));

  struct Case {
    const char* what;
    std::string body;
    bool fullDisk;
    QString cause;
  };
  // The disk fault hits only writes to ruotanazionale3.dat, the file the download goes to. The
  // second body is one byte over the 160,000 byte limit named in its cause.
  const Case cases[] = {
      {"a full disk", validFile(kLines + 1), true,
       "Errore: impossibile scrivere il file \"ruotanazionale3.dat\" (disco pieno)."},
      {"a body over the limit", std::string(160001, '1'), false, "il file supera il limite di 160.000 byte."},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    serve(c.body);
    {
      // The optional fault is made only for the full-disk case. It ends with the block, so the
      // checks after the block run on a working disk.
      std::optional<qvtest::DiskFault> full;
      if (c.fullDisk) full.emplace(qv::WriteStep::Write, ENOSPC, "ruotanazionale3.dat");
      Form74->BitBtn1->click();
    }
    // These failures are told in an error box ending with the fixed sentence, unlike the transfer
    // failures above. The status reads "Interrotto" and the window stays open.
    ASSERT_EQ(platform.errors.size(), 1) << c.what;
    EXPECT_TRUE(platform.errors[0].endsWith(c.cause + " La Ruota Nazionale non è stata modificata."))
        << platform.errors[0].toStdString();
    EXPECT_EQ(Form74->StatusBar1->text(), "Interrotto") << c.what;
    EXPECT_EQ(Form74->Label1->text(), "") << c.what;
    EXPECT_TRUE(Form74->isVisible()) << c.what;
    EXPECT_EQ(folder.read("ruotanazionale.dat"), live) << c.what;
    EXPECT_FALSE(folder.exists("ruotanazionale3.dat")) << c.what;
  }

  platform.clearRecords();
  // A clean attempt after the failures installs the file and leaves Label1 empty.
  serve(validFile(kLines + 1));
  Form74->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  EXPECT_EQ(Form74->Label1->text(), "");
}

// A host that sends another history, or draws the national add refuses, changes
// nothing: the message names the first national draw that differs and what to do.
TEST_F(NationalUpdate, AHostileHostChangesNothing) {
  // The live file holds a draw that was not held (five zeros) at national draw 4.
  std::string live = validFile(kLines);
  // The live file's fourth line (bytes 48..61) becomes a draw not held. A seven-line
  // ruotanazionale2.dat is written so the test can check that no refused download overwrites the
  // backup.
  live.replace(3 * 16, 14, "00 00 00 00 00");
  folder.write("ruotanazionale.dat", live);
  folder.write("ruotanazionale2.dat", validFile(kLines - 1));
  const std::string next = "11 22 33 44 55\r\n";
  std::string changed = live + next;
  changed.replace(6 * 16, 14, "07 81 82 83 85");
  std::string filledIn = live + next;
  filledIn.replace(3 * 16, 14, "04 81 82 83 84");
  const std::string invalid =
      "Attenzione: il file scaricato non è un archivio valido della Ruota Nazionale. La Ruota Nazionale non è "
      "stata modificata.";
  // National draw n named as the main window numbers it, n + 3892.
  auto differs = [](int n, const char* held, const char* downloaded) {
    // The first argument goes in both %1 places. The two-argument arg fills %2 with the downloaded
    // numbers and %3 with the held ones, the reverse of the lambda's parameter order.
    return QString("Attenzione: nel file scaricato la Ruota Nazionale dell'estrazione n° %1 è %2, nel file in uso è "
                   "%3. La Ruota Nazionale non è stata modificata: se il file scaricato è quello giusto, mostra "
                   "l'estrazione n° %1, correggi la sua Ruota Nazionale con \"Modifica Estrazione\" della finestra "
                   "della Ruota Nazionale e ripeti l'aggiornamento.")
        .arg(n + qv::kNationalOffset)
        .arg(downloaded, held);
  };
  struct Case {
    const char* what;
    std::string body;
    QString message;
  };
  // The shifted history drops the first line and appends `next` twice, so it is longer. It first
  // differs at national draw 1. The last three cases keep the live lines but append a draw the add
  // would refuse, and get the generic invalid-file message.
  const Case cases[] = {
      {"one draw changed", changed, differs(7, "07 81 82 83 84", "07 81 82 83 85")},
      {"a draw not held filled in", filledIn, differs(4, "00 00 00 00 00", "04 81 82 83 84")},
      {"the history shifted by one", live.substr(16) + next + next, differs(1, "01 81 82 83 84", "02 81 82 83 84")},
      {"a national draw with one zero", live + "00 22 33 44 55\r\n", QString::fromStdString(invalid)},
      {"a number twice", live + "11 22 33 44 11\r\n", QString::fromStdString(invalid)},
      {"a number over 90", live + "11 22 33 44 95\r\n", QString::fromStdString(invalid)},
  };
  // Each refused case gives exactly one message and closes the window. The live file, the backup,
  // and the absence of a download file are all checked.
  for (const Case& c : cases) {
    platform.clearRecords();
    serve(c.body);
    Form74->showWindow();
    Form74->BitBtn1->click();
    EXPECT_EQ(platform.messages, QStringList{c.message}) << c.what;
    EXPECT_EQ(folder.read("ruotanazionale.dat"), live) << c.what;
    EXPECT_EQ(folder.read("ruotanazionale2.dat"), validFile(kLines - 1)) << c.what;
    EXPECT_FALSE(folder.exists("ruotanazionale3.dat")) << c.what;
    EXPECT_FALSE(Form74->isVisible()) << c.what;
  }

  // Corrected with the national edit, the same download goes through.
  platform.clearRecords();
  // Editing draw 7 to the downloaded numbers makes the history match. The answers are "yes" to the
  // confirmation and "no" to editing more. The backup after the update then holds the corrected
  // file, not the file from SetUp.
  Form72->Edit7->write("7");
  Form72->BitBtn26->click();
  type(Form26->rn, {"7", "81", "82", "83", "85"});
  platform.confirmAnswers = {true, false};
  Form26->BitBtn1->click();
  const std::string corrected = folder.read("ruotanazionale.dat");
  serve(changed);
  Form74->showWindow();
  Form74->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  EXPECT_EQ(folder.read("ruotanazionale.dat"), changed);
  EXPECT_EQ(folder.read("ruotanazionale2.dat"), corrected);
}

// A redirect, or a compressed body that does not unpack, says what was wrong in Italian.
TEST_F(NationalUpdate, ARedirectOrABrokenCompressionIsToldInItalian) {
  const std::string live = folder.read("ruotanazionale.dat");
  struct Case {
    const char* what;
    qvtest::HttpReply reply;
    QString cause;
  };
  const Case cases[] = {
      {"a redirect", {301, "", false, "Location: http://127.0.0.1:1/altrove\r\n"},
       "il server rimanda a un altro indirizzo (HTTP 301), che il programma non segue: controlla l'indirizzo del "
       "server degli aggiornamenti."},
      {"a broken compression", {200, QByteArray(200, 'z'), false, "Content-Encoding: br\r\n"},
       "il server ha inviato il file compresso, ma i dati compressi sono danneggiati e non si possono leggere."},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    server.replies["/ruotanazionale.dat"] = c.reply;
    Form74->showWindow();
    Form74->BitBtn1->click();
    EXPECT_EQ(Form74->StatusBar1->text(), "Non sei\r\nConnesso") << c.what;
    EXPECT_TRUE(Form74->Label1->text().endsWith("/ruotanazionale.dat: " + c.cause)) << Form74->Label1->text().toStdString();
    EXPECT_EQ(Form74->ProgressBar1->value(), 0) << c.what;
    // Pending events are processed so the label's new text is laid out. Its height is then checked
    // against the height its wrapped text needs at its width.
    QApplication::processEvents();
    EXPECT_GE(Form74->Label1->height(), Form74->Label1->heightForWidth(Form74->Label1->width()))
        << c.what << ": the cause shows whole";
    // These causes appear only in the window's label; no message, question or error box is raised.
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
    EXPECT_EQ(folder.read("ruotanazionale.dat"), live) << c.what;
    EXPECT_FALSE(folder.exists("ruotanazionale3.dat")) << c.what;
  }
}

TEST_F(NationalUpdate, WithoutALiveFileAnyValidFileIsInstalled) {
  // The relative name is resolved against the current working directory. With no live file, the
  // download has nothing to be longer than or to match, so a two-line valid file is installed.
  QFile::remove("ruotanazionale.dat");
  const std::string body = validFile(2);
  serve(body);
  Form74->showWindow();
  Form74->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  EXPECT_EQ(folder.read("ruotanazionale.dat"), body);
}

}  // namespace
