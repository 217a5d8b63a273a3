// Real processes changing the archive of one folder (tests/archive/archive_driver.cpp,
// the functions the windows call): one killed at each step of the writes of every
// change must leave, once the program starts again, the state before the change or the
// state after it, from which the next add goes through; two adding at once, on one
// computer or as from two through a shared folder, must each find in the files every draw
// they were told was added; a disk that keeps no locks or turns read-only in the middle
// of a change is told as it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <ctime>
#include <map>
#include <ranges>
#include <thread>
#include <tuple>

#include "archive/change_record.h"
#include "archive/dates.h"
#include "archive/driver_draws.h"
#include "archive/national.h"
#include "shared/text.h"
#include "support/draw_evenings.h"
#include "support/program_folder.h"
#include "support/shared_view.h"

namespace {

using qvtest::SharedView;

// The driver is built beside the test program.
QString archiveDriver() { return QCoreApplication::applicationDirPath() + "/qv_archive_driver"; }

constexpr int kDraws = 6740;
constexpr int kNational = 100;

struct Outcome {
  int status = -1;
  bool killed = false;
  QString output;
};

// The driver's run on `folder`; with `user`, run as that user.
Outcome drive(const QString& folder, const QStringList& args, int user = -1) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  const QStringList run = QStringList{archiveDriver(), folder} + args;
  if (user < 0) {
    process.start(run[0], run.mid(1));
  } else {
    const QString id = QString::number(user);
    process.start("setpriv", QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups"} + run);
  }
  EXPECT_TRUE(process.waitForFinished(120000)) << args.join(" ").toStdString();
  return {process.exitCode(), process.exitStatus() == QProcess::CrashExit, QString::fromUtf8(process.readAll())};
}

// Every file of the folder and what it holds, but the locks; the change's own folder
// must be empty once a start is over.
using Snapshot = std::map<QString, std::string>;
Snapshot snapshot(const QString& folder) {
  Snapshot files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString name = QDir(folder).relativeFilePath(it.next());
    if (name.endsWith(".lock")) continue;
    QFile file(it.filePath());
    file.open(QIODevice::ReadOnly);
    files[name] = file.readAll().toStdString();
  }
  return files;
}

