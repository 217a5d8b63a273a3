/*
 * Exercises the platform layer's downloads, settings registry, file writes and reads, locks,
 * message boxes and printing against real folders, a local HTTP server and injected disk faults.
 * Most tests first create a ProgramFolder, and relative names then resolve inside it, both for qv
 * calls and for raw POSIX calls such as stat, unlink and mkfifo. Tests that touch settings point
 * user-scope INI QSettings at a temporary directory first, so their writes land there. A DiskFault
 * makes one write step fail with a chosen errno for as long as it lives, which lets the tests
 * check that a failed save keeps the old file and names the cause. TestPlatform records the boxes
 * shown and answers the dialogs from scripted lists; the printer tests route the real printer
 * through those recorded dialogs.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "support/disk_fault.h"
#include "support/http_server.h"
#include "support/program_folder.h"
#include "support/test_platform.h"

using qvtest::HttpReply;
using qvtest::HttpServer;

namespace {
// One mebibyte (1,048,576 bytes), the size limit passed to most downloads; the error messages show
// it as "1 MB".
constexpr qint64 kLimit = 1024 * 1024;
}  // namespace

// A 200,000-byte body is saved whole under the local name, and the last progress call reports
// every byte received; the callback's second argument is unused here.
TEST(Http, DownloadsIntoTheFileWithProgress) {
  qvtest::ProgramFolder folder;
  HttpServer server;
  const QByteArray body(200000, 'x');
  server.replies["/arcena.sl1"] = HttpReply{200, body};
  qint64 last = 0;
  qv::httpGet(server.base() + "/arcena.sl1", "arcena3.sl1", kLimit, [&](qint64 received, qint64) { last = received; });
  EXPECT_EQ(folder.read("arcena3.sl1").size(), 200000u);
  EXPECT_EQ(last, 200000);
}

// Every failure is told in Italian, whatever the network layer reports in its own words,
// and within the room the windows make for the longest cause.
TEST(Http, AnyFailureIsAnErrorInItalianAndLeavesNoFile) {
  qvtest::ProgramFolder folder;
  HttpServer server;
  // The third field makes the server cut the connection partway; the expected cause below shows
  // that 50,000 of the 100,000 bytes arrived.
  server.replies["/dropped"] = HttpReply{200, QByteArray(100000, 'y'), true};
  // A 301 reply with a Location header; the final check asserts that its target was never
  // requested.
  server.replies["/moved"] = HttpReply{301, "", false, "Location: /elsewhere\r\n"};
  server.replies["/elsewhere"] = HttpReply{200, "ok"};
  // The body is labelled as brotli-encoded, but its 200 'z' bytes are not valid compressed data,
  // so decoding has to fail.
  server.replies["/packed"] = HttpReply{200, QByteArray(200, 'z'), false, "Content-Encoding: br\r\n"};
  // The designated initializer leaves every other field at its default and makes the server drop
  // the connection before it sends any reply.
  server.replies["/silent"] = HttpReply{.dropBeforeAnswer = true};
  struct Case {
    QString url;
    std::string cause;
  };
  // Each case pairs a URL with its exact cause. Port 1 on the loopback is expected to refuse the
  // connection, and the gopher scheme is refused because it is neither http nor https.
  const Case cases[] = {
      {server.base() + "/missing", "il server ha risposto con l'errore HTTP 404."},
      {server.base() + "/dropped", "trasferimento interrotto (50.000 byte ricevuti su 100.000)."},
      {server.base() + "/silent", "il server ha chiuso la connessione."},
      {"http://127.0.0.1:1/arcena.sl1", "il server ha rifiutato la connessione."},
      {"gopher://127.0.0.1/arcena.sl1",
       "indirizzo non valido: il programma scarica solo da indirizzi http:// o https://."},
      {server.base() + "/moved",
       "il server rimanda a un altro indirizzo (HTTP 301), che il programma non segue: controlla "
       "l'indirizzo del server degli aggiornamenti."},
      {server.base() + "/packed",
       "il server ha inviato il file compresso, ma i dati compressi sono danneggiati e non si "
       "possono leggere."}};
  for (const Case& c : cases) {
    try {
      qv::httpGet(c.url, "copia.dat", kLimit);
      ADD_FAILURE() << c.url.toStdString() << " downloaded";
    } catch (const qv::DownloadError& e) {
      EXPECT_EQ(e.kind, qv::DownloadError::Network) << c.url.toStdString();
      // The whole message is a fixed prefix that names the URL, followed by the cause.
      EXPECT_EQ(std::string(e.what()), "Errore nello scaricamento di " + c.url.toStdString() + ": " + c.cause);
      // longestDownloadCause(url) is an upper bound on any message for this URL, so room sized
      // from it holds every actual message.
      EXPECT_LE(std::string(e.what()).size(), qv::longestDownloadCause(c.url).size()) << e.what();
    }
    // A failed download must not leave even a partial file under the target name.
    EXPECT_FALSE(folder.exists("copia.dat")) << c.url.toStdString();
  }
  // Checked after every case has run, so a followed redirect from /moved would already have been
  // recorded.
  EXPECT_FALSE(server.requested.contains("/elsewhere")) << "redirects are not followed";
}

// Three more failure kinds each get their own DownloadError kind: the deadline, and the size limit
// whether or not the length is announced. A disk fault during the save surfaces as a FileError and
// keeps the previous file.
TEST(Http, ASlowHostATooLargeBodyAndAFullDiskEndTheDownloadEachWithItsOwnCause) {
  qvtest::ProgramFolder folder;
  QTemporaryDir config;
  // Settings written below, here the deadline, go into the temporary folder for this test only.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  // With nothing saved, the deadline is 60 seconds.
  EXPECT_EQ(qv::downloadDeadlineSeconds(), 60);
  qv::setDownloadDeadlineSeconds(1);
  HttpServer server;
  // The fifth field is the delay in milliseconds between bytes: 1000 bytes at 200 ms each would
  // take about 200 s, far past the 1-second deadline.
  server.replies["/lento"] = HttpReply{200, QByteArray(1000, 'x'), false, {}, 200};  // a byte every 0.2 s
  // One byte over the limit, with the length declared.
  server.replies["/grande"] = HttpReply{200, QByteArray(kLimit + 1, 'x')};
  // The sixth field sends the same oversized body without a declared length, so the limit can only
  // be noticed while the body arrives.
  server.replies["/senzalunghezza"] = HttpReply{200, QByteArray(kLimit + 1, 'x'), false, {}, 0, true};
  // A small body for the disk-full case further down.
  server.replies["/piccolo"] = HttpReply{200, QByteArray(300, 'x')};
  struct Case {
    const char* path;
    qv::DownloadError::Kind kind;
    std::string cause;
    qint64 limit = kLimit;
  };
  // The limit is shown in the largest unit that divides it exactly. 1,048,576 is 1 MB and 524,288
  // is 512 KB. 160,000 / 1024 = 156.25 is not whole, so it stays in bytes, written with dots as
  // thousand separators.
  const Case cases[] = {
      {"/lento", qv::DownloadError::Deadline, "il server non ha completato l'invio entro 1 secondi."},
      {"/grande", qv::DownloadError::TooLarge, "il file supera il limite di 1 MB."},
      {"/senzalunghezza", qv::DownloadError::TooLarge, "il file supera il limite di 1 MB."},
      // A limit is named as it is, in the largest unit that holds it whole.
      {"/grande", qv::DownloadError::TooLarge, "il file supera il limite di 160.000 byte.", 160000},
      {"/senzalunghezza", qv::DownloadError::TooLarge, "il file supera il limite di 160.000 byte.", 160000},
      {"/grande", qv::DownloadError::TooLarge, "il file supera il limite di 512 KB.", 512 * 1024},
  };
  for (const Case& c : cases) {
    try {
      qv::httpGet(server.base() + c.path, "copia.dat", c.limit);
      ADD_FAILURE() << c.path << " downloaded";
    } catch (const qv::DownloadError& e) {
      EXPECT_EQ(e.kind, c.kind) << c.path;
      // Only the tail is compared, because the prefix repeats the URL.
      EXPECT_TRUE(std::string(e.what()).ends_with(c.cause)) << e.what();
    }
    EXPECT_FALSE(folder.exists("copia.dat")) << c.path;
  }

  // Existing content, to show that a download which fails while saving leaves it in place.
  folder.write("copia.dat", "vecchia");
  {
    // A full-disk error at the final flush, scoped to copia.dat and active until the end of this
    // block.
    qvtest::DiskFault full(qv::WriteStep::Flush, ENOSPC, "copia.dat");
    try {
      qv::httpGet(server.base() + "/piccolo", "copia.dat", kLimit);
      ADD_FAILURE() << "written on a full disk";
    } catch (const qv::FileError& e) {
      // The disk failure arrives as a FileError, not a DownloadError, and it names the local file
      // rather than the URL.
      EXPECT_EQ(std::string(e.what()), "Errore: impossibile scrivere il file \"copia.dat\" (disco pieno).");
    }
  }
  // The earlier content is intact: the failed download replaced nothing.
  EXPECT_EQ(folder.read("copia.dat"), "vecchia");
  // Zero clears the saved deadline, so the default of 60 applies again.
  qv::setDownloadDeadlineSeconds(0);
  EXPECT_EQ(qv::downloadDeadlineSeconds(), 60);
}

TEST(Http, DownloadHostIsASetting) {
  QTemporaryDir config;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  EXPECT_TRUE(qv::downloadHost().startsWith("http://"));
  qv::setDownloadHost("http://127.0.0.1:8080/");
  // The slash is removed, so paths starting with '/' can be appended, as the server.base() +
  // "/path" calls above do.
  EXPECT_EQ(qv::downloadHost(), "http://127.0.0.1:8080");
  qv::setDownloadHost("");
  EXPECT_NE(qv::downloadHost(), "http://127.0.0.1:8080");
}

// The registry finds a standard system key, reads an absent integer as empty, keeps the integers
// written to it, and creates keys on request.
TEST(Registry, StandardKeysExistAndValuesPersist) {
  QTemporaryDir config;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  qv::Registry& r = qv::registry();
  const QString key = "Software\\Microsoft\\MediaPlayer";
  EXPECT_TRUE(r.keyExists(key)) << "present on every Windows machine";
  EXPECT_FALSE(r.readInteger(key, "lgopen"));
  // 333,333,333 fits in a signed 32-bit integer and must come back exactly.
  r.writeInteger(key, "lgopen", 333333333);
  EXPECT_EQ(r.readInteger(key, "lgopen"), 333333333);
  EXPECT_FALSE(r.keyExists("Software\\Quadrivento\\Prova"));
  r.createKey("Software\\Quadrivento\\Prova");
  EXPECT_TRUE(r.keyExists("Software\\Quadrivento\\Prova"));
}

// Settings that cannot be written (a full disk) are told once a run, not once a write.
TEST(Registry, SettingsThatCannotBeSavedAreToldOnceARun) {
  // TestPlatform records the boxes the program shows instead of displaying them.
  qv::TestPlatform platform;
  qv::setRegistry(nullptr);  // the real registry, with the boxes recorded
  QTemporaryDir config;
  // The settings' folder would be inside a file: nothing can be written there.
  qvtest::ProgramFolder folder;
  // Because bloccata is a regular file, the expected message names
  // bloccata/Quadrivento/registro.ini, a settings file that cannot be created beneath it.
  folder.write("bloccata", "");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(folder.path()).filePath("bloccata"));
  // Clears the once-a-run flag, so this test sees the notice even if an earlier test already
  // triggered it.
  qv::resetSettingsNotice();
  qv::Registry& r = qv::registry();
  // Four failing writes go through both the registry and the download settings, yet the check
  // below allows a single message in total.
  r.createKey("Software\\Quadrivento\\Prova");
  r.writeInteger("Software\\Quadrivento\\Prova", "lgopen", 1);
  qv::setDownloadHost("http://127.0.0.1:8080");
  qv::setDownloadDeadlineSeconds(5);
  const QString told = QString("Attenzione: le impostazioni del programma non sono state salvate, perché il file "
                               "\"%1\" non si può scrivere (il disco è pieno o la cartella non è scrivibile). Le "
                               "scelte fatte ora non saranno ricordate alla prossima apertura del programma.")
                           .arg(QDir(folder.path()).filePath("bloccata/Quadrivento/registro.ini"));
  // Exactly one box, naming the full path of the unwritable settings file.
  EXPECT_EQ(platform.messages, QStringList{told});

  // Saved settings tell nothing.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  // Both the notice flag and the recorded boxes are reset, so the second half starts clean.
  qv::resetSettingsNotice();
  platform.clearRecords();
  r.writeInteger("Software\\Quadrivento\\Prova", "lgopen", 2);
  qv::setDownloadHost("");
  // This also restores the default deadline for later tests.
  qv::setDownloadDeadlineSeconds(0);
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  // Reading the value back shows the write reached the working settings file.
  EXPECT_EQ(r.readInteger("Software\\Quadrivento\\Prova", "lgopen"), 2);
}

// Repeated atomic writes leave only the last content, removing a missing file is not an error, a
// read failure names the file, and filesFolder leaves its 'files' subfolder in place.
TEST(Files, RewritesAreWholeAndFailuresNameTheFile) {
  qvtest::ProgramFolder folder;
  qv::writeFileAtomically("datelista.txt", "uno\r\n");
  qv::writeFileAtomically("datelista.txt", "due\r\n");
  EXPECT_EQ(qv::readFile("datelista.txt", 100), "due\r\n");
  // Five bytes: "due" followed by CR LF, stored unchanged.
  EXPECT_EQ(qv::fileSize("datelista.txt"), 5);
  qv::removeFile("datelista.txt");
  // Removing a file that is already gone raises nothing.
  qv::removeFile("datelista.txt");
  EXPECT_FALSE(folder.exists("datelista.txt"));
  try {
    qv::readFile("arcena.sl1", 100);
    FAIL();
  } catch (const qv::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("arcena.sl1"), std::string::npos);
  }
  EXPECT_TRUE(qv::filesFolder().endsWith("/files"));
  EXPECT_TRUE(folder.exists("files"));
}

// Each write step fails in turn with its own errno. The existing target and a user's unrelated
// .tmp file must stay untouched, and the errno must appear as an Italian cause in the message.
TEST(Files, AWriteTheDiskRefusesLeavesTheOldFileAndSaysWhyInItalian) {
  qvtest::ProgramFolder folder;
  struct Case {
    qv::WriteStep step;
    int error;
    const char* cause;
  };
  const Case cases[] = {
      {qv::WriteStep::Create, EACCES, "accesso negato"},
      {qv::WriteStep::Write, EIO, "errore del disco"},
      {qv::WriteStep::Flush, ENOSPC, "disco pieno"},  // a small file meets the full disk at its last flush
      {qv::WriteStep::Rename, EBUSY, "file in uso"},
  };
  // A user's file named as the target plus ".tmp"; the writer must neither use it nor remove it.
  folder.write("numeri.MEM.tmp", "una copia dell'utente");
  for (const Case& c : cases) {
    // Rewritten in each round, so every case starts from the same 335-byte target.
    folder.write("numeri.MEM", std::string(335, 'm'));
    qvtest::DiskFault fault(c.step, c.error);
    // Both an existing target and a name not yet on disk must fail in the same way.
    for (const char* name : {"numeri.MEM", "nuovo.MEM"}) {
      try {
        qv::writeFileAtomically(name, "altri numeri");
        ADD_FAILURE() << c.cause << ": reported as saved";
      } catch (const qv::FileError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Errore: impossibile scrivere il file \"") + name + "\" (" +
                                             c.cause + ").");
      }
    }
    EXPECT_EQ(folder.read("numeri.MEM"), std::string(335, 'm')) << c.cause;
    EXPECT_EQ(folder.read("numeri.MEM.tmp"), "una copia dell'utente") << c.cause;
    // Only the two original files remain: no temporary and no nuovo.MEM after a failure.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"numeri.MEM", "numeri.MEM.tmp"}))
        << c.cause << ": nothing left behind";
  }
  // Once the fault's scope has ended, the same write succeeds.
  qv::writeFileAtomically("numeri.MEM", "altri numeri");
  EXPECT_EQ(folder.read("numeri.MEM"), "altri numeri") << "the seam is gone with the fault";
}

namespace {

// The files of a folder with their contents.
std::map<QString, std::string> filesIn(const qvtest::ProgramFolder& folder) {
  std::map<QString, std::string> files;
  // Maps each regular file, hidden ones included, to its content; subfolders are skipped.
  for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) files[name] = folder.read(name);
  return files;
}

// Tries a non-blocking exclusive flock on a fresh descriptor. The result is true only when the
// open succeeds and the lock fails with EWOULDBLOCK, meaning another open file description holds
// the lock. A missing file or any other error gives false.
bool lockedByAnother(const QString& name) {
  const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
  const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  // Closing the descriptor also drops any lock this probe managed to take.
  if (fd >= 0) ::close(fd);
  return locked;
}

mode_t mode(const char* name) {
  struct stat info {};
  // Permission bits plus the setuid, setgid and sticky bits of the path, or 0 when stat fails.
  return ::stat(name, &info) == 0 ? info.st_mode & 07777 : 0;
}

// A second process holding the lock of a file, as a writer in another copy of the
// program does, until it is destroyed.
class LockHolder {
 public:
  // Forks a child that opens the file and waits in a blocking flock(LOCK_EX). The child reports
  // the outcome on the ready pipe and then waits on the hold pipe until the parent closes its end.
  // The constructor returns only after that report, so `locked` is settled before the test goes
  // on.
  explicit LockHolder(const QString& name) {
    const QByteArray file = QFile::encodeName(name);
    int ready[2], hold[2];
    if (::pipe(ready) != 0 || ::pipe(hold) != 0) throw std::runtime_error("pipe");
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      const int fd = ::open(file.constData(), O_RDONLY);
      // A blocking lock: if someone else held it, the child would wait here, and the parent's read
      // would wait with it.
      char answer = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
      // The read returns at end of file, once the parent closes release_; the negation and void
      // cast only discard the result.
      if (::write(ready[1], &answer, 1) == 1) (void)!::read(hold[0], &answer, 1);  // until the parent lets go
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    char answer = 'n';
    // If the child exits without writing, the read returns nothing and this counts as not locked.
    locked = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
    // Kept open while the holder lives; closing it is what lets the child exit.
    release_ = hold[1];
  }
  // Closing the write end ends the child's read, and waitpid reaps the child, so the lock is gone
  // when the destructor returns.
  ~LockHolder() {
    ::close(release_);
    ::waitpid(child_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  // True when the child obtained the exclusive lock.
  bool locked = false;

 private:
  pid_t child_ = -1;
  int release_ = -1;
};

}  // namespace

// A FileWriter's temporary is the only new file in the folder, named target.XXXXXX.tmp with six
// letters or digits and locked while the writer lives, and a writer destroyed without a commit
// removes it. Rewrites keep the target's permission bits.
TEST(Files, ASaveTouchesNoOtherFileOfTheFolderAndKeepsTheFilesPermissions) {
  qvtest::ProgramFolder folder;
  // Neighbours whose names resemble the writer's temporaries, one of them matching the
  // six-character pattern, must be left untouched.
  const std::map<QString, std::string> others = {{"sistema.sis.tmp", "una copia dell'utente"},
                                                 {"sistema.sis.bak", "un'altra"},
                                                 {"sistema.sis.Ab12Cd.tmp", "un nome come quelli del programma"},
                                                 {"appunti.txt", "appunti"}};
  for (const auto& [name, bytes] : others) folder.write(name, bytes);
  {
    qv::FileWriter writer("sistema.sis");
    writer.append("prima");
    // The new file is the one file added, named as removeAbandonedTemporaries looks for it, and locked.
    std::map<QString, std::string> added = filesIn(folder);
    // Drops the files that were already there; what remains is what the writer created.
    std::erase_if(added, [&](const auto& file) { return others.contains(file.first); });
    ASSERT_EQ(added.size(), 1u);
    const QString temporary = added.begin()->first;
    EXPECT_TRUE(QRegularExpression(R"(^sistema\.sis\.[A-Za-z0-9]{6}\.tmp$)").match(temporary).hasMatch())
        << temporary.toStdString();
    // This lock is what lets removeAbandonedTemporaries spare a live writer's file, as the next
    // test shows.
    EXPECT_TRUE(lockedByAnother(temporary));
  }
  EXPECT_EQ(filesIn(folder), others) << "a writer ended without its commit takes its new file away";

  qv::writeFileAtomically("sistema.sis", "prima");
  // A first write gives the file the same mode as appunti.txt, which the folder helper wrote.
  EXPECT_EQ(mode("sistema.sis"), mode("appunti.txt")) << "a new file as any program makes one";
  // A distinctive mode for the rewrite to keep.
  ASSERT_EQ(::chmod("sistema.sis", 0640), 0);
  qv::writeFileAtomically("sistema.sis", "seconda");
  EXPECT_EQ(mode("sistema.sis"), 0640u) << "a rewrite keeps the file's permissions";
  std::map<QString, std::string> expected = others;
  expected["sistema.sis"] = "seconda";
  // No temporary is left over after the commit.
  EXPECT_EQ(filesIn(folder), expected);
}

// removeAbandonedTemporaries(name) deletes only old, unlocked regular files named exactly
// name.XXXXXX.tmp with six letters or digits, in the folder of that name. Folders, a file that is
// too new, locked files, other lengths, other characters, other case and other prefixes all
// survive.
TEST(Files, OnlyTheNewFilesOfWritersThatEndedAreRemoved) {
  qvtest::ProgramFolder folder;
  QDir(folder.path()).mkdir("files");
  // A folder whose name matches the pattern; it must not be removed.
  QDir(folder.path()).mkdir("arcena.sl1.Cartel.tmp");
  // files/biorit.brt.000000.tmp shows that the name may include a subfolder and that six digits
  // qualify.
  const QStringList abandoned = {"arcena.sl1.Ab12Cd.tmp", "arcena.sl1.zzzzzz.tmp", "files/biorit.brt.000000.tmp"};
  // The user's files, the new files of other names, and names not quite the writers'.
  const QStringList others = {"arcena.sl1",           "arcena.sl1.tmp",         "arcena.sl1.Ab12C.tmp",
                              "arcena.sl1.Ab12Cde.tmp", "arcena.sl1.Ab-2Cd.tmp", "arcena.sl1.Ab12Cd.tmp.vecchio",
                              "arcena.sl1.Ab12Cd.TMP", "arcena2.sl1.Ab12Cd.tmp", "xarcena.sl1.Ab12Cd.tmp",
                              "files/arcena.sl1.Ab12Cd.tmp", "files/biorit.brt.tmp"};
  for (const QString& name : abandoned + others) {
    folder.write(name, "dati");
    // Every file is made old, so whatever keeps the others is their name alone.
    folder.age(name);
  }
  // Too new to tell from a writer that has not locked it yet.
  folder.write("arcena.sl1.Nuovo1.tmp", "dati");
  // Held by a writer of another process, and by one of this process.
  folder.write("arcena.sl1.Tenuto.tmp", "dati");
  // Aged like the abandoned ones, so only the other process's lock protects it.
  folder.age("arcena.sl1.Tenuto.tmp");
  auto holder = std::make_unique<LockHolder>("arcena.sl1.Tenuto.tmp");
  ASSERT_TRUE(holder->locked);
  // The temporaries before the live writer starts, so the one it creates can be picked out.
  const QStringList before = QDir(folder.path()).entryList({"arcena.sl1.??????.tmp"}, QDir::Files);
  qv::FileWriter live("arcena.sl1");
  live.append("nuovo");
  // Ages the live writer's new temporary, so only its in-process lock can save it.
  for (const QString& name : QDir(folder.path()).entryList({"arcena.sl1.??????.tmp"}, QDir::Files))
    if (!before.contains(name)) folder.age(name);

  qv::removeAbandonedTemporaries("arcena.sl1");
  // A name with a subfolder cleans only that subfolder. files/arcena.sl1.Ab12Cd.tmp has a
  // different base name there, and files/biorit.brt.tmp lacks the six characters.
  qv::removeAbandonedTemporaries("files/biorit.brt");
  for (const QString& name : abandoned) EXPECT_FALSE(folder.exists(name)) << name.toStdString();
  for (const QString& name : others) EXPECT_EQ(folder.read(name), "dati") << name.toStdString();
  EXPECT_TRUE(folder.exists("arcena.sl1.Nuovo1.tmp"));
  EXPECT_TRUE(folder.exists("arcena.sl1.Tenuto.tmp"));
  EXPECT_TRUE(QFileInfo(QDir(folder.path()).filePath("arcena.sl1.Cartel.tmp")).isDir());
  // The commit still works, so the live writer's temporary was left in place.
  live.commit();
  EXPECT_EQ(folder.read("arcena.sl1"), "nuovo") << "the live writer's new file was left to it";

  // Destroying the holder ends the child process and releases its lock.
  holder.reset();  // the other process ends
  qv::removeAbandonedTemporaries("arcena.sl1");
  EXPECT_FALSE(folder.exists("arcena.sl1.Tenuto.tmp"));
  // Nuovo1 matches the pattern; it stays only because it is too new.
  EXPECT_TRUE(folder.exists("arcena.sl1.Nuovo1.tmp"));
}

// A lock of a file already there makes none; a held lock tells when its name no longer
// leads to its file, and what its holder wrote in it the next holder reads.
TEST(Files, ALockTellsWhenItsNameNoLongerLeadsToItsFileAndHandsOnWhatItsHolderWrote) {
  qvtest::ProgramFolder folder;
  // With true as the fourth argument and no file present, the lock reports unopened and leaves no
  // file behind.
  EXPECT_TRUE(qv::SystemLock("blocco", qv::SystemLock::Shared, 0, true).unopened());
  EXPECT_FALSE(folder.exists("blocco"));
  // Three ways the name can stop leading to the locked file; each one is tried against a fresh
  // lock.
  const std::pair<const char*, std::function<void()>> takenAway[] = {
      {"removed", [] { ::unlink("blocco"); }},
      {"renamed", [] { ::rename("blocco", "blocco.vecchio"); }},
      {"a folder in its place",
       [] {
         ::unlink("blocco");
         ::mkdir("blocco", 0700);
       }},
  };
  for (const auto& [what, take] : takenAway) {
    SCOPED_TRACE(what);
    {
      // Without the fourth argument the exclusive lock creates 'blocco' when it is absent, as it
      // is after the rename and folder cases.
      const qv::SystemLock held("blocco", qv::SystemLock::Exclusive, 0);
      ASSERT_TRUE(held.held());
      // Stores the case's label in the locked file for the next holder to read.
      EXPECT_TRUE(held.writeHeld(what));
      EXPECT_TRUE(held.stillNamed());
      // A shared request made while the exclusive lock is held reports busy.
      const qv::SystemLock next("blocco", qv::SystemLock::Shared, 0, true);
      EXPECT_TRUE(next.busy());
    }
    {
      // Taken after the first lock's scope has ended, so the file exists and the lock is free.
      const qv::SystemLock next("blocco", qv::SystemLock::Exclusive, 0, true);
      // The text the previous holder wrote comes back through the file.
      EXPECT_EQ(next.readHeld(64), what);
      take();
      // After any of the three changes, the name no longer leads to the held file.
      EXPECT_FALSE(next.stillNamed());
    }
    // Removes the folder left by the third case; in the other cases rmdir just returns false.
    QDir().rmdir("blocco");
  }
}

// readFile takes a size limit. A file exactly at the limit is read, while one byte over, or far
// over, is refused without being read. The message gives the size in groups of thousands and the
// limit as 1 MB.
TEST(Files, AFileLargerThanItsKindCanBeIsRefusedUnread) {
  qvtest::ProgramFolder folder;
  constexpr qint64 kMost = 1024 * 1024;
  folder.write("datelista.txt", std::string(kMost, '\n'));
  EXPECT_EQ(qv::readFile("datelista.txt", kMost), std::string(kMost, '\n')) << "a file at the limit is read";
  // 1,048,577 and 104,857,600 bytes, written with dots as thousand separators.
  const std::pair<qint64, const char*> cases[] = {{kMost + 1, "1.048.577"}, {100 * kMost, "104.857.600"}};
  for (const auto& [size, shown] : cases) {
    ASSERT_TRUE(QFile::resize(QDir(folder.path()).filePath("datelista.txt"), size));  // sparse: no disk used
    try {
      qv::readFile("datelista.txt", kMost);
      ADD_FAILURE() << shown << " read";
    } catch (const qv::FileError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Attenzione: il file \"datelista.txt\" è di ") + shown +
                                           " byte, più di quanto un file di questo tipo possa essere (al massimo "
                                           "1 MB): non è stato letto.");
    }
  }
  // A missing file still raises FileError, not the size refusal.
  EXPECT_THROW(qv::readFile("arcena.sl1", kMost), qv::FileError) << "a missing file as before";
}

// What is not a regular file is refused at once: a pipe never keeps a reader waiting.
TEST(Files, AFileThatCannotBeReadSaysWhy) {
  qvtest::ProgramFolder folder;
  QDir(folder.path()).mkdir("cartella");
  // A FIFO with a relative name, so it lands in the test's folder.
  ASSERT_EQ(::mkfifo("datelista.txt", 0644), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"arcena.sl1", "Errore: impossibile aprire il file \"arcena.sl1\" (file non trovato)."},
      {"cartella", "Errore: impossibile leggere il file \"cartella\" (è una cartella)."},
      {"datelista.txt", "Errore: impossibile leggere il file \"datelista.txt\" (non è un file)."},
  };
  // fileExists accepts only regular files, while entryExists is true for any directory entry, the
  // FIFO included.
  EXPECT_FALSE(qv::fileExists("datelista.txt"));
  EXPECT_TRUE(qv::entryExists("datelista.txt"));
  for (const auto& [name, message] : cases) {
    try {
      qv::readFile(name, 100);
      ADD_FAILURE() << name;
    } catch (const qv::FileError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST(TestPlatformDouble, AnswersFromItsScripts) {
  qv::TestPlatform platform;
  // TestPlatform answers askYesNo from confirmAnswers in order; the second question, with no
  // scripted answer left, gets yes.
  platform.confirmAnswers = {false};
  EXPECT_FALSE(qv::askYesNo("Sicuro?"));
  EXPECT_TRUE(qv::askYesNo("Di nuovo?", qv::DefaultAnswer::No));
  qv::showMessage("Fatto");
  qv::showMessage("Riparato", qv::BoxIcon::Information);
  EXPECT_EQ(platform.allBoxes(), (QStringList{"Sicuro?", "Di nuovo?", "Fatto", "Riparato"}));
  // Without a given default, askYesNo asks with Yes as the default.
  EXPECT_EQ(platform.questionDefaults, (QList{qv::DefaultAnswer::Yes, qv::DefaultAnswer::No}));
  // Without a given icon, showMessage uses none.
  EXPECT_EQ(platform.messageIcons, (QList{qv::BoxIcon::None, qv::BoxIcon::Information}));
  platform.saveFileAnswers = {"prova.MEM"};
  EXPECT_EQ(qv::dialogs().saveFile({"Salva", ".", "*.MEM", "MEM"}), "prova.MEM");
  // With the scripted answer used up, saveFile returns an empty name, as it would for a cancelled
  // dialog.
  EXPECT_EQ(qv::dialogs().saveFile({"Salva", ".", "*.MEM", "MEM"}), "");
}

// The real confirmation box: Enter presses the default the caller asked for, so a
// question whose Yes loses something answers No on Enter and shows the warning icon;
// Esc always answers No.
TEST(RealDialogs, EnterPressesTheDefaultTheQuestionAsks) {
  for (const auto answer : {qv::DefaultAnswer::Yes, qv::DefaultAnswer::No}) {
    QString pressed, escape;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer timer;
    // Every 10 ms the timer looks for the modal box opened by askYesNo, reads its default button,
    // escape button and icon, and presses Return.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Until the box is open the active modal widget is null or not a message box, so polling
      // goes on.
      if (!box) return;
      // Stopped first, so the box is inspected and answered only once.
      timer.stop();
      pressed = box->defaultButton() == box->button(QMessageBox::Yes) ? "Sì" : "No";
      escape = box->escapeButton() == box->button(QMessageBox::No) ? "No" : "Sì";
      icon = box->icon();
      QTest::keyClick(box, Qt::Key_Return);
    });
    // Started before askYesNo, whose modal loop keeps the timer running.
    timer.start(10);
    const bool yes = qv::askYesNo("Vuoi continuare?", answer);
    // Return presses the default button, so the answer matches the requested default.
    EXPECT_EQ(yes, answer == qv::DefaultAnswer::Yes);
    EXPECT_EQ(pressed, answer == qv::DefaultAnswer::Yes ? "Sì" : "No");
    EXPECT_EQ(escape, "No");
    EXPECT_EQ(icon, answer == qv::DefaultAnswer::Yes ? QMessageBox::Question : QMessageBox::Warning);
  }
}

TEST(Printer, WithoutAPrinterTheReportGoesToAPdfFileTheUserNames) {
  // Skipped on a machine with a printer. Otherwise the real printer asks for a PDF file name
  // through TestPlatform's save dialog and writes the report there.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  qvtest::ProgramFolder folder;
  qv::TestPlatform platform;
  qv::setPrinter(nullptr);  // the real printer, with the dialogs of the double
  platform.saveFileAnswers = {folder.path() + "/stampa.pdf"};
  qv::printer().printText("Estrazione N° 7384\nBari          1 2 3 4 5\n");
  EXPECT_EQ(platform.fileRequests.size(), 1);
  // A PDF file begins with the bytes %PDF.
  EXPECT_TRUE(folder.read("stampa.pdf").starts_with("%PDF"));
  // No saveFileAnswers remain, so the dialog returns an empty name.
  qv::printer().printText("annullata");  // the user declines the file: nothing is printed
  // The second request was still made; only the printing was skipped.
  EXPECT_EQ(platform.fileRequests.size(), 2);
}

TEST(Printer, WithoutAPrinterADrawnJobGoesToAPdfFileTheUserNames) {
  // Same route for a job drawn through a callback: the surface reports the PDF printer's
  // resolution on both axes and its page margins as the physical offset.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  qvtest::ProgramFolder folder;
  qv::TestPlatform platform;
  qv::setPrinter(nullptr);
  platform.saveFileAnswers = {folder.path() + "/schedina.pdf"};
  int dpiX = 0, dpiY = 0;
  QPoint offset;
  // drawJob returns whether the job was printed.
  const bool printed = qv::printer().drawJob([&](qv::PrintSurface& surface) {
    dpiX = surface.dotsPerInchX();
    dpiY = surface.dotsPerInchY();
    offset = {surface.physicalOffsetX(), surface.physicalOffsetY()};
    surface.fillRect(QRect(151, 571, 35, 36));
  });
  EXPECT_TRUE(printed);
  EXPECT_TRUE(folder.read("schedina.pdf").starts_with("%PDF"));
  // The surface is the PDF page's: its resolution, and its margins as the unprintable strips.
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  // The margins in device pixels at that resolution, which the offset must equal.
  const QMargins margins = pdf.pageLayout().marginsPixels(pdf.resolution());
  EXPECT_EQ(dpiX, pdf.resolution());
  EXPECT_EQ(dpiY, pdf.resolution());
  EXPECT_EQ(offset, QPoint(margins.left(), margins.top()));

  // The user declines the file: nothing is drawn, and the job says so.
  bool drawn = false;
  EXPECT_FALSE(qv::printer().drawJob([&](qv::PrintSurface&) { drawn = true; }));
  EXPECT_FALSE(drawn);
  // The second request was made and answered with an empty name.
  EXPECT_EQ(platform.fileRequests.size(), 2);
}
