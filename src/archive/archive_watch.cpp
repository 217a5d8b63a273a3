#include "archive/archive_watch.h"

#include <QDir>
#include <map>

#include "archive/file_set.h"
#include "archive/national.h"
#include "platform/files.h"

namespace qv {
namespace {

// The archive's files as last read to be shown, by name.
std::map<QString, FileIdentity>& shown() {
  static std::map<QString, FileIdentity> files;
  return files;
}

}  // namespace

std::string readShownFile(const QString& name, std::size_t limit) {
  const ArchiveReadLock reading;
  shown()[name] = fileIdentity(name);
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
    if (fileIdentity(name) != read) {
      changed_();
      return;
    }
  }
}

}  // namespace qv