void restore(const QString& folder, const Snapshot& files) {
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  for (const auto& [name, bytes] : files) {
    QFile file(QDir(folder).filePath(name));
    QDir().mkpath(QFileInfo(file).path());  // a change's own folder too
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
}

// The archive a change starts from: draws past the calendar, their dates, a national
// file and the generations of a change made before.
Snapshot startState() {
  Snapshot files;
  std::vector<qv::DrawRecord> draws;
  for (int d = 1; d <= kDraws; ++d) draws.push_back(qvtest::sampleRecord(d));
  files["arcena.sl1"] = qvtest::archiveBytes(draws);
  draws.pop_back();
  files["arcena2.sl1"] = qvtest::archiveBytes(draws);
  files["datelista.txt"] = qvtest::dateListText(kDraws);
  files["datelista.bak"] = qvtest::dateListText(kDraws - 1);
  std::vector<qv::NationalDraw> national;
  for (int k = 1; k <= kNational; ++k) national.push_back({std::uint8_t(k % 80 + 10), 2, 3, 4, 5});
  files["ruotanazionale.dat"] = qv::nationalFileText(national);
  national.pop_back();
  files["ruotanazionale2.dat"] = qv::nationalFileText(national);
  return files;
}

// An update's downloads of `more` draws past the start state.
void writeDownloads(const QString& folder, int more) {
  const Snapshot start = startState();
  std::string archive = start.at("arcena.sl1"), dates = start.at("datelista.txt");
  std::string national = start.at("ruotanazionale.dat");
  for (int d = kDraws + 1; d <= kDraws + more; ++d) {
    const qv::DrawRecord r = qvtest::sampleRecord(d);
    archive.append(reinterpret_cast<const char*>(r.data()), r.size());
    dates += qvtest::dateLineOf(d) + "\r\n";
  }
  for (int k = kNational + 1; k <= kNational + more; ++k)
    national += qv::formatNationalLine({std::uint8_t(k % 80 + 10), 2, 3, 4, 5}) + "\r\n";
  restore(folder, {{"arcena.sl1", archive}, {"datelista.txt", dates}, {"ruotanazionale.dat", national}});
}

// The steps a change took, as the driver prints them with --steps: their count, which of
// them put a new file at its name, and the one that makes the change's folder.
struct Steps {
  int count = 0;
  std::vector<int> renames;
  int changeFolder = 0;
};
Steps stepsOf(const Outcome& made) {
  const QStringList words = made.output.section("passi ", 1).section('\n', 0, 0).split(' ', Qt::SkipEmptyParts);
  Steps steps{words.value(0).toInt(), {}, made.output.section("\ncartella ", 1).section('\n', 0, 0).toInt()};
  for (const QString& word : words.mid(2)) steps.renames.push_back(word.toInt());
  return steps;
}

// Starts a copy adding one draw that waits at step k of its change, and returns once it does.
void startPausedAdd(QProcess& process, const QString& folder, int k) {
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(archiveDriver(), {folder, "add", "1", "3", "--pause-at", QString::number(k)});
  while (!process.readAll().contains("in pausa")) ASSERT_TRUE(process.waitForReadyRead(60000));
}

// The counts of draws and dates a copy reads (its last line).
std::pair<int, int> readCounts(const QString& folder) {
  const QStringList words = drive(folder, {"read"}).output.trimmed().section('\n', -1).split(' ');
  return {words.value(1).toInt(), words.value(3).toInt()};
}

struct Change {
  const char* name;
  QStringList args;  // the downloads' folder stands for "%d"
  int downloads;     // draws the downloads bring
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ArchiveKilled : public ::testing::TestWithParam<Change> {};

// The draws told added ("aggiunta <tag> <i>") are in the draws file, each once, and the
// files hold those draws and no other: as many draws as before and told, a date line each,
// every file of the start still there.
void expectEveryAddTold(const QString& told, const Snapshot& files, int toldCount) {
  for (const QString& name : startState() | std::views::keys) EXPECT_TRUE(files.contains(name)) << name.toStdString();
  const std::vector<qv::DrawRecord> draws = qvtest::archiveDraws(files.at("arcena.sl1"));
  int added = 0;
  for (const QString& line : told.split('\n')) {
    if (!line.startsWith("aggiunta ")) continue;
    ++added;
    const qv::DrawRecord record = qvtest::driverRecord(line.section(' ', 1, 1).toInt(), line.section(' ', 2, 2).toInt());
    EXPECT_EQ(std::count(draws.begin(), draws.end(), record), 1) << "told added: " << line.toStdString();
  }
  EXPECT_EQ(added, toldCount) << told.toStdString();
  EXPECT_EQ(static_cast<int>(draws.size()), kDraws + added);
  EXPECT_EQ(qv::dateLineCount(files.at("datelista.txt")), draws.size());
}

// Two copies of the driver adding 30 draws each at once, the first on the folder `first`,
// the second on `second` (the same folder, or a view of it); what they told.
QString addAtOnce(const QString& first, const QString& second) {
  QProcess copies[2];
  for (int i = 0; i < 2; ++i) {
    copies[i].setProcessChannelMode(QProcess::MergedChannels);
    copies[i].start(archiveDriver(), {i == 0 ? first : second, "add", "30", QString::number(i + 1)});
  }
  QString told;
  for (QProcess& copy : copies) {
    EXPECT_TRUE(copy.waitForFinished(120000));
    told += QString::fromUtf8(copy.readAll());
  }
  for (QProcess& copy : copies) EXPECT_EQ(copy.exitCode(), 0) << told.toStdString();
  return told;
}

}  // namespace

// The driver run without what to do says how to run it.
TEST(ArchiveDriver, WithoutArgumentsPrintsItsUsage) {
  for (const QStringList& args : {QStringList{}, QStringList{"cartella"}, QStringList{"cartella", "add"}}) {
    QProcess driver;
    driver.start(archiveDriver(), args);
    ASSERT_TRUE(driver.waitForFinished(60000));
    EXPECT_EQ(driver.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(driver.exitCode(), 64);
    EXPECT_TRUE(driver.readAllStandardError().startsWith("uso: qv_archive_driver")) << args.join(' ').toStdString();
  }
}

TEST_P(ArchiveKilled, AtEveryStepLeavesTheStateBeforeOrAfterAndTheNextAddGoesThrough) {
  const Change& change = GetParam();
  QTemporaryDir work;
  const QString folder = work.filePath("programma"), downloads = work.filePath("scaricati");
  writeDownloads(downloads, change.downloads);
  QStringList args;
  for (const QString& arg : change.args) args << QString(arg).replace("%d", downloads);

  const Snapshot before = startState();
  restore(folder, before);
  const Outcome made = drive(folder, args + QStringList{"--steps"});
  ASSERT_EQ(made.status, 0) << made.output.toStdString();
  const Snapshot after = snapshot(folder);
  ASSERT_NE(after, before);
  const int steps = stepsOf(made).count;
  ASSERT_GT(steps, 3) << made.output.toStdString();

  for (int k = 1; k <= steps; ++k) {
    restore(folder, before);
    const Outcome killed = drive(folder, args + QStringList{"--kill-at", QString::number(k)});
    ASSERT_TRUE(killed.killed) << "step " << k << ": " << killed.output.toStdString();
    const Outcome start = drive(folder, {"start"});
    ASSERT_EQ(start.status, 0) << start.output.toStdString();
    EXPECT_FALSE(start.output.contains("?")) << "step " << k << ": a repair was needed: " << start.output.toStdString();
    const Snapshot now = snapshot(folder);
    EXPECT_TRUE(now == before || now == after) << change.name << ", killed at step " << k << " of " << steps << ": "
                                               << start.output.toStdString();
    const Outcome next = drive(folder, {"add", "1", "7"});
    EXPECT_EQ(next.status, 0) << "step " << k << ": " << next.output.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriter, ArchiveKilled,
    ::testing::Values(Change{"add", {"add", "1", "3"}, 0}, Change{"edit", {"edit", "6740", "4"}, 0},
                      Change{"date", {"date", "6740", "2", "2", "2040"}, 0},
                      Change{"update1", {"update", "%d/arcena.sl1", "%d/datelista.txt"}, 1},
                      Change{"update30", {"update", "%d/arcena.sl1", "%d/datelista.txt"}, 30},
                      Change{"update500", {"update", "%d/arcena.sl1", "%d/datelista.txt"}, 500},
                      Change{"nadd", {"nadd", "44"}, 0}, Change{"nedit", {"nedit", "100", "45"}, 0},
                      Change{"nupdate", {"nupdate", "%d/ruotanazionale.dat"}, 30}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST(TwoCopies, AddingAtOnceKeepEveryAddAndItsOwnDate) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  restore(folder, startState());
  const QString told = addAtOnce(folder, folder);

  const Snapshot files = snapshot(folder);
  expectEveryAddTold(told, files, 60);
  const std::vector<qv::DrawRecord> draws = qvtest::archiveDraws(files.at("arcena.sl1"));
  const std::vector<std::string> lines = qv::splitLines(files.at("datelista.txt"));
  ASSERT_EQ(lines.size(), draws.size()) << "the files agree";
  EXPECT_EQ(qvtest::archiveDraws(files.at("arcena2.sl1")).size(), draws.size() - 1);
  // Each draw's date line is numbered by its draw.
  for (size_t d = 1; d <= lines.size(); ++d)
    EXPECT_EQ(qv::readDateLine(lines[d - 1]).value_or(qv::DateRow{}).number, static_cast<int>(d)) << "draw " << d;
  // One draw an evening, each on its own weekday.
  for (size_t i = kDraws; i < lines.size(); ++i) {
    const auto row = qv::readDateLine(lines[i]), before = qv::readDateLine(lines[i - 1]);
    ASSERT_TRUE(row && before) << "draw " << i + 1;
    EXPECT_EQ(row->weekday, qv::weekdayOf(row->day, row->month, row->year)) << lines[i];
    EXPECT_LT(std::tie(before->year, before->month, before->day), std::tie(row->year, row->month, row->day)) << lines[i];
  }
}

// A start killed at any step of its own completion of a change a kill cut short leaves
// the state before the change or after it, and the next start ends the job.
TEST(StartKilled, AtEveryStepOfItsRecoveryTheNextStartEndsTheJob) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  const Snapshot before = startState();
  restore(folder, before);
  const Outcome made = drive(folder, {"add", "1", "3", "--steps"});
  ASSERT_EQ(made.status, 0) << made.output.toStdString();
  const Snapshot after = snapshot(folder);
  // Killed at each rename: the journal is whole, the change half in place.
  for (const int k : stepsOf(made).renames) {
    restore(folder, before);
    ASSERT_TRUE(drive(folder, {"add", "1", "3", "--kill-at", QString::number(k)}).killed);
    const Snapshot cut = snapshot(folder);
    const int recovery = stepsOf(drive(folder, {"start", "--steps"})).count;
    ASSERT_GT(recovery, 1) << "killed at " << k;
    for (int j = 1; j <= recovery; ++j) {
      restore(folder, cut);
      ASSERT_TRUE(drive(folder, {"start", "--kill-at", QString::number(j)}).killed);
      const Outcome start = drive(folder, {"start"});
      EXPECT_FALSE(start.output.contains("?")) << start.output.toStdString();
      const Snapshot now = snapshot(folder);
      EXPECT_TRUE(now == before || now == after) << "add killed at " << k << ", start at " << j << ": "
                                                 << start.output.toStdString();
    }
  }
}

// Copy A shows a draw; copy B edits it; A's edit of what it showed is refused, and B's
// numbers stay.
TEST(TwoCopies, AnEditOfADrawAnotherCopyChangedIsRefusedAndItsChangeKept) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  restore(folder, startState());
  QProcess first;
  first.setProcessChannelMode(QProcess::MergedChannels);
  first.start(archiveDriver(), {folder, "showedit", "6740", "1"});
  ASSERT_TRUE(first.waitForReadyRead(60000));
  ASSERT_TRUE(first.readLine().startsWith("mostrata"));
  ASSERT_EQ(drive(folder, {"edit", "6740", "2"}).status, 0);
  first.write("\n");
  ASSERT_TRUE(first.waitForFinished(60000));
  const QString told = QString::fromUtf8(first.readAll());
  EXPECT_EQ(first.exitCode(), 2) << told.toStdString();
  EXPECT_TRUE(told.contains("sono stati modificati da un'altra copia di Quadrivento")) << told.toStdString();
  EXPECT_EQ(qvtest::archiveDraws(snapshot(folder).at("arcena.sl1")).back(), qvtest::driverRecord(2, 0));
}

// A copy that starts while another is inside a change reads the whole state before or
// after it, at every rename of the change.
TEST(TwoCopies, ACopyReadingDuringAnotherCopysChangeReadsAWholeState) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  restore(folder, startState());
  const Steps steps = stepsOf(drive(folder, {"add", "1", "3", "--steps"}));
  ASSERT_FALSE(steps.renames.empty());
  for (const int k : steps.renames) {
    restore(folder, startState());
    QProcess writer;
    startPausedAdd(writer, folder, k);
    const auto [draws, dates] = readCounts(folder);
    EXPECT_EQ(draws, dates) << "rename " << k;
    EXPECT_TRUE(draws == kDraws || draws == kDraws + 1) << draws;
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0);
  }
}

