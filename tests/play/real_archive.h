#pragma once
// The real archive of draws for the core tests, read once.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "archive/archive.h"
#include "support/paths.h"

namespace qvtest {

inline const qv::Archive& realArchive() {
  static const qv::Archive archive = [] {
    std::ifstream in(archivioDir() + "/arcena.sl1", std::ios::binary);
    if (!in) throw std::runtime_error("real archive not found in " + archivioDir());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    qv::Archive a;
    a.draws = qv::parseArchiveFile(bytes.str()).draws;
    return a;
  }();
  return archive;
}

}  // namespace qvtest
