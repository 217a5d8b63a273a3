// The internet update of the archive against a small HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>

#include "archive/add_draw_window.h"
#include "archive/archive_state.h"
#include "archive/date_edit_window.h"
#include "archive/update_window.h"
#include "main/main_window.h"
#include "platform/http.h"
#include "shared/text.h"
#include "support/disk_fault.h"
#include "support/http_server.h"
#include "support/program_folder.h"

namespace {

// Past the calendar's last draw, so the dates come from the date list, and with a
// national draw for every draw from 3893 on.
constexpr int kDraws = 6740;
// National draws begin at draw 3893, so draw 6740 is national draw 6740-3892 = 2848.
constexpr int kNationalDraws = kDraws - 3892;

// The sample archive's draws (draw 10 not drawn at all) and the host's further ones.
std::string archiveOf(int count) {
  // Built with the sample's own records, so that the first kDraws draws of a download agree with
  // the live archive.
  std::vector<qv::DrawRecord> draws;
  for (int d = 1; d <= count; ++d) draws.push_back(qvtest::sampleRecord(d));
  // Draw 10 is zeroed to match the sample archive, where draw 10 was not drawn; the guard keeps
  // smaller counts from indexing past the end.
  if (count >= 10) draws[9].fill(0);
  return qvtest::archiveBytes(draws);
}

// The text with line d (from 1) replaced.
std::string withLine(const std::string& text, int d, const std::string& line) {
  // Splits the text, replaces line d (counted from 1, which must exist), and joins every line back
  // with CRLF.
  std::vector<std::string> lines = qv::splitLines(text);
  lines[d - 1] = line;
  return qv::joinLinesCrlf(lines);
}

// Each test starts with a sample archive of kDraws draws, the program running, and the update
// window open, and talks to a local server whose replies the test sets.
class Update : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // Settings go to the temporary folder, so a test never reads or writes the user's
    // configuration.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    // The host is set before the program starts, so every download goes to the test server.
    qv::setDownloadHost(server.base());
    qvtest::writeSampleArchive(folder, kDraws, kNationalDraws);
    // These bytes are the baseline that expectLiveFilesUnchanged compares with after a refused or
    // failed update.
    archive = folder.read("arcena.sl1");
    dates = folder.read("datelista.txt");
    startProgram();
    // Records left by startup are cleared, so the assertions see only what the update reports.
    platform.clearRecords();
    // This click opens the update window, Form70, which every test then drives.
    Form1->BitBtn73->click();
  }
  // Both files get status 200; tests that need a failure override one reply after this call.
  void serve(const std::string& newArchive, const std::string& newDates) {
    server.replies["/arcena.sl1"] = {200, QByteArray::fromStdString(newArchive)};
    server.replies["/datelista.txt"] = {200, QByteArray::fromStdString(newDates)};
  }
  void expectLiveFilesUnchanged() const {
    EXPECT_EQ(folder.read("arcena.sl1"), archive);
    EXPECT_EQ(folder.read("datelista.txt"), dates);
    EXPECT_EQ(archiveState.ultimaestrazione, kDraws);
    // A failed or refused update must also leave behind none of the files it writes before
    // installing.
    EXPECT_FALSE(folder.exists("arcena3.sl1"));
    EXPECT_FALSE(folder.exists("datelista2.txt"));
  }
  QString status() const { return Form70->StatusBar1->text(); }
  // Day and month are not zero-padded, for example "martedì 25/7/2023".
  static QString shownDate() {
    return Form1->giornoo->text() + " " + Form1->gg->text() + "/" + Form1->mm->text() + "/" + Form1->aa->text();
  }
  static QStringList nationalCells() {
    QStringList cells;
    for (auto* rn : Form1->rn) cells << rn->text();
    return cells;
  }

  QTemporaryDir config;
  qvtest::HttpServer server;
  std::string archive, dates;
};

}  // namespace