// A copy killed between two renames of its change, and another copy reads: the reading
// completes the change as the start does, and tells no file missing; where a file the change
// was still to move was changed by hand since, the reading sets it aside and tells it.
TEST(TwoCopies, AReadingAfterACopyKilledInsideItsChangeFindsNoFileMissing) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  restore(folder, startState());
  const Steps steps = stepsOf(drive(folder, {"add", "1", "3", "--steps"}));
  ASSERT_GT(steps.renames.size(), 1u);
  for (const int k : steps.renames | std::views::drop(1)) {
    restore(folder, startState());
    ASSERT_TRUE(drive(folder, {"add", "1", "3", "--kill-at", QString::number(k)}).killed);
    const Outcome reading = drive(folder, {"read"});
    EXPECT_FALSE(reading.output.contains("mancante")) << "killed at " << k << ": " << reading.output.toStdString();
    EXPECT_TRUE(reading.output.endsWith(QString("estrazioni %1 date %1\n").arg(kDraws + 1)))
        << "killed at " << k << ": " << reading.output.toStdString();
  }
  // Killed once the date list was kept as its generation, and a draw added by hand to the
  // draws file since, which the change was to keep as its generation.
  restore(folder, startState());
  ASSERT_TRUE(drive(folder, {"add", "1", "3", "--kill-at", QString::number(steps.renames.at(1))}).killed);
  QFile draws(QDir(folder).filePath("arcena.sl1"));
  ASSERT_TRUE(draws.open(QIODevice::Append));
  const qv::DrawRecord byHand = qvtest::driverRecord(9, 0);
  draws.write(reinterpret_cast<const char*>(byHand.data()), static_cast<qint64>(byHand.size()));
  draws.close();
  const Outcome reading = drive(folder, {"read"});
  EXPECT_TRUE(reading.output.contains(
      "è stata completata. Attenzione: il file \"arcena.sl1\" non era quello che la modifica doveva spostare in "
      "\"arcena2.sl1\" e non vi è stato spostato: è stato spostato in \"arcena.sl1.riparazione\"."))
      << reading.output.toStdString();
  const std::vector<qv::DrawRecord> aside = qvtest::archiveDraws(snapshot(folder).at("arcena.sl1.riparazione"));
  EXPECT_EQ(aside.back(), byHand) << "the draw added by hand kept";
}

