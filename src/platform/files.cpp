#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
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

[[noreturn]] void fileFailure(const QString& what, const QString& name, const QString& reason) {
  throw FileError(QString("Errore: impossibile %1 il file \"%2\" (%3).").arg(what, name, reason).toStdString());
}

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
// long enough ago, no one holds its lock, and the name still leads to it.
void removeIfAbandoned(const QString& name) {
  const QByteArray file = path(name);
  const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  const auto closing = qScopeGuard([fd] { ::close(fd); });
  struct stat held {}, named {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && std::time(nullptr) - held.st_mtime >= kLockDelaySeconds &&
      ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::stat(file.constData(), &named) == 0 && named.st_dev == held.st_dev &&
      named.st_ino == held.st_ino)
    removeFile(name);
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
    default: return QString("errore di sistema n° %1").arg(error);
  }
}

void setWriteFault(WriteFault fault) { writeFault() = std::move(fault); }

QString filesFolder() {
  QDir dir(QDir::currentPath());
  if (!dir.exists("files") && !dir.mkdir("files"))
    throw FileError("Errore: impossibile creare la cartella \"files\".");
  return dir.absoluteFilePath("files");
}

bool fileExists(const QString& name) { return QFileInfo(name).isFile(); }

qint64 fileSize(const QString& name) {
  QFileInfo info(name);
  if (!info.isFile()) fileFailure("leggere", name, fileErrorCause(ENOENT));
  return info.size();
}

std::string readFile(const QString& name) { return readFile(name, std::numeric_limits<qint64>::max()); }

std::string readFile(const QString& name, qint64 limit) {
  const int fd = ::open(path(name).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fileFailure("aprire", name, fileErrorCause(errno));
  const auto closing = qScopeGuard([fd] { ::close(fd); });
  struct stat info {};
  if (::fstat(fd, &info) != 0) fileFailure("leggere", name, fileErrorCause(errno));
  const auto refuse = [&](qint64 size) { throw FileError(oversizeRefusal(name.toStdString(), size, limit)); };
  if (info.st_size > limit) refuse(info.st_size);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      fileFailure("leggere", name, fileErrorCause(errno));
    }
    bytes.append(buffer, static_cast<size_t>(n));
    // A file that grows while it is read is refused as soon as it passes the limit.
    if (static_cast<qint64>(bytes.size()) > limit) refuse(std::max<qint64>(info.st_size, bytes.size()));
  }
  return bytes;
}

std::optional<std::string> readFileIfExists(const QString& name) {
  return fileExists(name) ? std::optional(readFile(name)) : std::nullopt;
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
  if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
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
  fileFailure("scrivere", name_, fileErrorCause(error));
}

void writeFileAtomically(const QString& name, const std::string& bytes) {
  FileWriter file(name);
  file.append(bytes);
  file.commit();
}

void copyFile(const QString& from, const QString& to) { writeFileAtomically(to, readFile(from)); }

void removeFile(const QString& name) {
  if (const int error = injected(WriteStep::Remove, name)) fileFailure("eliminare", name, fileErrorCause(error));
  if (::unlink(path(name).constData()) != 0 && errno != ENOENT) fileFailure("eliminare", name, fileErrorCause(errno));
}

void writeFileUnflushed(const QString& name, std::string_view bytes) {
  if (const int error = injected(WriteStep::Create, name)) fileFailure("scrivere", name, fileErrorCause(error));
  const int fd = ::open(path(name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fileFailure("scrivere", name, fileErrorCause(errno));
  int error = injected(WriteStep::Write, name);
  while (!error && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) bytes.remove_prefix(static_cast<size_t>(n));
  }
  if (::close(fd) != 0 && !error && errno != EINTR) error = errno;
  if (error) fileFailure("scrivere", name, fileErrorCause(error));
}

void flushFileSystem(const QString& folder) {
  const auto fail = [](int error) {
    throw FileError(QString("Errore: impossibile scrivere sul disco (%1).").arg(fileErrorCause(error)).toStdString());
  };
  if (const int error = injected(WriteStep::Flush, folder)) fail(error);
  const int fd = ::open(path(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) fail(errno);
  const int error = ::syncfs(fd) != 0 ? errno : 0;
  ::close(fd);
  if (error) fail(error);
}

void renameFile(const QString& from, const QString& to) {
  if (const int error = injected(WriteStep::Rename, to)) fileFailure("scrivere", to, fileErrorCause(error));
  if (::rename(path(from).constData(), path(to).constData()) != 0) fileFailure("scrivere", to, fileErrorCause(errno));
}

void removeAbandonedTemporaries(const QString& name) {
  const QFileInfo target(name);
  const QDir folder = target.dir();
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (isTemporaryOf(entry, target.fileName())) removeIfAbandoned(folder.filePath(entry));
}

}  // namespace qv
