// A change of the archive's files as one transaction, the lock of the folder, and what
// may be left in the folder: none of it keeps the user from the archive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <functional>

#include "archive/archive_changes.h"
#include "archive/change_journal.h"
#include "archive/file_set.h"
#include "platform/files.h"
#include "support/disk_fault.h"
#include "support/draw_evenings.h"
#include "support/program_folder.h"

namespace {

const qv::FileWrites kChange = {{"arcena.riparazione", "", "arcena.sl1"},
                                {"arcena.sl1", "nuovo", std::nullopt},
                                {"datelista.txt", "date nuove", std::nullopt}};

std::map<std::string, std::string> archiveFiles(const qvtest::ProgramFolder& folder) {
  std::map<std::string, std::string> files;
  for (const char* name : {"arcena.sl1", "datelista.txt", "arcena.riparazione"})
    if (folder.exists(name)) files[name] = folder.read(name);
  return files;
}

bool changeFolderGone() { return !qv::entryExists(qv::kChangeFolder); }

class ArchiveChange : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("arcena.sl1", "vecchio");
    folder.write("datelista.txt", "date vecchie");
  }
  void TearDown() override { qv::setWriteFault({}); }
  qvtest::ProgramFolder folder;
  const std::map<std::string, std::string> before = {{"arcena.sl1", "vecchio"}, {"datelista.txt", "date vecchie"}};
  const std::map<std::string, std::string> after = {
      {"arcena.sl1", "nuovo"}, {"datelista.txt", "date nuove"}, {"arcena.riparazione", "vecchio"}};
};

// Another copy of the program holding the archive's lock: a lock of its own on the folder.
class OtherCopy {
 public:
  OtherCopy() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) { ::flock(fd_, LOCK_EX); }
  ~OtherCopy() { ::close(fd_); }

 private:
  int fd_;
};

}  // namespace

TEST_F(ArchiveChange, PutsTheFilesInPlaceAsOneAndLeavesNothingBeside) {
  qv::commitFiles(kChange, "una prova");
  EXPECT_EQ(archiveFiles(folder), after);
  EXPECT_TRUE(changeFolderGone());
  EXPECT_EQ(qv::finishUnfinishedChange(), "") << "nothing left to finish";
}

// A disk that fails at any one step of the change: before the journal is on the disk the
// folder is as it was and the message says so; after it, the change is completed then or
// by the next change, or undone when none of it had taken effect.
TEST_F(ArchiveChange, AFailureAtAnyStepLeavesTheStateBeforeOrAfter) {
  int steps = 0;
  qv::setWriteFault([&](qv::WriteStep, const QString&) { return ++steps, 0; });
  qv::commitFiles(kChange);
  const int count = steps;
  ASSERT_GT(count, 6);
  for (int failing = 1; failing <= count; ++failing) {
    SetUp();
    QFile::remove(QDir(folder.path()).filePath("arcena.riparazione"));
    int step = 0;
    qv::setWriteFault([&](qv::WriteStep, const QString&) { return ++step == failing ? ENOSPC : 0; });
    std::string error;
    try {
      qv::commitFiles(kChange);
    } catch (const qv::FileError& e) {
      error = e.what();
    }
    qv::setWriteFault({});
    if (error.find("Nessun file è stato modificato.") != std::string::npos) {
      EXPECT_EQ(archiveFiles(folder), before) << "step " << failing << ": " << error;
      EXPECT_TRUE(error.starts_with("Errore: il disco della cartella del programma \"" + qv::programFolder() +
                                    "\" è pieno: libera spazio sul disco e riprova."))
          << error;
    }
    qv::finishUnfinishedChange();
    const auto now = archiveFiles(folder);
    EXPECT_TRUE(now == before || now == after) << "step " << failing << ": " << error;
    EXPECT_TRUE(changeFolderGone()) << "step " << failing;
  }
}