// A copy stopped inside a change, after its first rename (a frozen process, a computer put
// to sleep), keeps the lock, and its change's folder keeps it too when the lock file is
// removed meanwhile: another copy's add and its reading are refused after a moment, saying
// so, and change nothing, read nothing; once the first goes on, its change is made.
TEST(TwoCopies, ACopyStoppedInAChangeKeepsTheOthersAddAndReadingOutUntilItGoesOn) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  restore(folder, startState());
  const int firstRename = stepsOf(drive(folder, {"add", "1", "3", "--steps"})).renames.at(0);
  for (const bool lockFileRemoved : {false, true}) {
    SCOPED_TRACE(lockFileRemoved ? "the lock file removed" : "the lock file kept");
    restore(folder, startState());
    QProcess stopped;
    startPausedAdd(stopped, folder, firstRename + 1);
    ASSERT_GT(stopped.processId(), 0) << "the add ended before its pause";
    ::kill(static_cast<pid_t>(stopped.processId()), SIGSTOP);
    if (lockFileRemoved) QFile::remove(QDir(folder).filePath("archivio.lock"));
    const Snapshot during = snapshot(folder);
    const Outcome refused = drive(folder, {"add", "1", "4", "--wait", "300"});
    EXPECT_EQ(refused.status, 2) << refused.output.toStdString();
    EXPECT_TRUE(refused.output.contains("un'altra copia di Quadrivento aperta sulla cartella"))
        << refused.output.toStdString();
    const Outcome reading = drive(folder, {"read", "--wait", "300"});
    EXPECT_EQ(reading.status, 2) << reading.output.toStdString();
    EXPECT_TRUE(reading.output.contains("sta modificando l'archivio in questo momento. L'archivio non è stato letto."))
        << reading.output.toStdString();
    EXPECT_EQ(snapshot(folder), during);
    ::kill(static_cast<pid_t>(stopped.processId()), SIGCONT);
    ASSERT_TRUE(stopped.waitForFinished(60000));
    EXPECT_EQ(stopped.exitCode(), 0);
    EXPECT_EQ(qvtest::archiveDraws(snapshot(folder).at("arcena.sl1")).size(), kDraws + 1u);
  }
}

// Copy A inside an add, before its first new file takes its place, holding the lock; the
// lock file is taken away (a user, a cleaning tool, a sync client), with the change's own
// lock too, and copy B adds; A goes on. Each is told as it is: both adds told done are in
// the files, and no file is missing.
TEST(LockFileTakenAway, WhileACopyHoldsItEveryAddToldDoneIsInTheFiles) {
  struct Row {
    const char* what;
    std::function<void(const QByteArray& lock)> make;
    bool checked = false;  // A paused once it has checked its lock, at its first rename
  };
  const Row rows[] = {
      {"removed", [](const QByteArray& lock) { ::unlink(lock); }},
      {"renamed", [](const QByteArray& lock) { ::rename(lock, lock + ".vecchio"); }},
      {"a folder in its place",
       [](const QByteArray& lock) {
         ::unlink(lock);
         ::mkdir(lock, 0755);
       }},
      {"a link in its place",
       [](const QByteArray& lock) {
         ::unlink(lock);
         ::symlink("altrove", lock);
       }},
      {"removed with the change's own lock, once checked",
       [](const QByteArray& lock) {
         ::unlink(lock);
         ::unlink(QFileInfo(QString::fromLocal8Bit(lock)).dir().filePath(".modifica/blocco").toLocal8Bit());
       },
       true},
  };
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  restore(folder, startState());
  const int firstRename = stepsOf(drive(folder, {"add", "1", "3", "--steps"})).renames.at(0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    restore(folder, startState());
    QProcess first;
    // Paused at the last flush before the first rename, the lock held, or at that rename.
    startPausedAdd(first, folder, row.checked ? firstRename : firstRename - 1);
    row.make(QFile::encodeName(QDir(folder).filePath("archivio.lock")));
    const Outcome second = drive(folder, {"add", "1", "4"});
    ASSERT_TRUE(first.waitForFinished(60000));
    const QString told = QString::fromUtf8(first.readAll()) + second.output;
    EXPECT_EQ(first.exitCode(), 0) << told.toStdString();
    EXPECT_EQ(second.status, 0) << told.toStdString();
    expectEveryAddTold(told, snapshot(folder), 2);
  }
}

// Two copies adding 30 draws each while the lock file is removed every 2 ms: every add told
// done is in the files after the next start, and no reading between the adds missed a file.
TEST(LockFileTakenAway, RemovedInALoopWhileTwoCopiesAddEveryAddToldDoneIsInTheFiles) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  restore(folder, startState());
  const QByteArray lock = QFile::encodeName(QDir(folder).filePath("archivio.lock"));
  std::atomic<bool> done = false;
  std::thread remover([&] {
    while (!done) {
      ::unlink(lock);
      ::usleep(2000);
    }
  });
  const QString told = addAtOnce(folder, folder);
  done = true;
  remover.join();
  EXPECT_FALSE(told.contains("mancante")) << told.toStdString();
  EXPECT_EQ(drive(folder, {"start"}).output, "");
  expectEveryAddTold(told, snapshot(folder), 60);
}

