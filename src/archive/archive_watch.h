#pragma once
// Another copy of the program on the same folder changes the archive's files: this tells
// when, so that a copy shows the archive as it is and never edits what it no longer
// holds. It watches the program folder and compares the files' identities (the file, its
// size and its time) with those of the last reading.
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

namespace qv {

class ArchiveWatch : public QObject {
  Q_OBJECT
 public:
  // `changed` runs, a moment after the folder changes, when a file of the archive is no
  // longer the one last read.
  explicit ArchiveWatch(std::function<void()> changed);
  // The archive's files as they are now are the ones the program has read.
  void remember();

 private:
  struct Identity {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0;  // nanoseconds
    bool operator==(const Identity&) const = default;
  };
  using Identities = std::array<Identity, 3>;  // the draws file, the date list, the national file
  static Identities current();
  void check();

  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
  QTimer settle_;
  Identities read_{};
};

}  // namespace qv