TEST_F(Update, ALargerArchiveReplacesBothFilesAndIsShownWhole) {
  // Before the update, the national cells show the last national draw, 2848, whose first cell the
  // test expects as (2848-1)%90+1 = 58.
  EXPECT_EQ(nationalCells(), (QStringList{QString::number((kNationalDraws - 1) % 90 + 1), "2", "3", "4", "5"}));
  const std::string newArchive = archiveOf(kDraws + 2);
  const std::string newDates = qvtest::dateListText(kDraws + 2);
  serve(newArchive, newDates);
  Form70->BitBtn1->click();

  // The archive is requested before the date list.
  EXPECT_EQ(server.requested, (QStringList{"/arcena.sl1", "/datelista.txt"}));
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  EXPECT_EQ(folder.read("arcena.sl1"), newArchive);
  EXPECT_EQ(folder.read("datelista.txt"), newDates);
  EXPECT_FALSE(folder.exists("arcena3.sl1"));
  EXPECT_FALSE(folder.exists("datelista2.txt"));
  EXPECT_FALSE(folder.exists("aggiornamento.lock")) << "the update's lock goes with it";
  // The files before the update stay, for the user to put back by hand.
  EXPECT_EQ(folder.read("arcena2.sl1"), archive);
  EXPECT_EQ(folder.read("datelista.bak"), dates);
  EXPECT_EQ(archiveState.ultimaestrazione, kDraws + 2);
  EXPECT_EQ(archiveState.quantedate, kDraws + 2);
  // cell() takes the number from 1 and the draw from 1, so cell(50, 6741) is the last number of
  // draw 6741, the record sampleRecord(6741)[49].
  EXPECT_EQ(archiveState.archivio.cell(50, kDraws + 1), qvtest::sampleRecord(kDraws + 1)[49]);
  // The viewer shows the new last draw whole: numbers, date, and no national draw of another draw.
  EXPECT_EQ(Form1->tot->text(), "6742");
  EXPECT_EQ(Form1->caselle[0]->text(), QString::number(qvtest::sampleRecord(kDraws + 2)[0]));
  EXPECT_EQ(shownDate(), "martedì 25/7/2023");
  // The national file still ends at draw 6740, so draw 6742 shows no national numbers at all.
  EXPECT_EQ(nationalCells(), (QStringList{"", "", "", "", ""})) << "the national file does not reach it";
  EXPECT_EQ(status(), "Terminato");
  EXPECT_EQ(Form70->ProgressBar1->value(), 100);
  // On success the window closes; after a write error it stays open (see 558).
  EXPECT_FALSE(Form70->isVisible());

  // "Ruota Nazionale" then opens the last national draw there is.
  Form1->BitBtn74->click();
  // The national view falls back to draw 6740, the last draw the national file reaches.
  EXPECT_EQ(Form1->tot->text(), QString::number(kDraws));
}

TEST_F(Update, DatesBeyondTheNewDrawsGiveWayAndTheNextAddGoesThrough) {
  serve(archiveOf(kDraws + 1), qvtest::dateListText(kDraws + 4));
  Form70->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  // The 6744 date lines are cut back to 6741, one for each draw the download holds.
  EXPECT_EQ(folder.read("datelista.txt"), qvtest::dateListText(kDraws + 1));

  // The next draw, 6742, is added through the add window with a date that is far ahead.
  Form1->BitBtn12->click();
  const qv::DrawRecord r = qvtest::sampleRecord(3);
  for (int k = 0; k < 50; ++k) Form7->Edit[k]->setText(QString::number(r[k]));
  Form7->ComboBox1->write("martedì");
  Form7->Edit51->setText("3");
  Form7->Edit52->setText("1");
  Form7->Edit53->setText("2034");
  Form7->BitBtn1->click();
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  // The added line follows straight after the 6741 lines the update kept; weekday 02 is martedì.
  EXPECT_EQ(folder.read("datelista.txt"), qvtest::dateListText(kDraws + 1) + "6742 02 03 01 2034\r\n");
  EXPECT_EQ(Form1->tot->text(), "6742");
  EXPECT_EQ(shownDate(), "martedì 3/1/2034");
}