namespace {

// A national draw put into the national file by hand (downloaded from a web site).
void nationalDrawByHand(const QString& folder) {
  QFile national(QDir(folder).filePath("ruotanazionale.dat"));
  ASSERT_TRUE(national.open(QIODevice::Append));
  national.write(QByteArray::fromStdString(qv::formatNationalLine({77, 2, 3, 4, 5}) + "\r\n"));
}

// The folder copied file by file without the files' times (a file manager, cp), the lock
// file last.
void copiedFileByFile(const QString& folder) {
  const QString lock = QDir(folder).filePath("archivio.lock");
  QFile held(lock);
  ASSERT_TRUE(held.open(QIODevice::ReadOnly));
  const QByteArray lockBytes = held.readAll();
  const Snapshot files = snapshot(folder);
  restore(folder, files);
  QFile copy(lock);
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(lockBytes);
}

// The record in the lock file, changed by `change`, written back over it in place.
void rewriteRecord(const QString& folder, const std::function<void(qv::ChangeRecord&)>& change) {
  QFile lock(QDir(folder).filePath("archivio.lock"));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  std::optional<qv::ChangeRecord> record = qv::parseRecord(lock.read(qv::kRecordBytes).toStdString());
  ASSERT_TRUE(record);
  change(*record);
  lock.seek(0);
  lock.write(QByteArray::fromStdString(qv::recordText(*record)));
}

// Files moved by hand back onto the versions the last add replaced, their times kept (the
// user undoing that add).
void movedBackByHand(const QString& folder) {
  const QDir dir(folder);
  for (const auto& [generation, file] : {std::pair{"arcena2.sl1", "arcena.sl1"}, {"datelista.bak", "datelista.txt"}})
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath(generation)), QFile::encodeName(dir.filePath(file))), 0);
}

}  // namespace

// The states the record of the last change may be found in on a disk of this computer, each
// after an add that wrote it: none keeps an add or a national add out, nor waits, nor tells
// anything. There no cache shows a file late: the versions the last add replaced, put back
// by hand with their times kept, or the generations it made deleted, are changes by hand,
// taken at once. No draw told added is lost.
TEST(ChangeRecordStates, NoneKeepsAnAddOrANationalAddOut) {
  struct State {
    const char* what;
    std::function<void(const QString& folder)> make;
  };
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  const QByteArray lock = QFile::encodeName(QDir(folder).filePath("archivio.lock"));
  const State states[] = {
      {"the folder copied file by file, the lock file last, after a national draw put in by hand",
       [](const QString& f) {
         nationalDrawByHand(f);
         copiedFileByFile(f);
       }},
      {"the lock file's time an hour ahead, then a national draw put in by hand",
       [&](const QString& f) {
         const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 3600, 0}};
         ASSERT_EQ(::utimensat(AT_FDCWD, lock, times, 0), 0);
         nationalDrawByHand(f);
       }},
      {"a record from one change earlier, written again now",
       [&](const QString& f) {
         QFile held(QString::fromLocal8Bit(lock));
         ASSERT_TRUE(held.open(QIODevice::ReadOnly));
         const QByteArray earlier = held.readAll();
         held.close();
         ASSERT_EQ(drive(f, {"add", "1", "4"}).status, 0);
         ASSERT_TRUE(held.open(QIODevice::WriteOnly));
         held.write(earlier);
       }},
      {"a record claiming sizes no file has",
       [](const QString& f) {
         rewriteRecord(f, [](qv::ChangeRecord& record) {
           for (auto& [name, mark] : record.files) mark = qv::FileMark{mark ? mark->size + 7 : 7, 1};
         });
       }},
      {"the files moved back onto the versions the last add replaced, their times kept", movedBackByHand},
      {"the same, the record's time of the replacement a minute ahead",
       [](const QString& f) {
         movedBackByHand(f);
         rewriteRecord(f, [](qv::ChangeRecord& record) {
           for (qv::ReplacedVersion& version : record.replaced) version.replacedAt += 60'000'000'000LL;
         });
       }},
      {"both generations the last add made deleted by hand",
       [](const QString& f) {
         const QDir dir(f);
         for (const char* generation : {"arcena2.sl1", "datelista.bak"}) QFile::remove(dir.filePath(generation));
         ASSERT_EQ(drive(f, {"add", "1", "4"}).status, 0);
         for (const char* generation : {"arcena2.sl1", "datelista.bak"}) QFile::remove(dir.filePath(generation));
       }},
  };
  for (const State& state : states) {
    for (const QStringList& change : {QStringList{"add", "1", "5"}, QStringList{"nadd", "44"}}) {
      SCOPED_TRACE(std::string(state.what) + ", " + change.join(' ').toStdString());
      restore(folder, startState());
      ASSERT_EQ(drive(folder, {"add", "1", "3"}).status, 0);
      state.make(folder);
      const Snapshot before = snapshot(folder);
      const bool national = change[0] == "nadd";
      QElapsedTimer took;
      took.start();
      const Outcome made = drive(folder, change);
      EXPECT_LT(took.elapsed(), 2000) << "no wait";
      EXPECT_EQ(made.status, 0) << made.output.toStdString();
      EXPECT_FALSE(made.output.contains("Attenzione")) << "nothing told: " << made.output.toStdString();
      const Snapshot after = snapshot(folder);
      const size_t nationalBefore = qv::parseNationalFile(before.at("ruotanazionale.dat")).draws.size();
      EXPECT_EQ(qv::parseNationalFile(after.at("ruotanazionale.dat")).draws.size(), nationalBefore + national);
      const std::vector<qv::DrawRecord> draws = qvtest::archiveDraws(after.at("arcena.sl1"));
      EXPECT_EQ(qv::dateLineCount(after.at("datelista.txt")), draws.size());
      if (!national) EXPECT_EQ(std::count(draws.begin(), draws.end(), qvtest::driverRecord(5, 0)), 1);
    }
  }
  // The repairs at start are never refused for it: the draws file alone moved back, the start
  // cuts the date the draws no longer have.
  restore(folder, startState());
  ASSERT_EQ(drive(folder, {"add", "1", "3"}).status, 0);
  ASSERT_EQ(::rename(QFile::encodeName(QDir(folder).filePath("arcena2.sl1")),
                     QFile::encodeName(QDir(folder).filePath("arcena.sl1"))),
            0);
  const Outcome start = drive(folder, {"start"});
  EXPECT_EQ(start.status, 0) << start.output.toStdString();
  EXPECT_FALSE(start.output.contains("mostra ancora")) << start.output.toStdString();
  EXPECT_EQ(readCounts(folder), std::pair(kDraws, kDraws)) << start.output.toStdString();
}

