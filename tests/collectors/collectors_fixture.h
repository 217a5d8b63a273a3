#pragma once
// The whole program started on a small archive, for the notepad and Memorandum tests.
#include <QDir>

#include "archive/national.h"
#include "support/program_folder.h"

namespace qvtest {

class CollectorsTest : public WindowsTest {
 protected:
  void SetUp() override {
    std::vector<qv::DrawRecord> draws;
    for (int d = 1; d <= 20; ++d) draws.push_back(sampleRecord(d));
    folder.write("arcena.sl1", archiveBytes(draws));
    folder.write("datelista.txt", dateListText(20));
    folder.write("ruotanazionale.dat", qv::formatNationalLine({1, 2, 3, 4, 5}) + "\r\n");
    QDir(folder.path()).mkdir("files");
    startProgram();
    platform.clearRecords();
  }
  // The full name of a file in the folder "files".
  QString inFiles(const QString& name) const { return QDir(folder.path()).filePath("files/" + name); }
};

}  // namespace qvtest