// A change with a whole journal is completed once a step of it took effect, and undone
// (the user told to make it again) when none did or its journal is not whole.
TEST_F(ArchiveChange, AChangeThatBeganIsCompletedAndOneThatDidNotUndone) {
  const std::string journal = qv::journalText(kChange, "l'aggiunta dell'estrazione n° 7385 del 22/08/2026");
  const auto leave = [&](const std::string& text) {
    QDir().mkpath(qv::kChangeFolder);
    folder.write(qv::kChangeFolder + "/arcena.sl1", "nuovo");
    folder.write(qv::kChangeFolder + "/datelista.txt", "date nuove");
    folder.write(qv::kChangeFolder + "/giornale", text);
  };
  const std::string undone =
      " si era interrotta prima di essere salvata e non è stata fatta: l'archivio è com'era prima di quella modifica. "
      "Se ti serve, falla di nuovo.";
  leave(journal.substr(0, journal.size() - 3));
  EXPECT_EQ(qv::finishUnfinishedChange(), "L'ultima modifica dell'archivio" + undone);
  EXPECT_EQ(archiveFiles(folder), before);
  EXPECT_TRUE(changeFolderGone());

  leave(journal);
  EXPECT_EQ(qv::finishUnfinishedChange(),
            "L'ultima modifica dell'archivio (l'aggiunta dell'estrazione n° 7385 del 22/08/2026)" + undone);
  EXPECT_EQ(archiveFiles(folder), before);

  // Killed after the first file took its place.
  leave(journal);
  QDir().rename("arcena.sl1", "arcena.riparazione");
  EXPECT_EQ(qv::finishUnfinishedChange(),
            "L'ultima modifica dell'archivio (l'aggiunta dell'estrazione n° 7385 del 22/08/2026) si era interrotta (il "
            "programma si è chiuso prima della fine, o il disco era pieno): è stata completata.");
  EXPECT_EQ(archiveFiles(folder), after);
  EXPECT_TRUE(changeFolderGone());
}

TEST(JournalText, ReadsBackWholeAndNeverCut) {
  const std::string text = qv::journalText(kChange, "la modifica\tdella data");
  const auto journal = qv::parseJournal(text);
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->what, "la modifica della data");
  ASSERT_EQ(journal->steps.size(), 3u);
  EXPECT_EQ(journal->steps[0].movedFrom, "arcena.sl1");
  EXPECT_EQ(journal->steps[0].name, "arcena.riparazione");
  EXPECT_TRUE(qv::holdsNewFile(journal->steps[1], "nuovo"));
  EXPECT_FALSE(qv::holdsNewFile(journal->steps[1], "nuovO"));
  for (size_t cut = 0; cut < text.size(); ++cut) EXPECT_FALSE(qv::parseJournal(text.substr(0, cut))) << cut;
  std::string changed = text;
  changed[text.size() / 2] ^= 1;
  EXPECT_FALSE(qv::parseJournal(changed));
  EXPECT_FALSE(qv::parseJournal(qv::journalText({{"../fuori", "x", std::nullopt}})));
  // A new file larger than any a change writes is no change's.
  EXPECT_FALSE(qv::parseJournal(qv::journalText({{"arcena.sl1", std::string(qv::kMaxNewFileBytes + 1, 'x'), {}}})));
}

// The lock is the system's, held for a running copy only: what a file holds, whose it is
// and how old it is never keep a change from being made.
TEST(ArchiveLock, OnlyARunningCopyKeepsAChangeOut) {
  qvtest::ProgramFolder folder;
  qv::setLockWait(50);
  {
    const OtherCopy other;
    try {
      const qv::ArchiveLock second("L'estrazione non è stata aggiunta.");
      ADD_FAILURE() << "two holders";
    } catch (const qv::ArchiveBusy& e) {
      EXPECT_EQ(std::string(e.what()),
                "Attenzione: un'altra copia di Quadrivento aperta sulla cartella \"" + qv::programFolder() +
                    "\" sta modificando l'archivio in questo momento. L'estrazione non è stata aggiunta. Riprova tra "
                    "qualche istante. Se l'altra copia non sta facendo una modifica dell'archivio, chiudi l'altra "
                    "finestra di Quadrivento.");
    }
    const qv::ArchiveReadLock reading;  // goes on after a moment
  }
  {
    const qv::ArchiveLock held("Nessuna modifica.");
    const qv::ArchiveLock inside("Nessuna modifica.");  // a change's own steps
    const qv::ArchiveReadLock reading;
  }
  // A file system that cannot lock a folder locks the lock file; one that can lock nothing
  // lets the change go on.
  {
    const qvtest::DiskFault noFolderLocks(qv::WriteStep::Lock, ENOLCK, ".");
    const qv::ArchiveLock held("Nessuna modifica.");
    EXPECT_TRUE(folder.exists(qv::kArchiveLockName));
  }
  {
    const qvtest::DiskFault noLocks(qv::WriteStep::Lock, ENOLCK);
    EXPECT_NO_THROW(qv::ArchiveLock("Nessuna modifica."));
    EXPECT_NO_THROW(qv::UpdateLock("Nessuna modifica."));
  }
  qv::setLockWait(5000);
}

