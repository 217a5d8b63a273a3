#include "archive/leftover_files.h"

#include <QDir>
#include <QStringList>
#include <set>
#include <string>

#include "archive/file_set.h"
#include "archive/national.h"
#include "archive/pair_repair.h"
#include "platform/files.h"
#include "shared/settings_files.h"

namespace qv {

void removeLeftoverFiles() {
  const QStringList downloads = {kArchiveDownload, kDateListDownload, kNationalDownload};
  QStringList written = {kArchiveFile,      kArchiveBackup,      kDateListFile,
                         kDateListBackup,   kNationalFileName,   kNationalGeneration};
  written << downloads;
  // The repair keeps the draws file or the date list it finds under the first of its names
  // that is free.
  for (const char* base : {"arcena.riparazione", "datelista.riparazione"}) {
    std::set<std::string> taken;
    for (;;) {
      const QString kept =
          QString::fromStdString(repairFileName(base, [&](const std::string& n) { return taken.contains(n); }));
      written << kept;
      if (!fileExists(kept)) break;
      taken.insert(kept.toStdString());
    }
  }
  for (const char* name : {kCalibrationFile, kBirthDatesFile}) written << QDir("files").filePath(name);

  QStringList leftovers = downloads;
  for (const QString& name : written) leftovers << name + ".tmp";
  for (const QString& name : leftovers)
    if (fileExists(name)) removeFile(name);
}

}  // namespace qv
