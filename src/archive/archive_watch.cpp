#include "archive/archive_watch.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QWidget>
#include <map>

#include "archive/file_set.h"
#include "platform/files.h"

namespace qv {
namespace {

// The archive's files as last read to be shown, by name.
std::map<QString, FileIdentity>& shown() {
  static std::map<QString, FileIdentity> files;
  return files;
}

ArchiveWatch* current = nullptr;

}  // namespace

ShownFiles::ShownFiles(const std::vector<std::pair<QString, std::size_t>>& files, bool wait) {
  const ArchiveReadLock reading(wait);
  for (const auto& [name, limit] : files) {
    auto& [bytes, error] = files_[name];
    shown()[name] = fileIdentity(name);
    try {
      bytes = readFile(name, static_cast<qint64>(limit));
    } catch (const Error&) {
      error = std::current_exception();
    }
  }
}

const std::string& ShownFiles::operator[](const QString& name) const {
  const auto& [bytes, error] = files_.at(name);
  if (error) std::rethrow_exception(error);
  return bytes;
}

ArchiveWatch::ArchiveWatch(std::function<void()> changed, QWidget* window)
    : QObject(window), window_(window), changed_(std::move(changed)) {
  current = this;
  watcher_.addPath(QDir::currentPath());
  // A change renames a few files one after the other: they are looked at once it is over.
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
  connect(&settle_, &QTimer::timeout, this, &ArchiveWatch::check);
  regular_.setInterval(kCheckInterval);
  connect(&regular_, &QTimer::timeout, this, &ArchiveWatch::regularCheck);
  window->installEventFilter(this);
  followWindow();
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) check();
  });
}

ArchiveWatch::~ArchiveWatch() {
  if (current != this) return;
  current = nullptr;
  // What was read belongs to the windows that showed it: windows made again (on another
  // folder) start from their own readings.
  shown().clear();
}

bool ArchiveWatch::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate: check(); break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange: followWindow(); break;
    default: break;
  }
  return false;
}

void ArchiveWatch::followWindow() {
  const bool shown = window_->isVisible() && !window_->isMinimized();
  if (shown == regular_.isActive()) return;
  if (!shown) return regular_.stop();
  regular_.start();
  check();  // shown again: what changed meanwhile shows at once
}

void ArchiveWatch::regularCheck() {
  if (running_ || waitingForLock()) return;  // the next look comes soon
  std::map<QString, FileIdentity> now;
  for (const auto& [name, read] : shown()) now[name] = fileIdentity(name);
  if (now == told_) return;
  told_ = std::move(now);
  check();
}

void ArchiveWatch::check() {
  if (running_ || waitingForLock()) return settle_.start();
  for (const auto& [name, read] : shown()) {
    if (fileIdentity(name) != read) {
      const QScopedValueRollback running(running_, true);
      changed_();
      return;
    }
  }
}

void checkShownFiles() {
  if (current) current->check();
}

}  // namespace qv
