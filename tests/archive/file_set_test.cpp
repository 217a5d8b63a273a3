// A change of the archive's files as one transaction, and the lock of the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>

#include "archive/change_journal.h"
#include "archive/file_set.h"
#include "platform/files.h"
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

class ArchiveChange : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("arcena.sl1", "vecchio");
    folder.write("datelista.txt", "date vecchie");
  }
  void TearDown() override { qv::setWriteFault({}); }
  bool changeFolderEmpty() const {
    return QDir(QDir(folder.path()).filePath(qv::kChangeFolder)).isEmpty(QDir::Files | QDir::Hidden);
  }
  qvtest::ProgramFolder folder;
  const std::map<std::string, std::string> before = {{"arcena.sl1", "vecchio"}, {"datelista.txt", "date vecchie"}};
  const std::map<std::string, std::string> after = {
      {"arcena.sl1", "nuovo"}, {"datelista.txt", "date nuove"}, {"arcena.riparazione", "vecchio"}};
};

}  // namespace

TEST_F(ArchiveChange, PutsTheFilesInPlaceAsOneAndLeavesNothingBeside) {
  qv::commitFiles(kChange);
  EXPECT_EQ(archiveFiles(folder), after);
  EXPECT_TRUE(changeFolderEmpty());
  EXPECT_EQ(qv::finishUnfinishedChange(), "") << "nothing left to finish";
}

// A disk that fails at any one step of the change: before the journal is on the disk the
// folder is as it was and the message says so; after it, the change is completed then or
// by the next change.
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
    }
    qv::finishUnfinishedChange();
    const auto now = archiveFiles(folder);
    EXPECT_TRUE(now == before || now == after) << "step " << failing << ": " << error;
    EXPECT_TRUE(changeFolderEmpty()) << "step " << failing;
  }
}

TEST_F(ArchiveChange, AWholeJournalIsCompletedAndACutOneUndone) {
  QDir().mkpath(qv::kChangeFolder);
  folder.write(qv::kChangeFolder + "/arcena.sl1", "nuovo");
  folder.write(qv::kChangeFolder + "/datelista.txt", "date nuove");
  const std::string journal = qv::journalText(kChange);
  folder.write(qv::kChangeFolder + "/giornale", journal.substr(0, journal.size() - 3));
  EXPECT_EQ(qv::finishUnfinishedChange(),
            "L'ultima modifica dell'archivio si era interrotta prima di essere salvata e non è stata fatta: "
            "l'archivio è com'era prima di quella modifica.");
  EXPECT_EQ(archiveFiles(folder), before);
  EXPECT_TRUE(changeFolderEmpty());

  // Killed after the first file took its place.
  QDir().rename("arcena.sl1", "arcena.riparazione");
  folder.write("arcena.sl1", "nuovo");
  folder.write(qv::kChangeFolder + "/datelista.txt", "date nuove");
  folder.write(qv::kChangeFolder + "/giornale", journal);
  EXPECT_EQ(qv::finishUnfinishedChange(),
            "L'ultima modifica dell'archivio si era interrotta (il programma si è chiuso prima della fine, o il disco "
            "era pieno): è stata completata.");
  EXPECT_EQ(archiveFiles(folder), after);
  EXPECT_TRUE(changeFolderEmpty());
}

TEST(JournalText, ReadsBackWholeAndNeverCut) {
  const std::string text = qv::journalText(kChange);
  const auto steps = qv::parseJournal(text);
  ASSERT_TRUE(steps);
  ASSERT_EQ(steps->size(), 3u);
  EXPECT_EQ((*steps)[0].movedFrom, "arcena.sl1");
  EXPECT_EQ((*steps)[0].name, "arcena.riparazione");
  EXPECT_TRUE(qv::holdsNewFile((*steps)[1], "nuovo"));
  EXPECT_FALSE(qv::holdsNewFile((*steps)[1], "nuovO"));
  for (size_t cut = 0; cut < text.size(); ++cut) EXPECT_FALSE(qv::parseJournal(text.substr(0, cut))) << cut;
  std::string changed = text;
  changed[text.size() / 2] ^= 1;
  EXPECT_FALSE(qv::parseJournal(changed));
  EXPECT_FALSE(qv::parseJournal(qv::journalText({{"../fuori", "x", std::nullopt}})));
}

TEST(ArchiveLock, AnotherHolderKeepsAChangeOutAndAKilledOnesLockIsTakenOver) {
  qvtest::ProgramFolder folder;
  qv::setLockWait(50);
  {
    const qv::ArchiveLock held("Nessuna modifica.");
    try {
      const qv::ArchiveLock second("L'estrazione non è stata aggiunta.");
      ADD_FAILURE() << "two holders";
    } catch (const qv::ArchiveBusy& e) {
      EXPECT_EQ(std::string(e.what()),
                "Attenzione: un'altra copia di Quadrivento aperta su questa cartella sta modificando l'archivio in "
                "questo momento. L'estrazione non è stata aggiunta. Riprova tra qualche istante.");
    }
  }
  // The lock of a copy that was killed: its process is gone.
  folder.write(qv::kArchiveLockName, "999999999\nquadrivento\n" + QSysInfo::machineHostName().toStdString() + "\n");
  EXPECT_NO_THROW(qv::ArchiveLock("Nessuna modifica."));
  qv::setLockWait(5000);
}
