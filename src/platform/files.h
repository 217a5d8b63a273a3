#pragma once
// Whole-file operations in the program folder (the working directory). Every
// failure throws qv::FileError with a message naming the file and the cause in
// Italian ("disco pieno"); a rewrite goes to a new file that replaces the old one
// only once every byte of it has reached the disk.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The subfolder "files" of the program folder, created when missing.
QString filesFolder();

// Tells whether `name` is a regular file (through a link). A folder, a pipe or a device of
// that name is no file of the program.
bool fileExists(const QString& name);
// Tells whether anything at all is there under `name`: a file, a folder, a link, a pipe.
bool entryExists(const QString& name);
qint64 fileSize(const QString& name);  // throws when the file cannot be read
// What tells a file from another version of it without reading it: which file it is, its
// size and when it was last written; all 0 when there is no such file.
struct FileIdentity {
  unsigned long long device = 0, inode = 0;
  long long size = 0, modified = 0;  // modified: nanoseconds
  bool operator==(const FileIdentity&) const = default;
};
// Asked of the file system itself, past any cache.
FileIdentity fileIdentity(const QString& name);
// When the entry `name` last changed (its status, ctime, in nanoseconds), asked of the file
// system itself past any cache; 0 when there is no such entry.
long long changedAt(const QString& name);
// The name of the user the entry `name` belongs to when that is not the user the program
// runs as; nullopt otherwise, and when there is no such entry.
std::optional<std::string> otherOwner(const QString& name);
// The file's bytes when it is at most `limit` bytes long: every reader names the most
// its kind of file can be. Its size is asked of the file system itself, so a share's
// cache of it never cuts the reading short. A larger file is refused (FileError naming its
// size and the limit) from its size alone, before any of it is read; what is not a regular
// file (a folder, a pipe) is refused without waiting on it.
std::string readFile(const QString& name, qint64 limit);
// The file's bytes, or nullopt when there is no such file; a file that is there but
// cannot be read throws.
std::optional<std::string> readFileIfExists(const QString& name, qint64 limit);
// Writes the bytes to a new file beside `name`, then puts it in place of `name`.
void writeFileAtomically(const QString& name, const std::string& bytes);
// Removes the file; a file that is not there is not an error.
void removeFile(const QString& name);
// Makes the folder (accessible to its owner only); a folder already there is an error.
void makeFolder(const QString& name);
// Removes the empty folder; a folder that is not there is not an error.
void removeFolder(const QString& name);
// Gives the file `from` the name `to`, in place of a file of that name, in one step.
void renameFile(const QString& from, const QString& to);
// New files written one after the other and put on the disk together: each file's way to
// the disk starts as soon as it is written, and flush() waits until every byte of each is
// there. Their names are on the disk once their folder is synced (syncFolder). Each is
// held open until close() or the end.
class NewFiles {
 public:
  NewFiles() = default;
  ~NewFiles();
  NewFiles(const NewFiles&) = delete;
  NewFiles& operator=(const NewFiles&) = delete;
  // Writes the bytes to the new file `name`, made where no file is, and locks it (flock)
  // until close(): another process finds a live change's files held.
  void write(const QString& name, std::string_view bytes);
  void flush();
  void close();

 private:
  std::vector<std::pair<QString, int>> files_;  // name, open descriptor
};
// Waits until the names of the folder's entries (files made, renamed or removed in it)
// are on the disk.
void syncFolder(const QString& folder);
// Removes the new files that writers of `name` left behind when they ended before their
// commit (a kill, a power cut): the files named as a FileWriter names them that no
// living writer holds locked and that were last written long enough ago for a writer to
// have locked them, and what was set aside under such a name (a link, a pipe). Any other
// file stays as it is.
void removeAbandonedTemporaries(const QString& name);
// Tells whether `name` is the hidden name a share gives a file removed while a process
// still had it open (".fuse_hidden...", ".nfs..."): the share removes it once it is closed.
bool hiddenByTheShare(const QString& name);

