#pragma once
// The archive's files in the program folder and the one way they change. Every change
// (an add, an edit, an update, a repair, the clean-up at start) holds the folder's lock
// from the reading of the files to the last new file in place, so two copies of the
// program on one folder change it one after the other, each from what the other wrote.
// A change writes its new files beside the old ones, then its journal, then puts them
// in place: a kill, a power cut or a full disk leaves the state before or the state
// after, and the next change or start completes a change that had begun to take effect
// and undoes one that had not.
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "archive/pair_repair.h"
#include "archive/stored_files.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace qv {

inline const QString kArchiveFile = kArchiveName;
inline const QString kArchiveBackup = kArchiveBackupName;  // the draws file before the last change
inline const QString kDateListFile = kDateListName;
inline const QString kDateListBackup = kDateListBackupName;  // the date list before the last change of it
inline const QString kArchiveDownload = "arcena3.sl1";       // the update's downloads
inline const QString kDateListDownload = "datelista2.txt";
// The folder of a change in progress: its new files and its journal, before they take
// effect. It is made for a change and removed at its end.
inline const QString kChangeFolder = ".modifica";

// A change that another copy of the program keeps from being made now.
class ArchiveBusy : public Refusal {
 public:
  using Refusal::Refusal;
};

// The program folder as the messages name it: its full path.
std::string programFolder();

// The lock of the archive's files: the program folder itself, locked by the system for
// the running program and let go when it ends, however it ends (flock), so nothing left
// in the folder can hold it. Where the file system cannot lock a folder (some network
// shares), the file `kArchiveLockName` is locked in its place; where it can lock neither,
// the program goes on without the lock. A change holds it exclusively, from the reading
// of the files to the last new file in place; a reading of the archive holds it shared,
// so it never sees a change half done. One process holds it once: the locks taken inside
// another of this process are part of it.
inline const QString kArchiveLockName = "archivio.lock";
// The lock an update holds from its download to its end, so that two copies do not
// download into the same files and no start removes a download in progress.
inline const QString kUpdateLockName = "aggiornamento.lock";

// The archive's lock, held exclusively while it lives. Throws ArchiveBusy when another
// copy still holds it after a moment: the text says so, names the folder, adds `outcome`
// ("L'estrazione non è stata aggiunta."), the advice to try again unless `retry` is
// false, and to close the other copy's window if it is not in the middle of a change.
class ArchiveLock {
 public:
  explicit ArchiveLock(std::string_view outcome, bool retry = true);
  ~ArchiveLock();
  ArchiveLock(const ArchiveLock&) = delete;
  ArchiveLock& operator=(const ArchiveLock&) = delete;
};
// The archive's lock held shared while it lives, by a reading of the archive's files.
// When another copy keeps it longer than a moment (a copy stopped in a change), the
// reading goes on without it.
class ArchiveReadLock {
 public:
  ArchiveReadLock();
  ~ArchiveReadLock();
  ArchiveReadLock(const ArchiveReadLock&) = delete;
  ArchiveReadLock& operator=(const ArchiveReadLock&) = delete;

 private:
  bool held_ = false;
};
// The update's lock, held while it lives. Throws ArchiveBusy (another copy is updating)
// followed by `outcome`; goes on without it where the file system cannot lock.
class UpdateLock {
 public:
  explicit UpdateLock(std::string_view outcome);

 private:
  SystemLock lock_;
};
// Tells whether a running copy of the program holds the update's lock.
bool updateRunning();
// How long a lock is waited for (tests shorten it).
void setLockWait(int milliseconds);

// The files of the draws' pair read afresh, as a change under the lock sees them.
StoredPair readPair();
// The national file and its generation, read afresh.
StoredNational readNationalPair();

// A change planned from the files: what to put in place, and what the change is for the
// user ("l'aggiunta dell'estrazione n° 7385 del 22/08/2026"), which the journal keeps.
struct PlannedChange {
  FileWrites files;
  std::string what;
};

// Puts `files` in place as one change; the caller holds the archive lock. A failure
// before the first new file takes its place changes nothing (qv::FileError says so);
// one after it is completed at once when the disk allows, else by the next change or
// start (the message says so). Once it returns, the change is on the disk.
void commitFiles(const FileWrites& files, std::string_view what = {});
// Completes the change left unfinished that had begun to take effect, undoes one that
// had not (or whose journal is not whole), and removes the change's folder; what it finds
// there that is not a change's (a file in the folder's place, a folder or pipe in it, a
// file larger than a change writes) is undone, or set aside under a name of its own. The
// caller holds the archive lock. Returns what was done, for the user; empty when no
// change was left.
std::string finishUnfinishedChange();

// One change of the archive: takes the lock (ArchiveBusy, followed by `outcome`),
// finishes a change left unfinished, then puts in place what `plan` returns; `plan`
// reads the files afresh (readPair, readNationalPair) and returns no file for a change
// it refuses.
void changeArchive(std::string_view outcome, const std::function<PlannedChange()>& plan);

// Tells whether anything (a file, a folder) has the name in the program folder.
bool fileTaken(const std::string& name);

}  // namespace qv
