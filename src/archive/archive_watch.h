#pragma once
// Another copy of the program on the same folder, on this computer or another, changes the
// archive's files: this tells when, so that a copy shows the archive as it is and never
// edits what it no longer holds. The files a copy shows are read through ShownFiles, which
// remembers each file as read (its identity: the file, its size and its time); the watch
// tells when a file of the archive is no longer the one last read.
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

class QWidget;

namespace qv {

// Files of the archive read to be shown: all under one shared lock of the archive (never
// half of another copy's change), each at most its limit, and remembered as read. A file
// that could not be read keeps the error, which asking for it throws.
class ShownFiles {
 public:
  // Reads the files (name and limit). Throws ArchiveBusy, nothing read, while another copy
  // is changing the archive after the wait (no wait unless `wait`).
  explicit ShownFiles(const std::vector<std::pair<QString, std::size_t>>& files, bool wait = true);
  const std::string& operator[](const QString& name) const;

 private:
  std::map<QString, std::pair<std::string, std::exception_ptr>> files_;
};

class ArchiveWatch : public QObject {
  Q_OBJECT
 public:
  // `changed` runs when a file of the archive is no longer the one last read. The files are
  // looked at a moment after the program folder changes, when `window` is activated again
  // or the program comes back to the front, before each change (checkShownFiles), and,
  // since a shared folder may send no notice of another computer's changes, every
  // kCheckInterval ms while `window` is shown and not minimised; never within a wait for a
  // lock or while `changed` runs: then once that is over. A look costs one stat of each
  // file shown; nothing is read unless one of them changed.
  ArchiveWatch(std::function<void()> changed, QWidget* window);
  ~ArchiveWatch() override;
  void check();
  static constexpr int kCheckInterval = 3000;
  // The interval of the regular look (tests make it shorter).
  void setCheckInterval(int milliseconds) { regular_.setInterval(milliseconds); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The regular look runs while the window is shown and not minimised.
  void followWindow();
  void regularCheck();
  QWidget* window_;
  std::function<void()> changed_;
  QFileSystemWatcher watcher_{this};
  QTimer settle_, regular_;
  // The files as the regular look last found them changed: when another copy keeps their
  // reading out, the window reads them again on its own; the next looks tell only a
  // further change.
  std::map<QString, FileIdentity> told_;
  bool running_ = false;
};

// Looks now whether the files shown are still those last read (the watch's check).
void checkShownFiles();

}  // namespace qv
