/*
 * Shows a folder at another path through bindfs and takes the view away again. The constructor
 * creates the view folder, runs bindfs and waits up to 20 seconds; a timeout, crash or nonzero
 * exit puts the reason in why_.
 */
#include "support/shared_view.h"

#include <QDir>
#include <QProcess>

namespace qvtest {

SharedView::SharedView(const QString& folder, const QString& view) : view_(view) {
  QDir().mkpath(view);
  QProcess bindfs;
  bindfs.setProcessChannelMode(QProcess::MergedChannels);
  bindfs.start("bindfs", {"--multithreaded", "--enable-lock-forwarding", folder, view});
  if (!bindfs.waitForFinished(20000) || bindfs.exitStatus() != QProcess::NormalExit || bindfs.exitCode() != 0) {
    why_ = "bindfs could not show the folder through FUSE (" +
           (bindfs.error() == QProcess::FailedToStart ? QString("bindfs is not installed")
                                                      : QString::fromLocal8Bit(bindfs.readAll()).trimmed()) +
           ")";
  }
}

SharedView::~SharedView() {
  if (!why_.isEmpty()) return;
  // Nothing is unmounted when the mount failed; otherwise fusermount3 is tried first and
  // fusermount only when it does not succeed.
  for (const char* unmount : {"fusermount3", "fusermount"})
    if (QProcess::execute(unmount, {"-u", view_}) == 0) return;
}

}  // namespace qvtest