namespace {

constexpr int kDraws = 6740;

// What may be left in the program folder, made before the start.
struct Leftover {
  const char* what;
  std::function<void(const qvtest::ProgramFolder&)> make;
  std::string told;  // part of what the start tells; empty: nothing
};

void symlinkTo(const char* target, const char* name) { ASSERT_EQ(::symlink(target, name), 0); }

// A change's folder holding a whole journal of an add none of whose steps took effect.
void changeNotBegun(const qvtest::ProgramFolder& folder) {
  QDir().mkdir(qv::kChangeFolder);
  const std::string added = folder.read("arcena.sl1") + std::string(50, '\1');
  folder.write(qv::kChangeFolder + "/arcena.sl1", added);
  folder.write(qv::kChangeFolder + "/giornale",
               qv::journalText({{"arcena.sl1", added, std::nullopt}}, "l'aggiunta dell'estrazione n° 6741 del 01/01/2099"));
}

}  // namespace

TEST(LeftInTheFolder, NothingKeepsTheStartOrAnAddFromGoingOn) {
  const std::string ownUser = "\n" + QSysInfo::machineHostName().toStdString() + "\n";
  const Leftover cases[] = {
      {"an empty lock file", [](auto& f) { f.write(qv::kArchiveLockName, ""); }, ""},
      {"a garbled lock file", [](auto& f) { f.write(qv::kArchiveLockName, "\x01\xff zz\n\n"); }, ""},
      {"a lock of another computer", [](auto& f) { f.write(qv::kArchiveLockName, "4242\nquadrivento\naltro-pc\n"); }, ""},
      {"a lock naming this running process",
       [&](auto& f) { f.write(qv::kArchiveLockName, std::to_string(::getpid()) + "\nquadrivento" + ownUser); }, ""},
      {"a lock file of another user, unreadable",
       [](auto& f) {
         f.write(qv::kArchiveLockName, "1\n");
         ::chown(qv::kArchiveLockName.toUtf8(), 65534, 65534);
         ::chmod(qv::kArchiveLockName.toUtf8(), 0);
       },
       ""},
      {"a folder in the lock file's place", [](auto&) { QDir().mkdir(qv::kArchiveLockName); }, ""},
      {"an empty update lock", [](auto& f) { f.write(qv::kUpdateLockName, ""); }, ""},
      {"a folder in the update lock's place", [](auto&) { QDir().mkdir(qv::kUpdateLockName); }, ""},
      {"a pipe in the update lock's place", [](auto&) { ::mkfifo(qv::kUpdateLockName.toUtf8(), 0644); }, ""},
      {"a link in the update lock's place", [](auto&) { symlinkTo("/nessuno/qui", "aggiornamento.lock"); }, ""},
      {"a file in the change folder's place", [](auto& f) { f.write(qv::kChangeFolder, "x"); },
       "c'era un file di nome \".modifica\", il nome della cartella che Quadrivento usa durante una modifica "
       "dell'archivio: è stato spostato in \"modifica.riparazione\"."},
      {"a folder in the journal's place",
       [](auto&) { QDir().mkpath(qv::kChangeFolder + "/giornale"); },
       "conteneva elementi che il programma non ha creato o non può eliminare (è una cartella che non è vuota): è "
       "stata spostata in \"modifica.riparazione\"."},
      {"a journal of 40 GB",
       [](auto& f) {
         QDir().mkdir(qv::kChangeFolder);
         f.write(qv::kChangeFolder + "/giornale", "Quadrivento");
         ASSERT_TRUE(QFile::resize(qv::kChangeFolder + "/giornale", 40LL << 30));  // sparse
       },
       "L'ultima modifica dell'archivio si era interrotta prima di essere salvata e non è stata fatta"},
      {"a new file of 40 GB",
       [](auto& f) {
         changeNotBegun(f);
         ASSERT_TRUE(QFile::resize(qv::kChangeFolder + "/arcena.sl1", 40LL << 30));
       },
       "(l'aggiunta dell'estrazione n° 6741 del 01/01/2099) si era interrotta prima di essere salvata e non è stata "
       "fatta"},
      {"a pipe in the change's folder",
       [](auto&) {
         QDir().mkdir(qv::kChangeFolder);
         ::mkfifo((qv::kChangeFolder + "/datelista.txt").toUtf8(), 0644);
       },
       "non è stata fatta"},
      {"a change none of whose steps took effect", changeNotBegun,
       "(l'aggiunta dell'estrazione n° 6741 del 01/01/2099) si era interrotta prima di essere salvata e non è stata "
       "fatta: l'archivio è com'era prima di quella modifica. Se ti serve, falla di nuovo."},
      {"a change's folder that cannot be cleared",
       [](auto& f) {
         changeNotBegun(f);
         qv::setWriteFault([](qv::WriteStep step, const QString& name) {
           return step == qv::WriteStep::Remove && name.startsWith(qv::kChangeFolder) ? EACCES : 0;
         });
       },
       "conteneva elementi che il programma non ha creato o non può eliminare (accesso negato): è stata spostata in "
       "\"modifica.riparazione\"."},
      {"a pipe in the draws' generation's place", [](auto&) { ::mkfifo("arcena2.sl1", 0644); }, ""},
      {"a folder where the repair keeps a file",
       [](auto& f) {
         QDir().mkdir("arcena.riparazione");
         f.write("arcena2.sl1", f.read("arcena.sl1"));
         f.write("arcena.sl1", f.read("arcena.sl1").substr(0, 2 + 50 * 100));  // cut short
       },
       "arcena.riparazione2"},
  };
  for (const Leftover& leftover : cases) {
    SCOPED_TRACE(leftover.what);
    qvtest::ProgramFolder folder;
    qvtest::writeSampleArchive(folder, kDraws, 5);
    const std::string draws = folder.read("arcena.sl1"), dates = folder.read("datelista.txt");
    leftover.make(folder);
    std::string told;
    qv::startArchive([](const std::string& q, bool) { return ADD_FAILURE() << q, false; },
                     [&](const std::string& text, qv::BoxIcon) { told += text + "\n"; });
    qv::setWriteFault({});
    if (leftover.told.empty()) EXPECT_EQ(told, "");
    else EXPECT_NE(told.find(leftover.told), std::string::npos) << told;
    EXPECT_EQ(folder.read("arcena.sl1"), draws);
    EXPECT_EQ(folder.read("datelista.txt"), dates);
    EXPECT_EQ(qv::addDraw(qvtest::sampleRecord(3), qvtest::drawEvening(kDraws + 1)), std::nullopt);
    EXPECT_EQ(qvtest::archiveDraws(folder.read("arcena.sl1")).size(), kDraws + 1u);
    EXPECT_TRUE(changeFolderGone());
  }
}

