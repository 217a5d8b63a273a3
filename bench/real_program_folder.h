#pragma once
// A temporary program folder holding a copy of the real archive, the working
// directory while it lives, for the benchmarks that start the windows.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/paths.h"

namespace qvbench {

class RealProgramFolder {
 public:
  RealProgramFolder() : previous_(QDir::currentPath()) {
    const QString archive = QString::fromStdString(qvtest::archivioDir());
    for (const char* name : {"arcena.sl1", "datelista.txt", "ruotanazionale.dat"})
      QFile::copy(QDir(archive).filePath(name), QDir(folder_.path()).filePath(name));
    QDir::setCurrent(folder_.path());
  }
  ~RealProgramFolder() { QDir::setCurrent(previous_); }

 private:
  QTemporaryDir folder_;
  QString previous_;
};

}  // namespace qvbench
