#pragma once
// Test support: a program folder seen as through a shared folder of a file server.
#include <QString>

namespace qvtest {

// The folder seen through a file system of its own (FUSE, bindfs) that passes every lock on
// to the folder, as a file server does for the computers that use a shared folder, and
// caches names and sizes as a file server's client does; while it lives. Where it cannot
// be made (no FUSE device, no rights, bindfs missing), why.
class SharedView {
 public:
  SharedView(const QString& folder, const QString& view);
  ~SharedView();
  SharedView(const SharedView&) = delete;
  SharedView& operator=(const SharedView&) = delete;
  // Why it could not be made; empty when it was.
  const QString& why() const { return why_; }

 private:
  QString view_, why_;
};

}  // namespace qvtest