// The causes of a change that cannot be made are told as they are, naming the folder;
// nothing changes, and the start still shows the archive.
TEST(LeftInTheFolder, AReadOnlyFolderAFullDiskAndARunningCopyAreToldAsSuch) {
  qvtest::ProgramFolder folder;
  qvtest::writeSampleArchive(folder, kDraws, 5);
  const std::string draws = folder.read("arcena.sl1");
  const std::string where = "\"" + qv::programFolder() + "\"";
  const auto add = [] {
    try {
      qv::addDraw(qvtest::sampleRecord(3), qvtest::drawEvening(kDraws + 1));
    } catch (const qv::Error& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  qv::setLockWait(50);
  const std::pair<int, std::string> faults[] = {
      {EROFS, "Errore: la cartella del programma " + where +
                  " è su un disco in sola lettura: l'archivio si può consultare ma non modificare."},
      {ENOSPC, "Errore: il disco della cartella del programma " + where + " è pieno: libera spazio sul disco e riprova."},
  };
  for (const auto& [error, message] : faults) {
    const qvtest::DiskFault fault(qv::WriteStep::Create, error);
    std::string told;
    qv::startArchive([](const std::string&, bool) { return false; },
                     [&](const std::string& text, qv::BoxIcon) { told += text; });
    EXPECT_EQ(told, "");
    const std::string refused = add();
    EXPECT_TRUE(refused.starts_with(message)) << refused;
    EXPECT_TRUE(refused.ends_with("Nessun file è stato modificato.")) << refused;
  }
  {
    const OtherCopy other;
    EXPECT_NE(add().find("un'altra copia di Quadrivento aperta sulla cartella " + where), std::string::npos);
  }
  qv::setLockWait(5000);
  EXPECT_EQ(folder.read("arcena.sl1"), draws);
  EXPECT_EQ(add(), "");
}