// A lock that the system holds for this process on a regular file and lets go when the
// process ends, however it ends (flock): nothing left in the folder can hold it, and a
// file server carries it to the other computers that use the folder (a lock of a folder
// stays on the computer that took it). Shared locks are held by many at once, an
// exclusive one by one alone.
class SystemLock {
 public:
  enum Mode { Shared, Exclusive };
  // Locks the file `name`, made when missing, waiting `wait` milliseconds at most while
  // another process holds it and trying again every few milliseconds. What is at that name
  // and is not a regular file (a folder, a link, a pipe) is first set aside under a name
  // of its own ("archivio.lock.riparazione"). The file is opened for reading and writing,
  // as a file server asks of an exclusive lock; a file that cannot be opened so (another
  // user's, a read-only one) is locked opened for reading, and an exclusive lock then puts
  // a file of this user's own in its place where the folder can be written (at once where
  // the file cannot even be read), so the next change finds a lock file it can write.
  // An exclusive lock is held only on a file of this user's own with a single name (a
  // regular file with one link): any other (a hard link to a user's letter, a file of root)
  // is replaced in the same way and left as it was. A name that can be neither opened nor
  // made (a view of a shared folder still showing for a moment a file removed there) is
  // tried again within the wait.
  // With `existing`, only a regular file already there is locked: nothing is made or set
  // aside when there is none (unopened()).
  SystemLock(const QString& name, Mode mode, int wait, bool existing = false);
  ~SystemLock();
  SystemLock(const SystemLock&) = delete;
  SystemLock& operator=(const SystemLock&) = delete;
  bool held() const { return error_ == 0; }
  // Another process holds it (a running copy of the program).
  bool busy() const;
  // While busy: the others hold it shared only (they are reading).
  bool othersReading() const { return othersReading_; }
  // Not held because the file could not be opened (a folder that cannot be written, a file
  // of another user), rather than because the file system refused the lock.
  bool unopened() const { return unopened_; }
  // Why it is not held: EWOULDBLOCK when busy, else the system's error number.
  int error() const { return error_; }
  // Tells whether the name still leads to the file held (nothing removed, renamed or put
  // in its place since it was locked). Once signed, the token is read back through the
  // name: a view of a shared folder that answers for an open file by its name (FUSE) may
  // give the file now at the name for the held one.
  bool stillNamed() const;
  // Writes a token of this lock at `at` in the held file, for stillNamed(); false where the
  // file cannot be written.
  bool sign(std::size_t at);
  // The held file's first `size` bytes, read past what a file server's client keeps of
  // it: what its last holder wrote there.
  std::string readHeld(std::size_t size) const;
  // Writes the bytes at `at` in the held file, for the next holder (a file server's client
  // hands them over as it lets the lock go); false where it cannot: a file opened for
  // reading only, or one that is not this user's own with a single name, which is never
  // written.
  bool writeHeld(std::string_view bytes, std::size_t at = 0) const;
  // Removes the held file from its name while the name still leads to it, then lets the
  // lock go: whoever waits for it opens the name again.
  void removeAndLetGo();

 private:
  QByteArray name_, token_;
  std::size_t tokenAt_ = 0;
  int fd_ = -1;
  int error_ = 0;
  bool othersReading_ = false, unopened_ = false;
};
// The windows' part in a wait for what another process holds (a lock, a file a share still
// shows as it was): `hook(true)` runs at each pause between the tries (the windows repaint,
// the busy cursor shows), `hook(false)` once the wait is over. The program's windows register
// it; without it a wait only sleeps.
using LockWaitHook = std::function<void(bool waiting)>;
void setLockWaitHook(LockWaitHook hook);
// Tells whether this process is inside such a wait: what the events run within it must not
// read or change the archive, but wait for its end.
bool waitingForLock();
// The pauses of one such wait, while it lives: the windows' hook runs after each, unless the
// wait is inside another (an event the outer wait let run), which only sleeps.
class Waiting {
 public:
  Waiting() = default;
  ~Waiting();
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;
  void pause(qint64 milliseconds);

 private:
  bool paused_ = false, outer_ = false;
};

// Tells whether the folder is on a shared folder of a file server, or on a file system the
// program does not know (NFS, SMB, FUSE, 9p...), rather than on a disk of this computer
// (ext4, btrfs, xfs, FAT, exFAT, NTFS, tmpfs...), by its type as the system gives it: only
// a share's cache can show a file late.
bool onShare(const QString& folder);

// A file written piece by piece: the pieces go to a new file beside `name`, which
// commit() flushes to the disk, checks and only then puts in place of `name`. Until
// then, and whenever a step fails, `name` stays as it was; a writer destroyed
// without its commit removes the new file.
// The new file has a name of its own, "<name>.XXXXXX.tmp" (six letters or digits),
// created only where no file is, so no other file of the folder is ever opened or
// removed; the writer holds an exclusive lock (flock) on it as long as it lives.
class FileWriter {
 public:
  explicit FileWriter(const QString& name);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void append(std::string_view bytes);
  void commit();

 private:
  [[noreturn]] void fail(int error);
  void discard();  // removes the new file, if made, and lets it go
  QString name_;
  QByteArray temporary_;  // the new file's path, once it is created
  int fd_ = -1;
  bool committed_ = false;
};

// The steps of a write at which the disk can fail, and the taking of a lock.
enum class WriteStep { Create, Write, Flush, Rename, Remove, Lock };
// Fault seam of the file layer, for tests: when set, it is asked before each step of
// every write with the name of the file being written (its final name) and answers
// 0, or the system error code (ENOSPC for a full disk, EIO, EACCES...) that the step
// then fails with, as the disk would.
using WriteFault = std::function<int(WriteStep step, const QString& name)>;
void setWriteFault(WriteFault fault);

// The cause of a system error code as the user reads it ("disco pieno").
QString fileErrorCause(int error);

}  // namespace qv
