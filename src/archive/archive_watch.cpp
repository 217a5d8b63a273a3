#include "archive/archive_watch.h"

#include <sys/stat.h>

#include <QDir>
#include <map>
#include <tuple>

#include "archive/file_set.h"
#include "archive/national.h"
#include "platform/files.h"

namespace qv {
namespace {

// A file as it is on the disk: which file, how long, when last written (none: no file).
using Identity = std::tuple<unsigned long long, unsigned long long, long long, long long>;

Identity identity(const QString& name) {
  struct stat info {};
  if (::stat(QFile::encodeName(name).constData(), &info) != 0) return {};
  return {info.st_dev, info.st_ino, info.st_size,
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

// The archive's files as last read to be shown, by name.
std::map<QString, Identity>& shown() {
  static std::map<QString, Identity> files;
  return files;
}

}  // namespace

std::string readShownFile(const QString& name, std::size_t limit) {
  const ArchiveReadLock reading;
  shown()[name] = identity(name);
  return readFile(name, static_cast<qint64>(limit));
}

ArchiveWatch::ArchiveWatch(std::function<void()> changed, QObject* parent)
    : QObject(parent), changed_(std::move(changed)) {
  watcher_.addPath(QDir::currentPath());
  // A change renames a few files one after the other: they are looked at once it is over.
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  connect(&settle_, &QTimer::timeout, this, &ArchiveWatch::check);
}

void ArchiveWatch::check() {
  for (const auto& [name, read] : shown()) {
    if (identity(name) != read) {
      changed_();
      return;
    }
  }
}

}  // namespace qv