// Through a shared folder, whose cache may show a file late, the versions the last add
// replaced put back with their times kept keep an add waiting: refused for now, saying so,
// and made when pressed again within a minute of the first try, whatever the time the record
// gives the replacement (here a minute ahead, which once made it two), and the user told,
// without a time the copy cannot know. Both cases at once, each through a view of its own.
TEST(ChangeRecordStates, ThroughASharedViewAReplacedVersionDelaysAnAddAMinuteAtMost) {
  QTemporaryDir work;
  const std::pair<const char*, std::function<void(const QString&)>> cases[] = {
      {"as the record says", [](const QString&) {}},
      {"the record's time a minute ahead",
       [](const QString& f) {
         rewriteRecord(f, [](qv::ChangeRecord& record) {
           for (qv::ReplacedVersion& version : record.replaced) version.replacedAt += 60'000'000'000LL;
         });
       }},
  };
  std::vector<std::unique_ptr<SharedView>> views;
  QProcess copies[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) {
    const QString folder = work.filePath(QString("programma%1").arg(i)), shared = work.filePath(QString("vista%1").arg(i));
    restore(folder, startState());
    ASSERT_EQ(drive(folder, {"add", "1", "3"}).status, 0);
    movedBackByHand(folder);
    cases[i].second(folder);
    views.push_back(std::make_unique<SharedView>(folder, shared));
    if (!views.back()->why().isEmpty()) GTEST_SKIP() << views.back()->why().toStdString();
    copies[i].setProcessChannelMode(QProcess::MergedChannels);
    copies[i].start(archiveDriver(), {shared, "add", "1", "5", "--again", "120000"});
  }
  QElapsedTimer took;
  took.start();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].first);
    ASSERT_TRUE(copies[i].waitForFinished(150000));
    const QString told = QString::fromUtf8(copies[i].readAll());
    EXPECT_EQ(copies[i].exitCode(), 0) << told.toStdString();
    EXPECT_LT(took.elapsed(), 65000) << "within a minute of the first try";
    EXPECT_TRUE(told.contains("rifiutato: Attenzione: la cartella condivisa")) << told.toStdString();
    EXPECT_TRUE(told.contains("Riprova tra qualche istante: entro un minuto")) << told.toStdString();
    EXPECT_TRUE(told.contains("aggiunta 5 0\nAttenzione: nella cartella condivisa")) << told.toStdString();
    EXPECT_TRUE(told.contains("presi così come sono")) << told.toStdString();
    EXPECT_FALSE(told.contains("minuto quelli")) << told.toStdString();
    const Snapshot after = snapshot(work.filePath(QString("programma%1").arg(i)));
    const std::vector<qv::DrawRecord> draws = qvtest::archiveDraws(after.at("arcena.sl1"));
    EXPECT_EQ(draws.size(), kDraws + 1u) << "the add on the files put back";
    EXPECT_EQ(draws.back(), qvtest::driverRecord(5, 0));
  }
}

// Two computers on one shared folder: one copy adds through the shared view (its names and
// sizes cached as a file server's client caches them) while another adds on the folder
// itself, both at once, each reading the archive between its adds as a window does; three
// rounds.
TEST(TwoComputers, AddingAtOnceOnASharedFolderKeepEveryAddAndEveryFile) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    restore(folder, startState());
    const SharedView view(folder, work.filePath("condivisa"));
    if (!view.why().isEmpty()) GTEST_SKIP() << view.why().toStdString();
    const QString told = addAtOnce(work.filePath("condivisa"), folder);
    EXPECT_FALSE(told.contains("mancante")) << told.toStdString();
    expectEveryAddTold(told, snapshot(folder), 60);
  }
}

// Through a shared view, which cannot swap two names, a link or a pipe at the lock file's
// name is still set aside, and the add goes through.
TEST(TwoComputers, ThroughASharedViewALinkOrAPipeAtTheLockFileIsSetAside) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  const QByteArray lock = QFile::encodeName(QDir(folder).filePath("archivio.lock"));
  const std::pair<const char*, std::function<void()>> rows[] = {
      {"a link", [&] { ::symlink("altrove", lock); }},
      {"a pipe", [&] { ::mkfifo(lock, 0644); }},
  };
  for (const auto& [what, make] : rows) {
    SCOPED_TRACE(what);
    restore(folder, startState());
    make();
    const SharedView view(folder, work.filePath("condivisa"));
    if (!view.why().isEmpty()) GTEST_SKIP() << view.why().toStdString();
    const Outcome add = drive(work.filePath("condivisa"), {"add", "1", "3"});
    EXPECT_EQ(add.status, 0) << add.output.toStdString();
    expectEveryAddTold(add.output, snapshot(folder), 1);
    struct stat aside {};
    EXPECT_EQ(::lstat(lock + ".riparazione", &aside), 0) << "set aside";
    EXPECT_FALSE(S_ISREG(aside.st_mode));
  }
}

// Through the shared view, which answers for a held file by its name: copy A has read the
// files and planned its add when the lock file is removed on the folder and copy B adds
// there; A goes on. Every add told done is in the files after the next start.
TEST(TwoComputers, ThroughASharedViewACopyWhoseLockFileWasRemovedKeepsTheOthersAdd) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma"), shared = work.filePath("condivisa");
  restore(folder, startState());
  const int beforeChange = stepsOf(drive(folder, {"add", "1", "3", "--steps"})).changeFolder;
  ASSERT_GT(beforeChange, 0);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    restore(folder, startState());
    const SharedView view(folder, shared);
    if (!view.why().isEmpty()) GTEST_SKIP() << view.why().toStdString();
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(archiveDriver(), {shared, "add", "1", "3", "--pause-at", QString::number(beforeChange)});
    while (!first.readAll().contains("in pausa")) ASSERT_TRUE(first.waitForReadyRead(60000));
    ASSERT_EQ(::unlink(QFile::encodeName(QDir(folder).filePath("archivio.lock"))), 0);
    const Outcome second = drive(folder, {"add", "1", "4"});
    ASSERT_TRUE(first.waitForFinished(60000));
    const QString told = QString::fromUtf8(first.readAll()) + second.output;
    EXPECT_EQ(drive(folder, {"start"}).status, 0);
    expectEveryAddTold(told, snapshot(folder), static_cast<int>(told.count("aggiunta ")));
    EXPECT_TRUE(told.contains("aggiunta 4 0")) << told.toStdString();
  }
}

