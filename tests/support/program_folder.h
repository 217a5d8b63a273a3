#pragma once
// Test support: a temporary program folder that is the working directory while it
// lives, small archives built in the test, the real archive when it is available,
// and a fixture that starts all windows in such a folder with the platform double.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "support/test_platform.h"

namespace qvtest {

class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  QString path() const { return dir_.path(); }
  void write(const QString& name, const std::string& bytes) const;
  std::string read(const QString& name) const;
  bool exists(const QString& name) const;
  // Marks a file of the folder as last written a minute ago.
  void age(const QString& name) const;
  // Copies arcena.sl1, datelista.txt and ruotanazionale.dat of the real archive; false when absent.
  bool copyRealArchive() const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// The folder of the real archive, or empty when it is not on this machine.
QString realArchiveFolder();

// A draws file of these records (header "QV").
std::string archiveBytes(const std::vector<qv::DrawRecord>& draws);
// The records of a draws file.
std::vector<qv::DrawRecord> archiveDraws(const std::string& bytes);
// A record whose wheel w holds w*5-4+offset .. w*5+offset (numbers kept within 1..90).
qv::DrawRecord sampleRecord(int seed);
// The date list of `count` draws: the calendar's dates, then one draw an evening from
// 7 July 2023 (qvtest::dateListOf).
std::string dateListText(int count);

// Writes an archive of `draws` sample draws (draw 10 not drawn at all), its date list and a
// national file of `nationalLines` lines, national draw k reading (k-1)%90+1 2 3 4 5.
void writeSampleArchive(const ProgramFolder& folder, int draws, int nationalLines);
// Writes an archive of these draws, its date list and a national file of one line.
void writeArchive(const ProgramFolder& folder, const std::vector<qv::DrawRecord>& draws);

// Starts every window in a program folder holding the files the test wrote first.
class WindowsTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // Creates all windows and shows the main window (its show step runs).
  void startProgram();
  ProgramFolder folder;
  qv::TestPlatform platform;
  bool started_ = false;
};

// All windows started on the sample archive of 3900 draws with a national file of 5 lines
// (national draws 1..5 belong to draws 3893..3897); the start's records are cleared.
class SampleProgramTest : public WindowsTest {
 protected:
  static constexpr int kDraws = 3900;
  void SetUp() override;
};

}  // namespace qvtest
