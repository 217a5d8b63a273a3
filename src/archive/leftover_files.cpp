#include "archive/leftover_files.h"

#include <QDir>

#include "archive/file_set.h"
#include "archive/national.h"
#include "platform/files.h"
#include "shared/settings_files.h"

namespace qv {

void removeLeftoverFiles() {
  // A copy of the program downloading holds the update's lock until it is done.
  const FolderLock update(kUpdateLockName, 0);
  if (update.held()) {
    for (const QString& name : {kArchiveDownload, kDateListDownload, QString(kNationalDownload)}) {
      removeFile(name);
      removeFile(name + ".tmp");
    }
  }
  for (const char* name : {kCalibrationFile, kBirthDatesFile}) removeFile(QDir("files").filePath(name) + ".tmp");
}

}  // namespace qv