// Adds through the shared view leave nothing in the folder but the archive's files, their
// generations and the lock file: one made just after the lock file was removed on the
// folder goes through, and one killed between two renames is completed by the start,
// which tells nothing of things the program did not make, though another process holds the
// change's journal open (the view hides it under a name of its own until it is closed):
// the next add through the view is made at its first try.
TEST(TwoComputers, AddsThroughASharedViewLeaveNothingBehind) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma"), shared = work.filePath("condivisa");
  restore(folder, startState());
  const int rename = stepsOf(drive(folder, {"add", "1", "3", "--steps"})).renames.at(1);
  restore(folder, startState());
  const SharedView view(folder, shared);
  if (!view.why().isEmpty()) GTEST_SKIP() << view.why().toStdString();
  const Outcome added = drive(shared, {"add", "3", "3"});
  EXPECT_EQ(added.status, 0) << added.output.toStdString();
  ASSERT_EQ(::unlink(QFile::encodeName(QDir(folder).filePath("archivio.lock"))), 0);
  const Outcome next = drive(shared, {"add", "1", "4"});
  EXPECT_EQ(next.status, 0) << next.output.toStdString();
  ASSERT_TRUE(drive(shared, {"add", "1", "5", "--kill-at", QString::number(rename)}).killed);
  auto reader = std::make_unique<QFile>(QDir(shared).filePath(".modifica/giornale"));
  ASSERT_TRUE(reader->open(QIODevice::ReadOnly));
  const Outcome start = drive(shared, {"start"});
  EXPECT_TRUE(start.output.contains("è stata completata")) << start.output.toStdString();
  EXPECT_FALSE(start.output.contains("non ha creato")) << start.output.toStdString();
  const Outcome whileHeld = drive(shared, {"add", "1", "6", "--wait", "3000"});
  EXPECT_EQ(whileHeld.status, 0) << whileHeld.output.toStdString();
  reader.reset();
  const Outcome last = drive(shared, {"add", "1", "7"});
  EXPECT_EQ(last.status, 0) << last.output.toStdString();
  expectEveryAddTold(added.output + next.output + "aggiunta 5 0\n" + whileHeld.output + last.output, snapshot(folder),
                     7);
  QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  left.removeAll("files");
  EXPECT_EQ(left, QStringList({"arcena.sl1", "arcena2.sl1", "archivio.lock", "datelista.bak", "datelista.txt",
                               "ruotanazionale.dat", "ruotanazionale2.dat"}));
}

// A hard link at the lock file (a letter of the user's linked there): an add leaves the
// linked file byte for byte.
TEST(LockFileNotItsOwn, AnAddLeavesAFileLinkedAtTheLockFileByteForByte) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma"), letter = work.filePath("lettera.txt");
  restore(folder, startState());
  QByteArray text;
  for (int line = 1; line <= 40; ++line) text += "Cara Maria, ti scrivo la riga " + QByteArray::number(line) + ".\n";
  QFile written(letter);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.write(text);
  written.close();
  ASSERT_EQ(::link(QFile::encodeName(letter), QFile::encodeName(QDir(folder).filePath("archivio.lock"))), 0);
  const Outcome add = drive(folder, {"add", "2", "3"});
  EXPECT_EQ(add.status, 0) << add.output.toStdString();
  expectEveryAddTold(add.output, snapshot(folder), 2);
  QFile read(letter);
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  EXPECT_EQ(read.readAll(), text);
}

// A file system that keeps no locks: every change is refused, saying so, and the folder
// stays as it was, a change cut short included (another copy may be making it); the start
// and a reading go on.
TEST(NoLocks, NoChangeIsMadeAndTheArchiveIsRead) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma"), downloads = work.filePath("scaricati");
  writeDownloads(downloads, 3);
  restore(folder, startState());
  const QStringList changes[] = {{"add", "1", "3"},
                                 {"edit", "6740", "4"},
                                 {"date", "6740", "2", "2", "2040"},
                                 {"update", downloads + "/arcena.sl1", downloads + "/datelista.txt"},
                                 {"nadd", "44"},
                                 {"nedit", "100", "45"}};
  const Snapshot before = snapshot(folder);
  for (const QStringList& change : changes) {
    const Outcome refused = drive(folder, change + QStringList{"--no-locks"});
    EXPECT_EQ(refused.status, 2) << refused.output.toStdString();
    EXPECT_TRUE(refused.output.contains("Quadrivento non può bloccare i file della cartella del programma"))
        << refused.output.toStdString();
    EXPECT_EQ(snapshot(folder), before) << change.join(' ').toStdString();
  }
  const Outcome start = drive(folder, {"start", "--no-locks"});
  EXPECT_EQ(start.output, "") << "the start only reads";
  EXPECT_EQ(drive(folder, {"read", "--no-locks"}).output.trimmed(), "estrazioni 6740 date 6740");

  const int rename = stepsOf(drive(folder, {"add", "1", "3", "--steps"})).renames.at(0);
  restore(folder, before);
  ASSERT_TRUE(drive(folder, {"add", "1", "3", "--kill-at", QString::number(rename + 1)}).killed);
  const Snapshot cut = snapshot(folder);
  EXPECT_TRUE(drive(folder, {"start", "--no-locks"}).output.contains("Quadrivento non può bloccare i file"));
  EXPECT_EQ(snapshot(folder), cut);
}

