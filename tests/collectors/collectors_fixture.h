#pragma once
// The whole program started on the sample archive, with the folder "files" in place.
#include <QDir>

#include "support/program_folder.h"

namespace qvtest {

class CollectorsTest : public SampleProgramTest {
 protected:
  void SetUp() override {
    SampleProgramTest::SetUp();
    QDir(folder.path()).mkdir("files");
  }
  // The full name of a file in the folder "files".
  QString inFiles(const QString& name) const { return QDir(folder.path()).filePath("files/" + name); }
};

}  // namespace qvtest
