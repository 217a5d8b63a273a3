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
// effect. It is made for a change and removed at its end; the change holds a lock of its
// own in it ("blocco") all the while, so no other copy takes a live change for one cut
// short, whatever became of the archive's lock file meanwhile. A folder whose files a share
// keeps hidden while another process has them open is set aside, and removed later.
inline const QString kChangeFolder = ".modifica";

// A change that another copy of the program keeps from being made now.
class ArchiveBusy : public Refusal {
 public:
  using Refusal::Refusal;
};

// The program folder as the messages name it: its full path.
std::string programFolder();

// The lock of the archive's files: the file `kArchiveLockName` of the program folder,
// locked by the system for the running program and let go when it ends, however it ends
// (flock), so nothing left in the folder can hold it; a file server carries it to the
// other computers that use the folder. A change holds it exclusively, from the reading of
// the files to the last new file in place, and is never made without it; a reading of the
// archive holds it shared, so it never sees a change half done, and goes on without it
// only where no copy can change the files (a folder that cannot be written, a file system
// that keeps no locks). The last change writes in it what it left (a count of changes,
// each archive file it read or wrote by size and hash, and the versions the last changes
// replaced), which a change and a reading compare with the files they read, and its
// holder a token by which it knows the file is still the one at the name. It is written
// only when it is a file of the user's own with a single name. One process holds it once:
// the locks taken inside another of this process are part of it.
inline const QString kArchiveLockName = "archivio.lock";
// The lock an update holds from its download to its end, so that two copies do not
// download into the same files and no start removes a download in progress.
inline const QString kUpdateLockName = "aggiornamento.lock";

// The archive's lock, held exclusively while it lives. Throws ArchiveBusy when another
// copy still holds it after a moment: the text says whether it is reading or changing the
// archive, names the folder, adds `outcome` ("L'estrazione non è stata aggiunta."), the
// advice to try again unless `retry` is false, and what to do if it does not end. Where
// the lock cannot be had (the file system keeps no locks, the folder cannot be written,
// the lock file cannot be written nor replaced) the change is refused, saying why and what
// to do.
class ArchiveLock {
 public:
  explicit ArchiveLock(std::string_view outcome, bool retry = true);
  ~ArchiveLock();
  ArchiveLock(const ArchiveLock&) = delete;
  ArchiveLock& operator=(const ArchiveLock&) = delete;
};
// The archive's lock held shared while it lives, by a reading of the archive's files:
// ArchiveBusy, followed by `outcome`, when another copy is changing the archive after the
// wait (no wait unless `wait`), so nothing is read then. A change that a copy which ended
// left cut short is first completed, or undone, as the start does (unless not `completes`:
// the start does it itself and says so), so no reading finds a file missing.
class ArchiveReadLock {
 public:
  explicit ArchiveReadLock(bool wait = true, std::string_view outcome = "L'archivio non è stato letto.",
                           bool completes = true);
  ~ArchiveReadLock();
  ArchiveReadLock(const ArchiveReadLock&) = delete;
  ArchiveReadLock& operator=(const ArchiveReadLock&) = delete;
};
// The update's lock, held while it lives; its file goes with it. Throws ArchiveBusy
// (another copy is updating) followed by `outcome`, and is refused as the archive's lock is
// where it cannot be had.
class UpdateLock {
 public:
  explicit UpdateLock(std::string_view outcome);
  ~UpdateLock();
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;

 private:
  SystemLock lock_;
};
// Tells whether a running copy of the program holds the update's lock.
bool updateRunning();
// Removes the update's lock file that no running copy holds (left by an earlier version).
void removeUpdateLockLeft();
// How long a lock is waited for (tests shorten it).
void setLockWait(int milliseconds);

// The files of the draws' pair read afresh, as a change under the lock sees them. On a
// share, while one of them is a version that one of the last changes replaced, its time
// unchanged (the share showing it late), they are read again for a moment, the windows kept
// alive, after which a change is refused for now; a minute after this copy first saw it,
// the files are taken as they are, and the user told once (takeArchiveNotice). Any other
// difference from what the last change left, and every one on a disk of this computer, is
// a change by hand, taken as it is.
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
// before the first new file takes its place changes nothing (qv::FileError says so); after
// it, what took effect is checked step by step: the change is completed at once when the
// disk allows, and otherwise the message says what the next change or start will do with
// it (complete it, or undo it when none of it took effect). Once it returns, the change is
// on the disk.
void commitFiles(const FileWrites& files, std::string_view what = {});
// Completes the change left unfinished that had begun to take effect, undoes one that
// had not (or whose journal is not whole), and removes the change's folder; a file that a
// step would move and is not the one the change recorded is set aside, not moved. What it
// finds there that is not a change's and that someone could need (a file in the folder's
// place, a folder holding something) is kept as `modifica.riparazione`, the newest in place
// of an older one; what holds nothing (a link, a pipe, an empty folder) is removed. A
// change folder that cannot be read (another user's) is left for that user and told,
// refusing every change meanwhile. The caller holds the archive lock. Returns what was
// done, for the user; empty when no change was left.
std::string finishUnfinishedChange();

// Removes the change folders set aside while a share kept their files open for another
// process (see kChangeFolder), once nothing holds those files.
void removeHeldChangeFolders();

// One change of the archive: takes the lock (ArchiveBusy, followed by `outcome`),
// finishes a change left unfinished, then puts in place what `plan` returns; `plan`
// reads the files afresh (readPair, readNationalPair) and returns no file for a change
// it refuses. A change that finds before its first rename that it no longer holds the
// lock (its lock file removed or replaced, and another copy in) undoes itself and is
// planned again under the lock, for as long as a lock is waited for.
void changeArchive(std::string_view outcome, const std::function<PlannedChange()>& plan);

// What the user is to be told once after the last change, or reading for a change: files
// taken as they are though a change had replaced them. Empty when nothing; told once.
std::string takeArchiveNotice();

// Tells whether anything (a file, a folder) has the name in the program folder.
bool fileTaken(const std::string& name);

}  // namespace qv
