#pragma once
// The archive's files in the program folder and the one way they change. Every change
// (an add, an edit, an update, a repair, the clean-up at start) holds the folder's lock
// from the reading of the files to the last new file in place, so two copies of the
// program on one folder change it one after the other, each from what the other wrote.
// A change writes its new files beside the old ones, then its journal, then puts them
// in place: a kill, a power cut or a full disk leaves the state before or the state
// after, and the next change or start completes a change whose journal is whole.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "archive/pair_repair.h"
#include "archive/stored_files.h"
#include "platform/errors.h"

class QLockFile;

namespace qv {

inline const QString kArchiveFile = kArchiveName;
inline const QString kArchiveBackup = kArchiveBackupName;  // the draws file before the last change
inline const QString kDateListFile = kDateListName;
inline const QString kDateListBackup = kDateListBackupName;  // the date list before the last change of it
inline const QString kArchiveDownload = "arcena3.sl1";       // the update's downloads
inline const QString kDateListDownload = "datelista2.txt";
// The folder of a change in progress: its new files and its journal, before they take
// effect. Nothing else is ever there.
inline const QString kChangeFolder = ".modifica";

// A change that another copy of the program keeps from being made now.
class ArchiveBusy : public Refusal {
 public:
  using Refusal::Refusal;
};

// The locks of the program folder: the archive's, and the one an update holds from its
// download to its end.
inline const QString kArchiveLockName = "archivio.lock";
inline const QString kUpdateLockName = "aggiornamento.lock";

// A lock of the program folder, held while it lives. A lock left by a copy of the
// program that was killed is taken over. Waits `wait` milliseconds at most for the copy
// that holds it (-1: the lock wait, a moment).
class FolderLock {
 public:
  explicit FolderLock(const QString& name, int wait = -1);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return held_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

// The lock of the archive's files. Throws ArchiveBusy, the text saying that another
// copy of Quadrivento is changing the archive followed by `outcome` ("L'estrazione non è
// stata aggiunta.") and by the advice to try again unless `retry` is false, when that
// copy still holds it after a moment.
class ArchiveLock {
 public:
  explicit ArchiveLock(std::string_view outcome, bool retry = true);

 private:
  FolderLock lock_;
};
// The lock an update holds from its download to its end, so that two copies do not
// download into the same files and no start removes a download in progress. Throws
// ArchiveBusy (another copy is updating) followed by `outcome`.
class UpdateLock {
 public:
  explicit UpdateLock(std::string_view outcome);

 private:
  FolderLock lock_;
};
// How long a lock is waited for (tests shorten it).
void setLockWait(int milliseconds);

// The files of the draws' pair read afresh, as a change under the lock sees them.
StoredPair readPair();
// The national file and its generation, read afresh.
StoredNational readNationalPair();

// Puts `files` in place as one change; the caller holds the archive lock. A failure
// before the first new file takes its place changes nothing (qv::FileError says so);
// one after it is completed at once when the disk allows, else by the next change or
// start (the message says so).
void commitFiles(const FileWrites& files);
// Completes the change whose journal is whole, or undoes one whose journal is not,
// and empties the change's folder; the caller holds the archive lock. Returns what was
// done, for the user; empty when no change was left unfinished.
std::string finishUnfinishedChange();

// One change of the archive: takes the lock (ArchiveBusy, followed by `outcome`),
// finishes a change left unfinished, then puts in place what `plan` returns; `plan`
// reads the files afresh (readPair, readNationalPair) and returns no file for a change
// it refuses.
void changeArchive(std::string_view outcome, const std::function<FileWrites()>& plan);

// Tells whether a file of the program folder exists.
bool fileTaken(const std::string& name);

}  // namespace qv