TEST_F(Update, ASlowHostATooLargeFileAndAFullDiskAreEachToldAndChangeNothing) {
  // A one-second deadline lets the slow reply below fail quickly.
  qv::setDownloadDeadlineSeconds(1);
  const QByteArray newArchive = QByteArray::fromStdString(archiveOf(kDraws + 1));
  const std::pair<qvtest::HttpReply, QString> failures[] = {
      {{200, newArchive.left(500), false, {}, 100}, "il server non ha completato l'invio entro 1 secondi."},
      {{200, QByteArray(4 * 1024 * 1024 + 1, '\1')}, "il file supera il limite di 4 MB."},
  };
  for (const auto& [reply, cause] : failures) {
    platform.clearRecords();
    serve(archiveOf(kDraws + 1), qvtest::dateListText(kDraws + 1));
    // Only the archive's reply is replaced; the date list stays sound, so the archive's fault
    // alone causes the failure.
    server.replies["/arcena.sl1"] = reply;
    Form70->BitBtn1->click();
    ASSERT_EQ(platform.errors.size(), 1);
    EXPECT_TRUE(platform.errors[0].endsWith(cause + " L'archivio non è stato modificato.")) << platform.errors[0].toStdString();
    EXPECT_EQ(status(), "Interrotto");
    expectLiveFilesUnchanged();
  }

  platform.clearRecords();
  serve(archiveOf(kDraws + 1), qvtest::dateListText(kDraws + 1));
  {
    // The fault hits only the write of datelista2.txt and ends with this scope, so later writes in
    // the test are normal.
    qvtest::DiskFault full(qv::WriteStep::Write, ENOSPC, "datelista2.txt");
    Form70->BitBtn1->click();
  }
  EXPECT_EQ(platform.errors, QStringList{"Errore: impossibile scrivere il file \"datelista2.txt\" (disco pieno). "
                                         "L'archivio non è stato modificato."});
  expectLiveFilesUnchanged();
  // After a write error the window stays open, unlike after a success or a refusal.
  EXPECT_TRUE(Form70->isVisible());
  // Puts the deadline back to 0 before the next test.
  qv::setDownloadDeadlineSeconds(0);
}

TEST_F(Update, NothingIsReplacedByAnArchiveNoLonger) {
  // An archive of the same length and a shorter one are both treated as "nothing new".
  for (int count : {kDraws, kDraws - 3}) {
    platform.clearRecords();
    // Reopened on every pass, because each pass closes the window.
    Form70->showWindow();
    serve(archiveOf(count), qvtest::dateListText(count));
    Form70->BitBtn1->click();
    EXPECT_EQ(platform.messages, QStringList{"Aggiornamento non necessario o non ancora disponibile"}) << count;
    expectLiveFilesUnchanged();
    EXPECT_FALSE(Form70->isVisible());
  }
}

TEST_F(Update, AnUnsoundDownloadIsRefusedAndTheLiveFilesStay) {
  std::string bigNumber = archiveOf(kDraws + 1);
  // The last byte is the fifth Venezia number of draw 6741, and 200 is outside 1..90.
  bigNumber[bigNumber.size() - 1] = static_cast<char>(200);
  // A draw the add would refuse: seven on every wheel, five times.
  const std::string sevens = archiveOf(kDraws) + std::string(50, '\7');
  const std::pair<std::string, std::string> downloads[] = {
      {archiveOf(kDraws + 1) + "x", qvtest::dateListText(kDraws + 1)},
      {bigNumber, qvtest::dateListText(kDraws + 1)},
      {sevens, qvtest::dateListText(kDraws + 1)},
      {archiveOf(kDraws + 2), qvtest::dateListText(kDraws + 1)},
  };
  QStringList refusals;
  for (const auto& [newArchive, newDates] : downloads) {
    platform.clearRecords();
    Form70->showWindow();
    serve(newArchive, newDates);
    Form70->BitBtn1->click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].startsWith("Attenzione: il file ")) << platform.messages[0].toStdString();
    // A refusal comes as a warning message and not as an error.
    EXPECT_TRUE(platform.errors.isEmpty());
    expectLiveFilesUnchanged();
    refusals << platform.messages;
  }
  EXPECT_EQ(refusals[2],
            "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 6741 sulla ruota di Bari il "
            "numero 7 è ripetuto: i cinque numeri di una ruota devono essere diversi. L'archivio non è stato "
            "modificato.");
  EXPECT_EQ(refusals[3],
            "Attenzione: il file datelista.txt scaricato contiene 6741 date per 6742 estrazioni. L'archivio non è "
            "stato modificato.");
}

