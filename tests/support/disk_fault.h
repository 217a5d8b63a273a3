#pragma once
// Test support: a disk that fails one step of the writes of one file (or of every
// file), through the file layer's fault seam, for as long as it lives.
#include <QString>

#include "platform/files.h"

namespace qvtest {

class DiskFault {
 public:
  // `error` is the system's code for the failure (ENOSPC: the disk is full); an empty
  // `name` fails the step for every file.
  DiskFault(qv::WriteStep step, int error, const QString& name = {}) {
    qv::setWriteFault([step, error, name](qv::WriteStep at, const QString& file) {
      return at == step && (name.isEmpty() || file == name) ? error : 0;
    });
  }
  ~DiskFault() { qv::setWriteFault({}); }
  DiskFault(const DiskFault&) = delete;
  DiskFault& operator=(const DiskFault&) = delete;
};

}  // namespace qvtest
