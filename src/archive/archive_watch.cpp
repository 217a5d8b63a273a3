#include "archive/archive_watch.h"

#include <sys/stat.h>

#include <QDir>

#include "archive/file_set.h"
#include "archive/national.h"

namespace qv {

ArchiveWatch::ArchiveWatch(std::function<void()> changed) : changed_(std::move(changed)) {
  watcher_.addPath(QDir::currentPath());
  // A change renames a few files one after the other: it is looked at once it is over.
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  connect(&settle_, &QTimer::timeout, this, &ArchiveWatch::check);
  remember();
}

void ArchiveWatch::remember() { read_ = current(); }

ArchiveWatch::Identities ArchiveWatch::current() {
  Identities found{};
  const QString names[] = {kArchiveFile, kDateListFile, kNationalFileName};
  for (size_t i = 0; i < found.size(); ++i) {
    struct stat info {};
    if (::stat(QFile::encodeName(names[i]).constData(), &info) != 0) continue;
    found[i] = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
                static_cast<unsigned long long>(info.st_size),
                static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
  }
  return found;
}

void ArchiveWatch::check() {
  if (current() == read_) return;
  remember();
  changed_();
}

}  // namespace qv
