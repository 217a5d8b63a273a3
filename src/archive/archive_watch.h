#pragma once
// Another copy of the program on the same folder changes the archive's files: this tells
// when, so that a copy shows the archive as it is and never edits what it no longer
// holds. The files a copy shows are read through readShownFile, which remembers each
// file as read (its identity: the file, its size and its time); the watch looks at the
// program folder and tells when a file of the archive is no longer the one last read.
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <string>

namespace qv {

// Reads a file of the archive to show it: whole, under the shared lock (never half of
// another copy's change), at most `limit` bytes, and remembered as read.
std::string readShownFile(const QString& name, std::size_t limit);

class ArchiveWatch : public QObject {
  Q_OBJECT
 public:
  // `changed` runs, a moment after the program folder changes, when a file of the archive
  // is no longer the one last read.
  ArchiveWatch(std::function<void()> changed, QObject* parent);

 private:
  void check();

  std::function<void()> changed_;
  QFileSystemWatcher watcher_;
  QTimer settle_;
};

}  // namespace qv
