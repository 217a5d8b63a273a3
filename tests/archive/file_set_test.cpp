// A change of the archive's files as one transaction, the lock of the folder, and what
// may be left in the folder: none of it keeps the user from the archive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <functional>

#include "archive/archive_changes.h"
#include "archive/change_record.h"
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

// Another copy of the program holding the archive's lock, changing the archive or (shared)
// reading it: a lock of its own on the lock file.
class OtherCopy {
 public:
  explicit OtherCopy(int operation = LOCK_EX)
      : fd_(::open(qv::kArchiveLockName.toUtf8(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    ::flock(fd_, operation);
  }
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

// Recovery moves a file only when it is the one the change recorded: another file at its
// name (a damaged one) is set aside, never moved over the generation. A journal of an
// earlier version records none, and its moves are made as that version made them.
TEST_F(ArchiveChange, AFileIsMovedAgainOnlyWhenItIsTheOneTheChangeRecorded) {
  const qv::FileWrites change = {{"arcena2.sl1", "", "arcena.sl1"},
                                 {"arcena.sl1", "nuovo", std::nullopt},
                                 {"datelista.txt", "date nuove", std::nullopt}};
  for (const bool recorded : {true, false}) {
    SCOPED_TRACE(recorded ? "recorded" : "an earlier version's journal");
    SetUp();
    QDir().mkpath(qv::kChangeFolder);
    folder.write(qv::kChangeFolder + "/arcena.sl1", "nuovo");
    folder.write(qv::kChangeFolder + "/giornale",
                 recorded ? qv::journalText(change, "", [](const std::string&) { return std::string("vecchio"); })
                          : qv::journalText(change));
    folder.write("arcena2.sl1", "generazione");
    folder.write("arcena.sl1", "danneggiato");
    folder.write("datelista.txt", "date nuove");  // a step took effect
    const std::string told = qv::finishUnfinishedChange();
    EXPECT_EQ(folder.read("arcena.sl1"), "nuovo");
    if (recorded) {
      EXPECT_NE(told.find("Attenzione: il file \"arcena.sl1\" non era quello che la modifica doveva spostare in "
                          "\"arcena2.sl1\" e non vi è stato spostato: è stato spostato in \"arcena.sl1.riparazione\"."),
                std::string::npos)
          << told;
      EXPECT_EQ(folder.read("arcena2.sl1"), "generazione");
      EXPECT_EQ(folder.read("arcena.sl1.riparazione"), "danneggiato");
    } else {
      EXPECT_EQ(folder.read("arcena2.sl1"), "danneggiato");
    }
    QFile::remove("arcena.sl1.riparazione");
  }
}

TEST(JournalText, ReadsBackWholeAndNeverCut) {
  // The file moved is recorded as it is, its beginning shared with the new file at its name.
  const auto moved = [](const std::string& name) { return std::optional<std::string>("nu" + name); };
  const std::string text = qv::journalText(kChange, "la modifica\tdella data", moved);
  const auto journal = qv::parseJournal(text);
  ASSERT_TRUE(journal);
  EXPECT_EQ(journal->what, "la modifica della data");
  ASSERT_EQ(journal->steps.size(), 3u);
  EXPECT_EQ(journal->steps[0].movedFrom, "arcena.sl1");
  EXPECT_EQ(journal->steps[0].name, "arcena.riparazione");
  EXPECT_TRUE(qv::holdsFile(journal->steps[0], "nuarcena.sl1"));
  EXPECT_FALSE(qv::holdsFile(journal->steps[0], "nuovo"));
  EXPECT_TRUE(qv::holdsFile(journal->steps[1], "nuovo"));
  EXPECT_FALSE(qv::holdsFile(journal->steps[1], "nuovO"));
  EXPECT_EQ(journal->steps[1].hash, qv::contentHash("nuovo"));
  EXPECT_EQ(journal->steps[0].hash, qv::contentHash("nuarcena.sl1"));
  // A file that is not to be read is moved unrecorded, as a journal of an earlier version
  // moved every file.
  const auto unread = qv::parseJournal(qv::journalText(kChange));
  ASSERT_TRUE(unread);
  EXPECT_FALSE(unread->steps[0].recorded);
  EXPECT_FALSE(qv::holdsFile(unread->steps[0], ""));
  EXPECT_TRUE(unread->steps[1].recorded);
  for (size_t cut = 0; cut < text.size(); ++cut) EXPECT_FALSE(qv::parseJournal(text.substr(0, cut))) << cut;
  std::string changed = text;
  changed[text.size() / 2] ^= 1;
  EXPECT_FALSE(qv::parseJournal(changed));
  EXPECT_FALSE(qv::parseJournal(qv::journalText({{"../fuori", "x", std::nullopt}})));
  // A new file larger than any a change writes is no change's.
  EXPECT_FALSE(qv::parseJournal(qv::journalText({{"arcena.sl1", std::string(qv::kMaxNewFileBytes + 1, 'x'), {}}})));
}

// What the last change left is recorded in the lock file, always as long: each file the
// change read or wrote, and the versions it replaced (the oldest left out where they do not
// fit). A file changed by hand since, no record, a garbled one, one of an earlier version
// and one a minute old are taken as they are at once, and the next change writes the
// record anew; a change that looks at the national files alone records them alone.
TEST(ChangeRecord, TheRecordKeepsNoChangeOutAndHoldsOnlyWhatTheChangeLookedAt) {
  qvtest::ProgramFolder folder;
  folder.write("arcena.sl1", "vecchio");
  folder.write("datelista.txt", "date");
  folder.write("ruotanazionale.dat", "nazionale");
  const auto change = [](const QString& file, const std::string& bytes) {
    try {
      qv::changeArchive("Nessuna modifica.", [&] {
        if (file == "ruotanazionale.dat") qv::readNationalPair();
        else qv::readPair();
        return qv::PlannedChange{{{file.toStdString(), bytes, std::nullopt}}, "prova"};
      });
    } catch (const qv::Refusal& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  const auto record = [&] { return qv::parseRecord(folder.read(qv::kArchiveLockName)); };
  // The mark recorded for the file (nullopt inside: recorded as not there); nullopt: none.
  const auto mark = [](const qv::ChangeRecord& r, const std::string& name) {
    std::optional<std::optional<qv::FileMark>> found;
    for (const auto& [file, m] : r.files)
      if (file == name) found = m;
    return found;
  };
  ASSERT_EQ(change("datelista.txt", "date 1"), "");
  const std::optional<qv::ChangeRecord> first = record();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->changes, 1u);
  EXPECT_EQ(mark(*first, "arcena.sl1"), std::make_optional(std::optional(qv::markOf("vecchio"))));
  EXPECT_EQ(mark(*first, "datelista.txt"), std::make_optional(std::optional(qv::markOf("date 1"))));
  EXPECT_EQ(mark(*first, "arcena2.sl1"), std::make_optional(std::optional<qv::FileMark>()));
  EXPECT_FALSE(mark(*first, "ruotanazionale.dat")) << "not looked at";
  ASSERT_EQ(first->replaced.size(), 1u);
  EXPECT_EQ(first->replaced[0].name, "datelista.txt");
  EXPECT_EQ(first->replaced[0].mark, qv::markOf("date"));
  const std::string text = qv::recordText(*first);
  EXPECT_EQ(text.size(), qv::kRecordBytes);
  EXPECT_EQ(qv::parseRecord(text), first);
  for (size_t cut = 0; cut + 1 < text.find("\n\n"); ++cut) EXPECT_FALSE(qv::parseRecord(text.substr(0, cut))) << cut;
  qv::ChangeRecord crowded = *first;
  crowded.replaced.assign(100, first->replaced[0]);
  for (size_t i = 0; i < crowded.replaced.size(); ++i) crowded.replaced[i].replacedAt = static_cast<long long>(i);
  const std::optional<qv::ChangeRecord> kept = qv::parseRecord(qv::recordText(crowded));
  ASSERT_TRUE(kept);
  EXPECT_GT(kept->replaced.size(), 20u);
  EXPECT_TRUE(std::equal(kept->replaced.begin(), kept->replaced.end(), crowded.replaced.begin())) << "the newest kept";

  ASSERT_EQ(change("ruotanazionale.dat", "nazionale 1"), "");
  const std::optional<qv::ChangeRecord> national = record();
  ASSERT_TRUE(national);
  EXPECT_EQ(national->files.size(), 2u) << "the national file and its generation alone";
  EXPECT_FALSE(mark(*national, "arcena.sl1"));
  EXPECT_EQ(national->replaced.size(), 2u) << "the date list's version of the last minute kept";

  const auto recordSaying = [&](const std::string& draws) {
    qv::ChangeRecord said = *first;
    for (auto& [file, m] : said.files)
      if (file == "arcena.sl1") m = qv::markOf(draws);
    return said;
  };
  // A record of an earlier version: 512 bytes, no replaced versions.
  std::string earlier = qv::recordText(recordSaying("altro"));
  earlier = earlier.substr(0, earlier.find("\n\n") + 1);
  earlier.resize(512, '\n');
  qv::ChangeRecord aMinuteOld = *first;
  aMinuteOld.replaced[0].replacedAt -= 120'000'000'000LL;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"the files as recorded", [] {}},
      {"a file changed by hand since", [&] { folder.write("arcena.sl1", "a mano"); }},
      {"a version the last change replaced, put back by hand", [&] { folder.write("datelista.txt", "date"); }},
      {"no record", [&] { folder.write(qv::kArchiveLockName, ""); }},
      {"a garbled record", [&] { folder.write(qv::kArchiveLockName, qv::recordText(recordSaying("x")).replace(60, 4, "????")); }},
      {"a record of an earlier version, then zeros", [&] { folder.write(qv::kArchiveLockName, earlier + std::string(3584, '\0') + "segno"); }},
      {"a record claiming a size no file has", [&] { folder.write(qv::kArchiveLockName, qv::recordText(recordSaying("più lungo"))); }},
      {"a record a minute old", [&] { folder.write(qv::kArchiveLockName, qv::recordText(aMinuteOld)); }},
  };
  EXPECT_TRUE(qv::parseRecord(earlier));
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    make();
    const std::string dates = std::string("date di ") + what;
    EXPECT_EQ(change("datelista.txt", dates), "");
    EXPECT_EQ(folder.read("datelista.txt"), dates);
    EXPECT_TRUE(record()) << "written again";
    EXPECT_EQ(qv::takeArchiveNotice(), "");
  }
}

// The lock is the system's, held for a running copy only: what a file holds, whose it is
// and how old it is never keep a change from being made. A copy reading keeps a change
// out as one changing does, and the text says which; a reading waits only for a change.
TEST(ArchiveLock, OnlyARunningCopyKeepsAChangeOut) {
  qvtest::ProgramFolder folder;
  qv::setLockWait(50);
  const auto refusal = [] {
    try {
      const qv::ArchiveLock second("L'estrazione non è stata aggiunta.");
    } catch (const qv::ArchiveBusy& e) {
      return std::string(e.what());
    }
    return std::string("two holders");
  };
  const std::string where = "Attenzione: un'altra copia di Quadrivento aperta sulla cartella \"" + qv::programFolder();
  {
    const OtherCopy other;
    EXPECT_EQ(refusal(), where +
                             "\" sta modificando l'archivio in questo momento. L'estrazione non è stata aggiunta. "
                             "Riprova tra qualche istante. Se il messaggio si ripete, l'altra copia si è bloccata: "
                             "chiudila, o riavvia il computer su cui è aperta.");
    EXPECT_THROW(qv::ArchiveReadLock(), qv::ArchiveBusy) << "no reading goes on without the lock";
  }
  {
    const OtherCopy reading(LOCK_SH);
    EXPECT_EQ(refusal(), where +
                             "\" sta leggendo l'archivio in questo momento. L'estrazione non è stata aggiunta. Riprova "
                             "tra qualche istante. Se il messaggio si ripete, l'altra copia si è bloccata: chiudila, o "
                             "riavvia il computer su cui è aperta.");
    const qv::ArchiveReadLock alongside;
  }
  {
    const qv::ArchiveLock held("Nessuna modifica.");
    const qv::ArchiveLock inside("Nessuna modifica.");  // a change's own steps
    const qv::ArchiveReadLock reading;
  }
  qv::setLockWait(5000);
}

// A file system that keeps no locks: no change is made there, saying why and what to do;
// the archive is read all the same (no copy can change it there).
TEST(ArchiveLock, WhereNothingCanBeLockedNothingChangesAndTheArchiveIsRead) {
  qvtest::ProgramFolder folder;
  qvtest::writeSampleArchive(folder, 100, 1);
  const std::string draws = folder.read("arcena.sl1");
  for (const int error : {ENOLCK, EOPNOTSUPP, EBADF}) {
    const qvtest::DiskFault noLocks(qv::WriteStep::Lock, error);
    std::string told;
    qv::startArchive([](const std::string&, bool) { return false; },
                     [&](const std::string& text, qv::BoxIcon) { told += text; });
    EXPECT_EQ(told, "") << "the start only reads";
    EXPECT_EQ(qv::readPair().archive, draws);
    try {
      qv::addDraw(qvtest::sampleRecord(3), qvtest::drawEvening(101));
      ADD_FAILURE() << "added without the lock";
    } catch (const qv::Refusal& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(
          "Attenzione: Quadrivento non può bloccare i file della cartella del programma \"" + qv::programFolder() +
          "\" (" + qv::fileErrorCause(error).toStdString() + ")"))
          << e.what();
      EXPECT_TRUE(std::string(e.what()).ends_with("e riprova. L'estrazione non è stata aggiunta.")) << e.what();
    }
    EXPECT_THROW(qv::UpdateLock("Nessuna modifica."), qv::Refusal);
    EXPECT_EQ(folder.read("arcena.sl1"), draws);
  }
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

// The user the leftovers of another user belong to (65534), as the messages name it.
std::string otherUser() {
  const passwd* user = ::getpwuid(65534);
  return user ? user->pw_name : "n° 65534";
}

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
      {"a folder in the lock file's place",
       [](auto& f) {
         QDir().mkdir(qv::kArchiveLockName);
         f.write(qv::kArchiveLockName + "/nota", "x");
       },
       ""},
      {"a pipe in the lock file's place", [](auto&) { ::mkfifo(qv::kArchiveLockName.toUtf8(), 0644); }, ""},
      {"a link to the draws file in the lock file's place", [](auto&) { symlinkTo("arcena.sl1", "archivio.lock"); },
       ""},
      {"an empty update lock", [](auto& f) { f.write(qv::kUpdateLockName, ""); }, ""},
      {"a folder in the update lock's place", [](auto&) { QDir().mkdir(qv::kUpdateLockName); }, ""},
      {"a pipe in the update lock's place", [](auto&) { ::mkfifo(qv::kUpdateLockName.toUtf8(), 0644); }, ""},
      {"a link in the update lock's place", [](auto&) { symlinkTo("/nessuno/qui", "aggiornamento.lock"); }, ""},
      {"a file in the change folder's place", [](auto& f) { f.write(qv::kChangeFolder, "x"); },
       "c'era un file di nome \".modifica\", il nome della cartella che Quadrivento usa durante una modifica "
       "dell'archivio: è stato spostato in \"modifica.riparazione\"."},
      {"a link in the change folder's place", [](auto&) { symlinkTo("arcena.sl1", ".modifica"); }, ""},
      {"a file in the change folder's place, and one set aside before",
       [](auto& f) {
         f.write("modifica.riparazione", "prima");
         f.write(qv::kChangeFolder, "x");
       },
       "è stato spostato in \"modifica.riparazione\". L'archivio non è cambiato per questo; puoi eliminare "
       "\"modifica.riparazione\"."},
      {"an empty folder in the journal's place", [](auto&) { QDir().mkpath(qv::kChangeFolder + "/giornale"); },
       "L'ultima modifica dell'archivio si era interrotta prima di essere salvata e non è stata fatta"},
      {"a folder holding a file in the change's folder, and one set aside before",
       [](auto& f) {
         QDir().mkpath("modifica.riparazione/vecchia");
         QDir().mkpath(qv::kChangeFolder + "/cartella");
         f.write(qv::kChangeFolder + "/cartella/nota", "x");
       },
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
      {"a change's folder of another user that cannot be cleared",
       [](auto& f) {
         changeNotBegun(f);
         ::chown(qv::kChangeFolder.toUtf8(), 65534, 65534);
         qv::setWriteFault([](qv::WriteStep step, const QString& name) {
           return step == qv::WriteStep::Remove && name.startsWith(qv::kChangeFolder) ? EACCES : 0;
         });
       },
       "\"modifica.riparazione\" appartiene all'utente " + otherUser() + " e non puoi eliminarlo: chiedi a "
       "chi amministra il computer di farlo."},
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
    EXPECT_FALSE(qv::entryExists("modifica.riparazione2")) << "one change folder is kept aside, the newest";
  }
}

// What a setting aside of the lock file cut short left goes at start, unless a process
// holds it or it holds something, and so does the update's lock file an earlier version
// left; the check whether an update runs makes no lock file. What is set aside from the lock
// file's name takes the place of what was set aside before and holds nothing.
TEST(LeftInTheFolder, WhatASettingAsideOfTheLockFileCutShortLeftGoesAtStart) {
  qvtest::ProgramFolder folder;
  qvtest::writeSampleArchive(folder, kDraws, 5);
  for (const char* name : {"archivio.lock.Ab12Cd.tmp", "archivio.lock.Held12.tmp", "aggiornamento.lock"}) {
    folder.write(name, "");
    folder.age(name);
  }
  symlinkTo("altrove", "archivio.lock.Link12.tmp");
  ASSERT_EQ(::mkfifo("archivio.lock.Pipe12.tmp", 0644), 0);
  symlinkTo("adesso", "archivio.lock");
  const int held = ::open("archivio.lock.Held12.tmp", O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  QDir().mkdir("archivio.lock.riparazione");
  QDir().mkpath("archivio.lock.riparazione2/nota");
  std::string told;
  qv::startArchive([](const std::string& q, bool) { return ADD_FAILURE() << q, false; },
                   [&](const std::string& text, qv::BoxIcon) { told += text; });
  EXPECT_EQ(told, "");
  for (const char* gone : {"archivio.lock.Ab12Cd.tmp", "archivio.lock.Link12.tmp", "archivio.lock.Pipe12.tmp"})
    EXPECT_FALSE(qv::entryExists(gone)) << gone;
  EXPECT_TRUE(qv::entryExists("archivio.lock.Held12.tmp")) << "another process holds it";
  EXPECT_TRUE(qv::entryExists("archivio.lock.riparazione2/nota"));
  EXPECT_FALSE(qv::entryExists(qv::kUpdateLockName));
  ::close(held);
  // The empty folder went, and the link at the lock file's name took its name; the next
  // link takes the same.
  EXPECT_EQ(QFileInfo("archivio.lock.riparazione").symLinkTarget(), QDir::current().filePath("adesso"));
  ::unlink("archivio.lock");
  symlinkTo("ancora", "archivio.lock");
  qv::readPair();
  EXPECT_EQ(QFileInfo("archivio.lock.riparazione").symLinkTarget(), QDir::current().filePath("ancora"));
  EXPECT_FALSE(qv::entryExists("archivio.lock.riparazione3"));
  // Folders and links put there one after the other take that name too, in turn.
  for (int round = 0; round < 4; ++round) {
    ::unlink("archivio.lock");
    if (round % 2) symlinkTo("altrove", "archivio.lock");
    else ASSERT_TRUE(QDir().mkdir("archivio.lock"));
    qv::readPair();
    EXPECT_EQ(QFileInfo("archivio.lock.riparazione").isSymLink(), round % 2 == 1) << round;
  }
  EXPECT_FALSE(qv::entryExists("archivio.lock.riparazione3"));
  EXPECT_TRUE(qv::entryExists("archivio.lock.riparazione2/nota"));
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

// Nothing that stands in the change's folder keeps a change out, nor is taken for another
// copy's change: two adds in a row, with no start before them, are both made. A folder of
// any name there, a share's hidden name among them, is set aside with the change's folder
// and told; a file of another name, or a share's hidden name that no process holds, goes.
TEST(LeftInTheFolder, NothingInTheChangeFolderKeepsTwoAddsInARowOut) {
  struct Case {
    const char* what;
    QString entry;      // made in the change's folder
    bool folderInside;  // a folder holding a file, rather than a file
  };
  const Case cases[] = {
      {"a folder named as NFS hides a file, holding a file", ".nfs0003", true},
      {"a folder named as FUSE hides a file, holding a file", ".fuse_hidden0004", true},
      {"a file of another name", "nota.txt", false},
      {"a file named as NFS hides one, that no process holds", ".nfs000000000000000500000001", false},
  };
  qv::setLockWait(300);
  for (const Case& leftover : cases) {
    SCOPED_TRACE(leftover.what);
    qvtest::ProgramFolder folder;
    qvtest::writeSampleArchive(folder, kDraws, 5);
    const QString entry = qv::kChangeFolder + "/" + leftover.entry;
    QDir().mkpath(leftover.folderInside ? entry : qv::kChangeFolder);
    folder.write(leftover.folderInside ? entry + "/nota" : entry, "x");
    for (int added = 1; added <= 2; ++added) {
      try {
        EXPECT_EQ(qv::addDraw(qvtest::sampleRecord(added), qvtest::drawEvening(kDraws + added)), std::nullopt);
      } catch (const qv::Error& e) {
        ADD_FAILURE() << e.what();
      }
    }
    const std::string told = qv::takeArchiveNotice();
    EXPECT_EQ(qvtest::archiveDraws(folder.read("arcena.sl1")).size(), kDraws + 2u);
    EXPECT_TRUE(changeFolderGone());
    EXPECT_EQ(folder.exists("modifica.riparazione/" + leftover.entry + "/nota"), leftover.folderInside);
    EXPECT_EQ(told.find("è stata spostata in \"modifica.riparazione\"") != std::string::npos, leftover.folderInside)
        << told;
  }
  qv::setLockWait(5000);
}