// The disk turns read-only at a rename of a change (a USB stick pulled out, a shared folder
// gone read-only) and stays so: the message says what the next start will do, and once
// the disk can be written again it does it.
TEST(ReadOnlyDisk, AtEachRenameTheMessageSaysWhatTheNextStartDoes) {
  QTemporaryDir work;
  const QString folder = work.filePath("programma");
  const Snapshot before = startState();
  restore(folder, before);
  const Outcome made = drive(folder, {"add", "1", "3", "--steps"});
  const Snapshot after = snapshot(folder);
  for (const int k : stepsOf(made).renames) {
    restore(folder, before);
    const Outcome failed = drive(folder, {"add", "1", "3", "--read-only-at", QString::number(k)});
    EXPECT_EQ(failed.status, 3) << failed.output.toStdString();
    EXPECT_TRUE(failed.output.contains("è su un disco in sola lettura")) << failed.output.toStdString();
    const bool undone = failed.output.contains("non è stata fatta");
    EXPECT_NE(undone, failed.output.contains("sarà completata")) << failed.output.toStdString();
    const Outcome start = drive(folder, {"start"});
    EXPECT_TRUE(start.output.contains(undone ? "non è stata fatta" : "è stata completata"))
        << "rename " << k << ": " << failed.output.toStdString() << "\nthen: " << start.output.toStdString();
    EXPECT_EQ(snapshot(folder), undone ? before : after) << "rename " << k;
  }
}

// A copy run by another user (a program folder two users share, a run as root before): a
// change folder that user cannot read (perhaps half a change) and a folder that user cannot
// write are each told with their owner, no change is made, and the archive is read; a lock
// file that user cannot write (root's, a link to root's file, its own read-only one) gives
// way to one of its own, and its add goes through.
TEST(AnotherUser, WhatItCannotWriteIsToldWithItsOwnerAndALockFileItCannotWriteKeepsNothingOut) {
  if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
    GTEST_SKIP() << "a copy of another user is started as root, with setpriv";
  constexpr int kOther = 65534;
  QTemporaryDir work;
  QFile::setPermissions(work.path(), QFile::permissions(work.path()) | QFile::ReadOther | QFile::ExeOther);
  const QString folder = work.filePath("programma"), rootFile = work.filePath("di-root");
  const QByteArray lock = QFile::encodeName(QDir(folder).filePath("archivio.lock"));
  restore(folder, startState());
  const int rename = stepsOf(drive(folder, {"add", "1", "3", "--steps"})).renames.at(0);
  struct Case {
    const char* what;
    std::function<void()> make;
    QString told;  // the cause, after "Errore: "; empty where the add goes through
    bool atStart;  // the start tells it too (it has a change to complete)
  };
  const auto lockFile = [&](mode_t mode, uid_t owner) {
    QFile(QString::fromLocal8Bit(lock)).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chown(lock, owner, owner), 0);
    ASSERT_EQ(::chmod(lock, mode), 0);
  };
  const Case cases[] = {
      {"a change cut short by a run as root",
       [&] {
         ASSERT_TRUE(drive(folder, {"add", "1", "3", "--kill-at", QString::number(rename + 1)}).killed);
         QFile::setPermissions(QDir(folder).filePath("archivio.lock"), QFileDevice::Permissions(0x6666));
       },
       "nella cartella del programma \"" + folder + "\" la cartella \".modifica\", che Quadrivento usa durante una "
       "modifica dell'archivio, appartiene all'utente root e non si può leggere",
       true},
      {"its own change folder, cut short and made unreadable",
       [&] {
         ASSERT_TRUE(drive(folder, {"add", "1", "3", "--kill-at", QString::number(rename)}).killed);
         for (const QString& name : {QString(".modifica"), QString(".modifica/blocco"), QString(".modifica/giornale"),
                                     QString(".modifica/arcena.sl1"), QString(".modifica/datelista.txt")})
           ASSERT_EQ(::chown(QFile::encodeName(QDir(folder).filePath(name)), kOther, kOther), 0) << name.toStdString();
         ASSERT_EQ(::chmod(QFile::encodeName(QDir(folder).filePath(".modifica")), 0), 0);
       },
       "", false},
      {"a lock file of root made by a run as root", [&] { ASSERT_EQ(drive(folder, {"read"}).status, 0); }, "", false},
      {"a lock file of root, 0600", [&] { lockFile(0600, 0); }, "", false},
      {"its own lock file, read-only", [&] { lockFile(0444, kOther); }, "", false},
      {"a hard link to a file of root",
       [&] {
         QFile(rootFile).open(QIODevice::WriteOnly);
         ASSERT_EQ(::link(QFile::encodeName(rootFile), lock), 0);
       },
       "", false},
      {"a folder of root that cannot be written", [&] { QFile::setPermissions(folder, QFileDevice::Permissions(0x5555)); },
       "la cartella del programma \"" + folder + "\" appartiene all'utente root e non puoi modificarne i file", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restore(folder, startState());
    QFile::remove(rootFile);
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    for (const QString& name : QDir(folder).entryList(QDir::Files))
      QFile::setPermissions(QDir(folder).filePath(name), QFileDevice::Permissions(0x6666));
    c.make();
    const Snapshot before = snapshot(folder);
    const Outcome start = drive(folder, {"start"}, kOther);
    EXPECT_EQ(start.output.contains("Errore: " + c.told), c.atStart) << start.output.toStdString();
    const Outcome add = drive(folder, {"add", "1", "4"}, kOther);
    EXPECT_TRUE(drive(folder, {"read"}, kOther).output.contains("estrazioni ")) << "the archive is read";
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    if (!c.told.isEmpty()) {
      EXPECT_TRUE(add.output.contains("errore: Errore: " + c.told)) << add.output.toStdString();
      EXPECT_EQ(snapshot(folder), before);
      continue;
    }
    EXPECT_EQ(add.status, 0) << add.output.toStdString();
    expectEveryAddTold(add.output, snapshot(folder), 1);
    struct stat own {};
    EXPECT_TRUE(::stat(lock, &own) == 0 && own.st_uid == kOther) << "a lock file of its own in its place";
    EXPECT_FALSE(QFile::exists(rootFile) && QFileInfo(rootFile).size() != 0) << "the file of root stays as it was";
  }
}
