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

namespace qv {

// The subfolder "files" of the program folder, created when missing.
QString filesFolder();

bool fileExists(const QString& name);
qint64 fileSize(const QString& name);  // throws when the file cannot be read
std::string readFile(const QString& name);
// The file's bytes when it is at most `limit` bytes long. A larger file is refused
// (FileError naming its size and the limit) from its size alone, before any of it is read.
std::string readFile(const QString& name, qint64 limit);
// The file's bytes, or nullopt when there is no such file; a file that is there but
// cannot be read throws.
std::optional<std::string> readFileIfExists(const QString& name);
// Writes the bytes to a new file beside `name`, then puts it in place of `name`.
void writeFileAtomically(const QString& name, const std::string& bytes);
// Copies `from` to `to`, replacing `to` only once the copy is complete.
void copyFile(const QString& from, const QString& to);
// Removes the file; a file that is not there is not an error.
void removeFile(const QString& name);
// Gives the file `from` the name `to`, in place of a file of that name, in one step.
void renameFile(const QString& from, const QString& to);
// Writes the bytes to the file `name`, created or emptied, without waiting for the disk:
// a caller that relies on them being there flushes the file system (flushFileSystem).
void writeFileUnflushed(const QString& name, std::string_view bytes);
// Waits until everything written to the file system that holds `folder` is on the disk.
void flushFileSystem(const QString& folder);
// Removes the new files that writers of `name` left behind when they ended before their
// commit (a kill, a power cut): the files named as a FileWriter names them that no
// living writer holds locked and that were last written long enough ago for a writer to
// have locked them. Any other file stays as it is.
void removeAbandonedTemporaries(const QString& name);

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

// The steps of a write at which the disk can fail.
enum class WriteStep { Create, Write, Flush, Rename, Remove };
// Fault seam of the file layer, for tests: when set, it is asked before each step of
// every write with the name of the file being written (its final name) and answers
// 0, or the system error code (ENOSPC for a full disk, EIO, EACCES...) that the step
// then fails with, as the disk would.
using WriteFault = std::function<int(WriteStep step, const QString& name)>;
void setWriteFault(WriteFault fault);

// The cause of a system error code as the user reads it ("disco pieno").
QString fileErrorCause(int error);

}  // namespace qv