TEST_F(Update, AFailedTransferIsShownInTheStatusBar) {
  const std::pair<qvtest::HttpReply, QString> failures[] = {
      {{404, "non trovato"}, "/datelista.txt: il server ha risposto con l'errore HTTP 404."},
      {{200, QByteArray(1000, '1'), true}, "/datelista.txt: trasferimento interrotto (500 byte ricevuti su 1.000)."}};
  for (const auto& [failure, cause] : failures) {
    serve(archiveOf(kDraws + 1), qvtest::dateListText(kDraws + 1));
    server.replies["/datelista.txt"] = failure;
    Form70->BitBtn1->click();
    // A transfer failure is shown in the status bar and in Label1, with no message box, and the
    // window stays open.
    EXPECT_EQ(status(), "Non sei\nConnesso");
    EXPECT_TRUE(Form70->Label1->text().endsWith(cause)) << Form70->Label1->text().toStdString();
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
    EXPECT_TRUE(Form70->isVisible());
    expectLiveFilesUnchanged();
  }
  // The host moves away from the test server, so the connection itself fails.
  qv::setDownloadHost("http://127.0.0.1:1");
  Form70->BitBtn1->click();
  EXPECT_EQ(status(), "Non sei\nConnesso");
  expectLiveFilesUnchanged();
}

// A failed transfer leaves the transfer bar empty, not full from the file before it.
TEST_F(Update, AFailedTransferEmptiesTheTransferBar) {
  const qvtest::HttpReply failures[] = {{500, QByteArray(1000, '1')}, {200, QByteArray(1000, '1'), true}};
  for (const qvtest::HttpReply& failure : failures) {
    serve(archiveOf(kDraws + 1), qvtest::dateListText(kDraws + 1));
    server.replies["/datelista.txt"] = failure;
    Form70->BitBtn1->click();
    EXPECT_EQ(status(), "Non sei\nConnesso");
    // The bar is 0 after both an HTTP 500 with a body and a transfer cut short.
    EXPECT_EQ(Form70->ProgressBar1->value(), 0) << failure.status;
    expectLiveFilesUnchanged();
  }
}

