#include "archive/leftover_files.h"

#include <QDir>

#include "archive/file_set.h"
#include "archive/national.h"
#include "platform/files.h"
#include "shared/settings_files.h"

namespace qv {

void removeLeftoverFiles() {
  // A copy of the program downloading holds the update's lock until it is done.
  const bool downloading = updateRunning();
  for (const QString& name : {kArchiveDownload, kDateListDownload, QString(kNationalDownload)}) {
    if (!downloading) removeFile(name);
    removeAbandonedTemporaries(name);
  }
  for (const char* name : {kCalibrationFile, kBirthDatesFile}) removeAbandonedTemporaries(QDir("files").filePath(name));
}

}  // namespace qv
