#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include "platform/byte_sizes.h"
#include "platform/errors.h"

namespace qv {
namespace {

WriteFault& writeFault() {
  static WriteFault fault;
  return fault;
}

// The error the seam injects at this step, or 0.
int injected(WriteStep step, const QString& name) { return writeFault() ? writeFault()(step, name) : 0; }

QByteArray path(const QString& name) { return QFile::encodeName(name); }

[[noreturn]] void fileFailure(const QString& what, const QString& name, int error) {
  throw FileError(
      QString("Errore: impossibile %1 il file \"%2\" (%3).").arg(what, name, fileErrorCause(error)).toStdString(), error);
}

// Waits until what was written to the open file is on the disk; a file system that has
// nothing to flush (EINVAL) is not a failure.
int syncDescriptor(int fd) { return ::fsync(fd) != 0 && errno != EINVAL ? errno : 0; }

// The new file of a writer of "x" is "x.XXXXXX.tmp", six of these letters and digits.
constexpr std::string_view kTemporaryLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype kTemporaryDrawn = 6;
constexpr std::string_view kTemporaryEnd = ".tmp";
// A writer locks its new file as soon as it has made it; a file written more recently
// than this may be one it has not locked yet.
constexpr std::time_t kLockDelaySeconds = 10;

QByteArray temporaryName(const QByteArray& target) {
  QByteArray name = target + '.';
  for (qsizetype i = 0; i < kTemporaryDrawn; ++i)
    name += kTemporaryLetters[QRandomGenerator::global()->bounded(static_cast<int>(kTemporaryLetters.size()))];
  return name + kTemporaryEnd.data();
}

bool isTemporaryOf(const QString& entry, const QString& target) {
  const qsizetype drawnFrom = target.size() + 1;
  if (entry.size() != drawnFrom + kTemporaryDrawn + static_cast<qsizetype>(kTemporaryEnd.size()) ||
      !entry.startsWith(target + '.') || !entry.endsWith(QLatin1StringView(kTemporaryEnd)))
    return false;
  const QStringView drawn = QStringView(entry).sliced(drawnFrom, kTemporaryDrawn);
  return std::all_of(drawn.begin(), drawn.end(), [](QChar c) {
    return c.unicode() < 128 && kTemporaryLetters.find(static_cast<char>(c.unicode())) != std::string_view::npos;
  });
}

// Removes a writer's new file that no writer holds: it is a plain file, last written
// long enough ago, no one holds its lock, and the name still leads to it. What was set
// aside under such a name and holds nothing (a link, a pipe) goes too.
void removeIfAbandoned(const QString& name) {
  const QByteArray file = path(name);
  struct stat entry {};
  if (::lstat(file.constData(), &entry) != 0 || S_ISDIR(entry.st_mode)) return;
  if (!S_ISREG(entry.st_mode)) {
    ::unlink(file.constData());
    return;
  }
  const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  const auto closing = qScopeGuard([fd] { ::close(fd); });
  struct stat held {}, named {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && std::time(nullptr) - held.st_mtime >= kLockDelaySeconds &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::stat(file.constData(), &named) == 0 && named.st_dev == held.st_dev &&
      named.st_ino == held.st_ino)
    removeFile(name);
}

// A lock is tried again every few milliseconds: a copy that makes changes one after the
// other lets it go between them only for a moment.
constexpr qint64 kLockSliceMs = 1;

LockWaitHook& lockWaitHook() {
  static LockWaitHook hook;
  return hook;
}
bool inLockWait = false;

// The status of the open file (`name`: "") or of the entry `name`, asked of the file system
// itself: a FUSE view or a network client otherwise answers from what it fetched a moment
// ago, an older size of a file another computer changed.
bool freshStatus(int fd, const char* name, struct statx& out) {
  const int flags = AT_STATX_FORCE_SYNC | AT_SYMLINK_NOFOLLOW | (*name ? 0 : AT_EMPTY_PATH);
  return ::statx(fd, name, flags, STATX_BASIC_STATS, &out) == 0;
}

long long nanoseconds(const struct statx_timestamp& t) { return t.tv_sec * 1000000000LL + t.tv_nsec; }

// Reads up to `size` bytes at `at` of the open file: how many, or -1.
ssize_t readAt(int fd, char* into, size_t size, std::size_t at) {
  ssize_t n = -1;
  while ((n = ::pread(fd, into, size, static_cast<off_t>(at))) < 0 && errno == EINTR) {
  }
  return n;
}

// Tells whether the name still leads to the open file.
bool stillNamed(int fd, const QByteArray& name) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// The n-th name of what is set aside from `name`: "<name>.riparazione", then
// "<name>.riparazione2"...
QByteArray asideName(const QByteArray& name, int n) {
  return name + ".riparazione" + (n > 1 ? QByteArray::number(n) : QByteArray());
}

// The name a link or a pipe set aside from `name` takes: the first of those names that is
// free or holds nothing (a link, a pipe, an empty folder, which goes), so that a loop that
// keeps setting such things aside leaves one.
QByteArray emptyAsideName(const QByteArray& name) {
  for (int n = 1;; ++n) {
    const QByteArray aside = asideName(name, n);
    struct stat found {};
    if (::lstat(aside.constData(), &found) != 0) return aside;
    if (S_ISDIR(found.st_mode) ? ::rmdir(aside.constData()) == 0 : !S_ISREG(found.st_mode)) return aside;
  }
}

// Sets the folder `name` aside onto the first of those names that is free or holds nothing
// (an empty folder, a link, a pipe): always onto a folder, made for it where there is none,
// which a regular file cannot take, so a lock file another copy has just made at `name`
// stays where it is.
void setFolderAside(const QByteArray& name) {
  for (int n = 1; n <= 100; ++n) {
    const QByteArray aside = asideName(name, n);
    struct stat found {};
    const bool there = ::lstat(aside.constData(), &found) == 0;
    // A file set aside before holds something; a link or a pipe goes.
    if (there && S_ISREG(found.st_mode)) continue;
    if (there && !S_ISDIR(found.st_mode) && ::unlink(aside.constData()) != 0) continue;
    const bool made = !there || !S_ISDIR(found.st_mode);
    if (made && ::mkdir(aside.constData(), 0700) != 0) return;
    if (::rename(name.constData(), aside.constData()) == 0) return;
    const int error = errno;
    if (made) ::rmdir(aside.constData());
    // A folder set aside before that holds something: the next name.
    if (error != ENOTEMPTY && error != EEXIST) return;
  }
}

// Tells whether the open file is this user's own with a single name: a regular file with
// one link.
bool ownFile(int fd) {
  struct stat held {};
  return ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_nlink == 1 && held.st_uid == ::geteuid();
}

// Puts a regular file at `name` in place of what is there and is not one (`found`), which
// is kept under the name of what is set aside from it. Two processes may do it at once, and
// neither moves a regular file (a lock file another holds) away for good: a folder is moved
// onto an empty folder, which a file cannot take; anything else is swapped in one step with
// a new file held locked, and swapped back when what came out is a regular file after all.
void replaceOddEntry(const QByteArray& name, const struct stat& found) {
  if (S_ISDIR(found.st_mode)) return setFolderAside(name);
  const QByteArray made = temporaryName(name);
  const int fd = ::open(made.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const auto closing = qScopeGuard([fd] { ::close(fd); });
  ::flock(fd, LOCK_EX | LOCK_NB);
  struct stat out {};
  if (::renameat2(AT_FDCWD, made.constData(), AT_FDCWD, name.constData(), RENAME_EXCHANGE) != 0) {
    ::unlink(made.constData());
    // Where the file system cannot swap two names (FUSE), what is there is moved aside by
    // its name, and back when it is a regular file after all (one another copy just made,
    // whose change then finds its lock file gone before its first rename).
    const QByteArray aside = emptyAsideName(name);
    if (::rename(name.constData(), aside.constData()) == 0 && ::lstat(aside.constData(), &out) == 0 &&
        S_ISREG(out.st_mode))
      ::rename(aside.constData(), name.constData());
    return;
  }
  if (::lstat(made.constData(), &out) == 0 && S_ISREG(out.st_mode)) {
    ::renameat2(AT_FDCWD, made.constData(), AT_FDCWD, name.constData(), RENAME_EXCHANGE);
    ::unlink(made.constData());
  } else {
    ::rename(made.constData(), emptyAsideName(name).constData());
  }
}

// Puts a lock file of this user's own in place of `name`, one it cannot write or that is
// not its own: the new file's descriptor, locked, or -1 where the folder cannot be written.
// Whoever held the old file finds that the name no longer leads to it.
int ownLockFile(const QByteArray& name) {
  const QByteArray made = temporaryName(name);
  const int fd = ::open(made.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::rename(made.constData(), name.constData()) == 0) return fd;
  ::unlink(made.constData());
  ::close(fd);
  return -1;
}

// Opens the lock file `name` for a lock in `mode` (see SystemLock): a descriptor, or -1
// with errno set. A file that cannot be opened for writing is opened for reading
// (`readOnly`); one this user cannot open at all is replaced by a file of its own for an
// exclusive lock.
int openLockFile(const QByteArray& name, SystemLock::Mode mode, bool existing, bool& readOnly) {
  readOnly = false;
  int error = EEXIST;
  for (int tries = 0; tries < 3; ++tries) {
    struct stat found {};
    if (::lstat(name.constData(), &found) == 0 && !S_ISREG(found.st_mode)) {
      error = S_ISDIR(found.st_mode) ? EISDIR : S_ISLNK(found.st_mode) ? ELOOP : ENXIO;
      if (existing) break;
      replaceOddEntry(name, found);
      continue;
    }
    // Never through a link, never waiting on a pipe.
    int fd = ::open(name.constData(), O_RDWR | (existing ? 0 : O_CREAT) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      error = errno;
      fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      readOnly = fd >= 0;
      if (fd < 0 && errno == ENOENT) errno = error;
      if (fd < 0 && mode == SystemLock::Exclusive && !existing && (errno == EACCES || errno == EPERM)) {
        const int own = ownLockFile(name);
        if (own >= 0) return own;
        errno = error;
      }
    }
    if (fd < 0) {
      // Something else took the name meanwhile: looked at again.
      if (errno == ELOOP || errno == EISDIR || errno == ENXIO) continue;
      return -1;
    }
    if (::fstat(fd, &found) == 0 && S_ISREG(found.st_mode)) return fd;
    ::close(fd);
  }
  errno = error;
  return -1;
}

}  // namespace

QString fileErrorCause(int error) {
  switch (error) {
    case ENOSPC: return "disco pieno";
    case EDQUOT: return "spazio disponibile esaurito";
    case EACCES:
    case EPERM: return "accesso negato";
    case EROFS: return "disco in sola lettura";
    case ENOENT: return "file non trovato";
    case EISDIR: return "è una cartella";
    case EIO: return "errore del disco";
    case EBUSY:
    case ETXTBSY: return "file in uso";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case ENAMETOOLONG: return "nome troppo lungo";
    case ENOTDIR: return "al posto di una cartella c'è un file";
    case ENOTEMPTY: return "è una cartella che non è vuota";
    case EEXIST: return "esiste già";
    case ELOOP: return "è un collegamento";
    case EFBIG: return "file troppo grande";
    case ENXIO:
    case ENODEV: return "non è un file";
    case ENOLCK: return "il disco non permette di bloccare i file";
    case EOPNOTSUPP:
    case EINVAL: return "operazione non permessa dal disco";
    case ETIMEDOUT:
    case EHOSTDOWN:
    case ENOTCONN: return "il disco di rete non risponde";
    default: return QString("errore del sistema, codice %1").arg(error);
  }
}

void setWriteFault(WriteFault fault) { writeFault() = std::move(fault); }

QString filesFolder() {
  QDir dir(QDir::currentPath());
  if (!dir.exists("files") && !dir.mkdir("files"))
    throw FileError("Errore: impossibile creare la cartella \"files\".");
  return dir.absoluteFilePath("files");
}

bool fileExists(const QString& name) {
  struct stat info {};
  return ::stat(path(name).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool entryExists(const QString& name) {
  struct stat info {};
  return ::lstat(path(name).constData(), &info) == 0;
}

FileIdentity fileIdentity(const QString& name) {
  struct statx info {};
  if (::statx(AT_FDCWD, path(name).constData(), AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &info) != 0) return {};
  return {(static_cast<unsigned long long>(info.stx_dev_major) << 32) | info.stx_dev_minor, info.stx_ino,
          static_cast<long long>(info.stx_size), nanoseconds(info.stx_mtime)};
}

long long changedAt(const QString& name) {
  struct statx info {};
  return freshStatus(AT_FDCWD, path(name).constData(), info) ? nanoseconds(info.stx_ctime) : 0;
}

std::optional<std::string> otherOwner(const QString& name) {
  struct stat info {};
  if (::lstat(path(name).constData(), &info) != 0 || info.st_uid == ::geteuid()) return std::nullopt;
  struct passwd entry {}, *found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(info.st_uid, &entry, buffer, sizeof buffer, &found) == 0 && found) return std::string(found->pw_name);
  return "n° " + std::to_string(info.st_uid);
}

qint64 fileSize(const QString& name) {
  QFileInfo info(name);
  if (!info.isFile()) fileFailure("leggere", name, ENOENT);
  return info.size();
}

std::string readFile(const QString& name, qint64 limit) {
  // Not blocking: a pipe of that name is refused below instead of waiting for a writer.
  const int fd = ::open(path(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fileFailure("aprire", name, errno);
  const auto closing = qScopeGuard([fd] { ::close(fd); });
  struct statx info {};
  if (!freshStatus(fd, "", info)) fileFailure("leggere", name, errno);
  if (!S_ISREG(info.stx_mode)) fileFailure("leggere", name, S_ISDIR(info.stx_mode) ? EISDIR : ENXIO);
  const auto length = static_cast<qint64>(info.stx_size);
  const auto refuse = [&](qint64 size) { throw FileError(oversizeRefusal(name.toStdString(), size, limit)); };
  if (length > limit) refuse(length);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(length));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      fileFailure("leggere", name, errno);
    }
    bytes.append(buffer, static_cast<size_t>(n));
    // A file that grows while it is read is refused as soon as it passes the limit.
    if (static_cast<qint64>(bytes.size()) > limit) refuse(std::max<qint64>(length, bytes.size()));
  }
  return bytes;
}

std::optional<std::string> readFileIfExists(const QString& name, qint64 limit) {
  return fileExists(name) ? std::optional(readFile(name, limit)) : std::nullopt;
}

FileWriter::FileWriter(const QString& name) : name_(name) {
  if (const int error = injected(WriteStep::Create, name_)) fail(error);
  struct stat existing {};
  const bool exists = ::stat(path(name_).constData(), &existing) == 0;
  // A file the user made read-only stays unchanged, as it would when opened for writing.
  if (exists && ::access(path(name_).constData(), W_OK) != 0) fail(errno);
  // The new file is made only where no file is: a name that is taken is left alone and
  // another one drawn.
  for (int tries = 1; fd_ < 0; ++tries) {
    const QByteArray candidate = temporaryName(path(name_));
    fd_ = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) temporary_ = candidate;
    else if (errno != EEXIST || tries == 100) fail(errno);
  }
  // Where the file system keeps no locks this fails, and so does the remover's lock, which
  // then leaves the file alone.
  ::flock(fd_, LOCK_EX | LOCK_NB);
  if (exists) ::fchmod(fd_, existing.st_mode & 07777);
}

FileWriter::~FileWriter() {
  if (!committed_) discard();
}

void FileWriter::append(std::string_view bytes) {
  if (const int error = injected(WriteStep::Write, name_)) fail(error);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void FileWriter::commit() {
  // Everything must be on the disk before the new file takes the old one's place.
  if (const int error = injected(WriteStep::Flush, name_)) fail(error);
  if (const int error = syncDescriptor(fd_)) fail(error);
  if (const int error = injected(WriteStep::Rename, name_)) fail(error);
  if (::rename(temporary_.constData(), path(name_).constData()) != 0) fail(errno);
  committed_ = true;
  // The lock is let go only now, so the new file is never without it under its own name.
  ::close(std::exchange(fd_, -1));
}

void FileWriter::discard() {
  // Removed while still locked, so no remover can take it for abandoned before.
  if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void FileWriter::fail(int error) {
  discard();
  fileFailure("scrivere", name_, error);
}

void writeFileAtomically(const QString& name, const std::string& bytes) {
  FileWriter file(name);
  file.append(bytes);
  file.commit();
}

void removeFile(const QString& name) {
  if (const int error = injected(WriteStep::Remove, name)) fileFailure("eliminare", name, error);
  if (::unlink(path(name).constData()) != 0 && errno != ENOENT) fileFailure("eliminare", name, errno);
}

void makeFolder(const QString& name) {
  if (const int error = injected(WriteStep::Create, name)) fileFailure("creare", name, error);
  if (::mkdir(path(name).constData(), 0700) != 0) fileFailure("creare", name, errno);
}

void removeFolder(const QString& name) {
  if (const int error = injected(WriteStep::Remove, name)) fileFailure("eliminare", name, error);
  if (::rmdir(path(name).constData()) != 0 && errno != ENOENT) fileFailure("eliminare", name, errno);
}

NewFiles::~NewFiles() { close(); }

void NewFiles::close() {
  for (const auto& file : files_) ::close(file.second);
  files_.clear();
}

void NewFiles::write(const QString& name, std::string_view bytes) {
  if (const int error = injected(WriteStep::Create, name)) fileFailure("scrivere", name, error);
  const int fd = ::open(path(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) fileFailure("scrivere", name, errno);
  files_.emplace_back(name, fd);
  ::flock(fd, LOCK_EX | LOCK_NB);
  int error = injected(WriteStep::Write, name);
  while (!error && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (error) fileFailure("scrivere", name, error);
  // Its way to the disk starts now, while the next file is written.
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void NewFiles::flush() {
  for (const auto& [name, fd] : files_) {
    int error = injected(WriteStep::Flush, name);
    if (!error) error = syncDescriptor(fd);
    if (error) fileFailure("scrivere", name, error);
  }
}

void syncFolder(const QString& folder) {
  if (const int error = injected(WriteStep::Flush, folder)) fileFailure("scrivere", folder, error);
  const int fd = ::open(path(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fileFailure("scrivere", folder, errno);
  const int error = syncDescriptor(fd);
  ::close(fd);
  if (error) fileFailure("scrivere", folder, error);
}

void renameFile(const QString& from, const QString& to) {
  if (const int error = injected(WriteStep::Rename, to)) fileFailure("scrivere", to, error);
  if (::rename(path(from).constData(), path(to).constData()) != 0) fileFailure("scrivere", to, errno);
}

SystemLock::SystemLock(const QString& name, Mode mode, int wait, bool existing) : name_(path(name)) {
  const QByteArray& file = name_;
  const int operation = (mode == Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  const QDeadlineTimer deadline(wait);
  Waiting pauses;
  bool readOnly = false;
  for (;;) {
    if (fd_ < 0 && (fd_ = openLockFile(file, mode, existing, readOnly)) < 0) {
      error_ = errno;
      // A view of a shared folder can still show for a moment a file removed there, which
      // cannot be opened nor made again until it shows the name free.
      if (error_ == ENOENT && !existing && !deadline.hasExpired()) {
        pauses.pause(std::min<qint64>(kLockSliceMs, deadline.remainingTime()));
        continue;
      }
      unopened_ = true;
      return;
    }
    error_ = injected(WriteStep::Lock, name);
    if (!error_ && ::flock(fd_, operation) != 0) error_ = errno;
    if (error_ == EINTR) continue;
    // Locked, but the name leads to another file by now (set aside and made again): the
    // lock is of the file the name leads to.
    if (!error_ && !qv::stillNamed(fd_, file)) {
      ::close(std::exchange(fd_, -1));
      error_ = EWOULDBLOCK;
      if (!deadline.hasExpired()) continue;
    }
    // A lock file this user cannot write or that is not its own, held now (or where the file
    // system locks no file opened for reading only), gives way to one of its own, which a
    // change can write; where the folder cannot be written the lock stays on it.
    if ((!error_ || error_ == EBADF) && (readOnly || !ownFile(fd_)) && mode == Exclusive && !existing) {
      if (const int own = ownLockFile(file); own >= 0) {
        ::close(std::exchange(fd_, own));
        error_ = 0;
        readOnly = false;
      }
    }
    if (error_ != EWOULDBLOCK || deadline.hasExpired()) break;
    pauses.pause(std::min<qint64>(kLockSliceMs, deadline.remainingTime()));
  }
  // A writer keeps out a shared lock too; readers only keep out an exclusive one.
  if (busy() && fd_ >= 0 && mode == Exclusive && ::flock(fd_, LOCK_SH | LOCK_NB) == 0) {
    othersReading_ = true;
    ::flock(fd_, LOCK_UN);
  }
  if (error_ && fd_ >= 0) ::close(std::exchange(fd_, -1));
}

SystemLock::~SystemLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor lets the lock go
}

bool SystemLock::busy() const { return error_ == EWOULDBLOCK; }

bool SystemLock::stillNamed() const {
  if (fd_ < 0 || !qv::stillNamed(fd_, name_)) return false;
  if (token_.isEmpty()) return true;
  const int fd = ::open(name_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  QByteArray found(token_.size(), '\0');
  const ssize_t n = readAt(fd, found.data(), static_cast<size_t>(found.size()), tokenAt_);
  ::close(fd);
  return n == found.size() && found == token_;
}

bool SystemLock::sign(std::size_t at) {
  QByteArray token = temporaryName("");
  if (!writeHeld(token.toStdString(), at)) return false;
  token_ = std::move(token);
  tokenAt_ = at;
  return true;
}

std::string SystemLock::readHeld(std::size_t size) const {
  std::string bytes(size, '\0');
  struct statx info {};
  const ssize_t n = fd_ >= 0 && freshStatus(fd_, "", info) ? readAt(fd_, bytes.data(), size, 0) : -1;
  bytes.resize(static_cast<size_t>(std::max<ssize_t>(n, 0)));
  return bytes;
}

bool SystemLock::writeHeld(std::string_view bytes, std::size_t at) const {
  if (fd_ < 0 || !ownFile(fd_)) return false;
  ssize_t n = -1;
  while ((n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(at))) < 0 && errno == EINTR) {
  }
  return n == static_cast<ssize_t>(bytes.size());
}

void SystemLock::removeAndLetGo() {
  if (stillNamed()) ::unlink(name_.constData());
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void setLockWaitHook(LockWaitHook hook) { lockWaitHook() = std::move(hook); }

bool waitingForLock() { return inLockWait; }

Waiting::~Waiting() {
  if (!outer_) return;
  inLockWait = false;
  if (lockWaitHook()) lockWaitHook()(false);
}

void Waiting::pause(qint64 milliseconds) {
  if (!paused_) {
    paused_ = true;
    outer_ = !inLockWait;
    inLockWait = true;
  }
  QThread::usleep(static_cast<unsigned long>(std::max<qint64>(milliseconds, 0) * 1000));
  if (outer_ && lockWaitHook()) lockWaitHook()(true);
}

bool onShare(const QString& folder) {
  struct statfs found {};
  if (::statfs(path(folder).constData(), &found) != 0) return true;
  // The file systems of a disk of this computer, or of its memory.
  static constexpr unsigned long kLocal[] = {
      0xEF53,      // ext2, ext3, ext4
      0x9123683E,  // btrfs
      0x58465342,  // xfs
      0x4d44,      // FAT
      0x2011BAB0,  // exFAT
      0x5346544e,  // NTFS
      0x01021994,  // tmpfs
      0x858458f6,  // ramfs
      0x794c7630,  // overlayfs
      0xF2F52010,  // f2fs
      0x3153464a,  // jfs
      0x52654973,  // reiserfs
      0x2fc12fc1,  // zfs
      0xca451a4e,  // bcachefs
      0x3434,      // nilfs
      0x482b,      // HFS+
      0x4244,      // HFS
      0x15013346,  // UDF
      0x9660,      // ISO 9660
      0x73717368,  // squashfs
      0xE0F5E1E2,  // erofs
      0xf15f,      // ecryptfs
  };
  const auto type = static_cast<unsigned long>(found.f_type);
  return std::find(std::begin(kLocal), std::end(kLocal), type) == std::end(kLocal);
}

bool hiddenByTheShare(const QString& name) {
  const QString file = QFileInfo(name).fileName();
  return file.startsWith(".fuse_hidden") || file.startsWith(".nfs");
}

void removeAbandonedTemporaries(const QString& name) {
  const QFileInfo target(name);
  const QDir folder = target.dir();
  for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    if (isTemporaryOf(entry, target.fileName())) removeIfAbandoned(folder.filePath(entry));
}

}  // namespace qv
