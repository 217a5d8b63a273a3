/*
 * ProgramFolder makes a fresh temporary folder the working directory for its lifetime, so relative
 * paths resolve inside it, and its write, read, exists and age helpers resolve names against that
 * same folder. The free helpers build the three files of a program folder (draws file with header
 * "QV", date list, national file) from records made in the test. WindowsTest creates and shows
 * every window over whatever the test wrote before calling startProgram, and destroys them in
 * TearDown. SampleProgramTest writes the sample archive first, then starts the program, then
 * clears the start's records.
 */
#include "support/program_folder.h"

#include <utime.h>

#include <ctime>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "archive/dates.h"
#include "archive/national.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "support/draw_evenings.h"
#include "support/paths.h"

namespace qvtest {

ProgramFolder::ProgramFolder() : previous_(QDir::currentPath()) {
  QDir::setCurrent(dir_.path());
}

// This body runs before dir_ is destroyed, so the working directory is moved back before the
// temporary folder is deleted.
ProgramFolder::~ProgramFolder() { QDir::setCurrent(previous_); }

void ProgramFolder::write(const QString& name, const std::string& bytes) const {
  QFile file(QDir(path()).filePath(name));
  // A file that cannot be opened for writing throws.
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write fixture");
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ProgramFolder::read(const QString& name) const {
  QFile file(QDir(path()).filePath(name));
  // A missing or unreadable file reads as an empty string, the same as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

bool ProgramFolder::exists(const QString& name) const { return QFileInfo::exists(QDir(path()).filePath(name)); }

void ProgramFolder::age(const QString& name) const {
  // Access and modification times are both set to 60 seconds before now through POSIX utime, so
  // the file looks older than one written during the test.
  const std::time_t then = std::time(nullptr) - 60;
  const utimbuf times{then, then};
  if (::utime(QFile::encodeName(QDir(path()).filePath(name)).constData(), &times) != 0)
    throw std::runtime_error("cannot age fixture");
}

bool ProgramFolder::copyRealArchive() const {
  const QString from = realArchiveFolder();
  if (from.isEmpty()) return false;
  // The copies stop at the first failure and return false, leaving earlier copies in place;
  // QFile::copy does not overwrite, so a file the test already wrote there also makes it fail.
  for (const char* name : {"arcena.sl1", "datelista.txt", "ruotanazionale.dat"})
    if (!QFile::copy(QDir(from).filePath(name), QDir(path()).filePath(name))) return false;
  return true;
}

QString realArchiveFolder() {
  const QString dir = QString::fromStdString(archivioDir());
  // The folder counts as present only when it holds arcena.sl1; the path is made absolute so it
  // stays valid after ProgramFolder changes the working directory.
  return QFileInfo::exists(QDir(dir).filePath("arcena.sl1")) ? QDir(dir).absolutePath() : QString();
}

std::string archiveBytes(const std::vector<qv::DrawRecord>& draws) {
  qv::ArchiveFile file;
  file.header = {'Q', 'V'};
  file.draws = draws;
  return qv::serializeArchiveFile(file);
}

std::vector<qv::DrawRecord> archiveDraws(const std::string& bytes) { return qv::parseArchiveFile(bytes).draws; }

qv::DrawRecord sampleRecord(int seed) {
  qv::DrawRecord r{};
  // Position p holds (p+seed)%90+1, so seed 1 fills positions 0..4 with 2..6, and with seed 41
  // position 49 wraps from 90 to 1.
  for (int p = 0; p < 50; ++p) r[p] = static_cast<std::uint8_t>((p + seed) % 90 + 1);
  return r;
}

std::string dateListText(int count) { return dateListOf(count); }

void writeSampleArchive(const ProgramFolder& folder, int count, int nationalLines) {
  std::vector<qv::DrawRecord> draws;
  for (int d = 1; d <= count; ++d) draws.push_back(sampleRecord(d));
  // Index 9 is draw 10; it is zeroed only when at least ten draws exist.
  if (count >= 10) draws[9].fill(0);
  folder.write("arcena.sl1", archiveBytes(draws));
  folder.write("datelista.txt", dateListText(count));
  std::string national;
  for (int k = 1; k <= nationalLines; ++k)
    national += qv::formatNationalLine({std::uint8_t((k - 1) % 90 + 1), 2, 3, 4, 5}) + "\r\n";
  folder.write("ruotanazionale.dat", national);
}

void writeArchive(const ProgramFolder& folder, const std::vector<qv::DrawRecord>& draws) {
  folder.write("arcena.sl1", archiveBytes(draws));
  folder.write("datelista.txt", dateListText(static_cast<int>(draws.size())));
  folder.write("ruotanazionale.dat", qv::formatNationalLine({1, 2, 3, 4, 5}) + "\r\n");
}

void WindowsTest::startProgram() {
  creaFinestre();
  // started_ is set before show, so TearDown destroys the windows even when showing throws.
  started_ = true;
  Form1->show();
}

void WindowsTest::TearDown() {
  // Windows are destroyed only when startProgram ran, so a test that never starts the program
  // still tears down.
  if (started_) distruggiFinestre();
}

void SampleProgramTest::SetUp() {
  // The files must exist before the windows start, since the start reads them; clearing afterwards
  // leaves each test only its own records.
  writeSampleArchive(folder, kDraws, 5);
  startProgram();
  platform.clearRecords();
}

}  // namespace qvtest
