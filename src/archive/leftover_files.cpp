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
  if (!downloading) removeUpdateLockLeft();
  for (const char* name : {kCalibrationFile, kBirthDatesFile}) removeAbandonedTemporaries(QDir("files").filePath(name));
  // What a setting aside of the lock file cut short leaves: its new file no process holds,
  // or what it set aside under that file's name (a link, a pipe), the empty folder made to
  // take a folder at its name.
  removeAbandonedTemporaries(kArchiveLockName);
  for (const QString& aside : QDir().entryList({kArchiveLockName + ".riparazione*"}, QDir::Dirs | QDir::Hidden))
    QDir().rmdir(aside);
  removeHeldChangeFolders();
}

}  // namespace qv