// Hosts that send what the add would refuse, or rewrite what the archive holds: each
// download is refused in the add's words, naming the draw, and nothing changes.
TEST_F(Update, AHostileHostIsRefusedNamingTheDrawAndTheFault) {
  const std::string dates = qvtest::dateListText(kDraws + 1);
  std::string zeroBari = archiveOf(kDraws + 1);
  // Draw d starts at byte 2+50*(d-1) after the 2-byte header, so this zeroes Bari in draw 6741,
  // past the calendar, where every wheel must be drawn.
  zeroBari.replace(2 + 50 * kDraws, 5, std::string(5, '\0'));
  std::string otherDraw5 = archiveOf(kDraws + 1);
  // Offset 2+50*4 is the first number of draw 5, which the live archive already holds.
  otherDraw5[2 + 50 * 4] = 77;
  std::string filledDraw10 = archiveOf(kDraws + 1);
  // Draw 10 is all zeros in the live archive; the download fills its Bari wheel.
  filledDraw10.replace(2 + 50 * 9, 5, "\1\2\3\4\5");
  std::vector<qv::DrawRecord> shifted;
  // Same length as a sound download of 6741 draws, but every draw is taken from 100 draws later,
  // so draw 1 already differs.
  for (int d = 101; d <= kDraws + 101; ++d) shifted.push_back(qvtest::sampleRecord(d));
  std::string utf16 = "\xFF\xFE";
  // A byte-order mark followed by each byte of the list and a zero.
  for (char c : dates) utf16 += std::string{c, '\0'};

  const std::string unchanged = " L'archivio non è stato modificato.";
  const std::string line = "Attenzione: il file datelista.txt scaricato non è valido: nella riga dell'estrazione n° 6741 (\"";
  const std::string form = "\" non è nella forma \"NNNN GS GG MM AAAA\" (numero dell'estrazione, giorno della "
                           "settimana da 01 a 07, giorno, mese e anno)." + unchanged;
  // Builds the refusal for a download that changes draw d; the draw number appears twice, in the
  // refusal and in the advice.
  auto changed = [&](int d) {
    const std::string n = std::to_string(d);
    return "Attenzione: il file arcena.sl1 scaricato cambia l'estrazione n° " + n +
           ", che l'archivio contiene già con altri numeri: l'aggiornamento aggiunge estrazioni, ma non cambia quelle "
           "che ci sono." + unchanged + " Se l'estrazione giusta è quella scaricata, correggi l'estrazione n° " + n +
           " con \"Modifica Estrazione\" e ripeti l'aggiornamento.";
  };
  const std::tuple<std::string, std::string, std::string> hosts[] = {
      {zeroBari, dates,
       "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 6741 sulla ruota di Bari il numero 0 "
       "non è valido: i numeri vanno da 1 a 90." + unchanged},
      {archiveOf(kDraws + 1), withLine(dates, 6741, "6741 09 45 13 2030"),
       line + "6741 09 45 13 2030\") il giorno della settimana 09 non è valido (da 01, lunedì, a 07, domenica)." +
           unchanged},
      {archiveOf(kDraws + 1), withLine(dates, 6741, "6741 06 01 01 1900"),
       line + "6741 06 01 01 1900\") la data 01/01/1900 non è valida (gli anni vanno dal 1939 al 9999)." + unchanged},
      {archiveOf(kDraws + 1), withLine(dates, 6741, "6741 03 19 07 2023"),
       line + "6741 03 19 07 2023\") la data 19/07/2023 viene prima di quella dell'estrazione n° 6740 (21/07/2023)." +
           unchanged},
      {archiveOf(kDraws + 1), withLine(dates, 6741, "6741 01 22 07 2023"),
       line + "6741 01 22 07 2023\") il 22/07/2023 è sabato, non lunedì." + unchanged},
      {archiveOf(kDraws + 1), withLine(dates, 6741, "0001 06 22 07 2023"),
       line + "0001 06 22 07 2023\") il numero dell'estrazione è 0001." + unchanged},
      {archiveOf(kDraws + 1), withLine(dates, 6741, "01 01 1900"),
       "Attenzione: il file datelista.txt scaricato non si legge alla riga 6741: \"01 01 1900" + form},
      {archiveOf(kDraws + 1), withLine(dates, 6741, "-1 -5 -7 -200"),
       "Attenzione: il file datelista.txt scaricato non si legge alla riga 6741: \"-1 -5 -7 -200" + form},
      {otherDraw5, dates, changed(5)},
      {filledDraw10, dates, changed(10)},
      {qvtest::archiveBytes(shifted), dates, changed(1)},
      {archiveOf(kDraws + 1), withLine(dates, 6735, "6735 03 12 07 2023"),
       "Attenzione: il file datelista.txt scaricato cambia la data dell'estrazione n° 6735 (\"6735 04 13 07 2023\" "
       "nell'archivio, \"6735 03 12 07 2023\" nel file scaricato): l'aggiornamento aggiunge date, ma non cambia "
       "quelle che ci sono." + unchanged +
           " Se la data giusta è quella scaricata, correggila con \"Modifica Data Estr.\" e ripeti l'aggiornamento."},
      {archiveOf(kDraws + 1), utf16,
       "Attenzione: il file datelista.txt scaricato non si legge alla riga 1: contiene caratteri che non sono testo "
       "semplice (il file non è un elenco di date come quello del programma: è salvato, per esempio, in UTF-16)." +
           unchanged},
  };
  for (const auto& [hostArchive, hostDates, problem] : hosts) {
    platform.clearRecords();
    Form70->showWindow();
    serve(hostArchive, hostDates);
    Form70->BitBtn1->click();
    EXPECT_EQ(platform.messages, QStringList{QString::fromStdString(problem)});
    EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
    expectLiveFilesUnchanged();
    // A refused download does not even make the backup copy of the archive.
    EXPECT_FALSE(folder.exists("arcena2.sl1"));
  }
}

