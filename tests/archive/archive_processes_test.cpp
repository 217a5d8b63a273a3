// Real processes changing the archive of one folder (tests/archive/archive_driver.cpp,
// the functions the windows call): one killed at each step of the writes of every
// change must leave, once the program starts again, the state before the change or the
// state after it, from which the next add goes through; two adding at once must each
// find in the files every draw they were told was added, with its own date line.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "archive/dates.h"
#include "archive/driver_draws.h"
#include "archive/national.h"
#include "shared/text.h"
#include "support/program_folder.h"

namespace {

// The driver is built beside the test program.
QString archiveDriver() { return QCoreApplication::applicationDirPath() + "/qv_archive_driver"; }

constexpr int kDraws = 6740;
constexpr int kNational = 100;

struct Outcome {
  int status = -1;
  bool killed = false;
  QString output;
};

Outcome drive(const QString& folder, const QStringList& args) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(archiveDriver(), QStringList{folder} + args);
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
    dates += qv::formatDateLine(d, 6, 1 + (d - kDraws) % 28, 1, 2040 + (d - kDraws) / 28) + "\r\n";
  }
  for (int k = kNational + 1; k <= kNational + more; ++k)
    national += qv::formatNationalLine({std::uint8_t(k % 80 + 10), 2, 3, 4, 5}) + "\r\n";
  restore(folder, {{"arcena.sl1", archive}, {"datelista.txt", dates}, {"ruotanazionale.dat", national}});
}

struct Change {
  const char* name;
  QStringList args;  // the downloads' folder stands for "%d"
  int downloads;     // draws the downloads bring
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ArchiveKilled : public ::testing::TestWithParam<Change> {};

}  // namespace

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
  const int steps = made.output.section("passi ", 1).trimmed().toInt();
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
  QProcess first, second;
  for (auto [process, tag] : {std::pair{&first, "1"}, std::pair{&second, "2"}}) {
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(archiveDriver(), {folder, "add", "30", tag});
  }
  ASSERT_TRUE(first.waitForFinished(120000) && second.waitForFinished(120000));
  const QString told = QString::fromUtf8(first.readAll() + second.readAll());
  EXPECT_EQ(first.exitCode(), 0) << told.toStdString();
  EXPECT_EQ(second.exitCode(), 0) << told.toStdString();

  const Snapshot files = snapshot(folder);
  const std::vector<qv::DrawRecord> draws = qvtest::archiveDraws(files.at("arcena.sl1"));
  const std::vector<std::string> lines = qv::splitLines(files.at("datelista.txt"));
  ASSERT_EQ(lines.size(), draws.size()) << "the files agree";
  EXPECT_EQ(qvtest::archiveDraws(files.at("arcena2.sl1")).size(), draws.size() - 1);
  int added = 0;
  for (const QString& line : told.split('\n')) {
    if (!line.startsWith("aggiunta ")) continue;
    ++added;
    const int tag = line.section(' ', 1, 1).toInt(), index = line.section(' ', 2, 2).toInt();
    const auto at = std::find(draws.begin(), draws.end(), qvtest::driverRecord(tag, index));
    ASSERT_NE(at, draws.end()) << "told added but not in the file: " << line.toStdString();
    const int d = static_cast<int>(at - draws.begin()) + 1;
    EXPECT_EQ(lines[d - 1], qv::formatDateLine(d, tag, 1, 1, 2099)) << "draw " << d;
  }
  EXPECT_EQ(added, 60) << told.toStdString();
  EXPECT_EQ(static_cast<int>(draws.size()), kDraws + 60);
}