// An honest host that corrected a draw and a date: the user corrects them too, and the
// update goes through.
TEST_F(Update, ACorrectedHistoryIsTakenOnceTheUserCorrectsTheArchive) {
  std::string corrected = archiveOf(kDraws + 1);
  // The host corrects draw 5's first number, and below it also corrects the date of draw 6735.
  corrected[2 + 50 * 4] = 77;
  const std::string dates = withLine(qvtest::dateListText(kDraws + 1), 6735, "6735 03 12 07 2023");
  serve(corrected, dates);
  Form70->BitBtn1->click();
  ASSERT_EQ(platform.messages.size(), 1);
  // The changed draw is reported first; the changed date is reported only after the draw is fixed.
  EXPECT_TRUE(platform.messages[0].contains("cambia l'estrazione n° 5,")) << platform.messages[0].toStdString();

  Form1->Edit7->write("5");
  Form1->caselle[0]->setText("77");
  // Edit7 picks the draw, and BitBtn26 saves the edited first number, so draw 5 now matches the
  // download.
  Form1->BitBtn26->click();
  platform.clearRecords();
  Form70->BitBtn1->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].contains("cambia la data dell'estrazione n° 6735 ")) << platform.messages[0].toStdString();

  Form1->Edit7->write("6735");
  // BitBtn35 opens the date editor for draw 6735, where weekday and day are set to the downloaded
  // date.
  Form1->BitBtn35->click();
  Form87->ComboBox1->write("mercoledì");
  Form87->Edit51->setText("12");
  Form87->BitBtn1->click();
  platform.clearRecords();
  Form70->BitBtn1->click();
  // With both corrections made, the download now matches the archive's history and is installed as
  // served.
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  EXPECT_EQ(folder.read("arcena.sl1"), corrected);
  EXPECT_EQ(folder.read("datelista.txt"), dates);
}

TEST_F(Update, NothingIsInstalledWhileTheFilesDisagree) {
  const std::string longer = archiveOf(kDraws + 1);
  // A backup copy one draw longer than the live archive makes the two files disagree before
  // anything is downloaded.
  folder.write("arcena2.sl1", longer);
  serve(archiveOf(kDraws + 2), qvtest::dateListText(kDraws + 2));
  // Both questions, restore and set aside, are answered no.
  platform.confirmAnswers = {false, false};
  Form70->BitBtn1->click();
  ASSERT_EQ(platform.messages.size(), 1) << platform.allBoxes().join("\n").toStdString();
  EXPECT_TRUE(platform.messages[0].startsWith("Attenzione: il file arcena2.sl1 (la copia dell'archivio di prima "
                                              "dell'ultima modifica) contiene 6741 estrazioni"))
      << platform.messages[0].toStdString();
  EXPECT_TRUE(platform.messages[0].endsWith(" L'archivio non è stato modificato."));
  EXPECT_EQ(platform.questions.size(), 2) << "the generation may be put back, or set aside";
  // The disagreement stops the update before any request is sent.
  EXPECT_TRUE(server.requested.isEmpty()) << "nothing is downloaded";
  expectLiveFilesUnchanged();
  EXPECT_EQ(folder.read("arcena2.sl1"), longer);
}
