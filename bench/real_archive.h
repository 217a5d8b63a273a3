#pragma once
// The real archive for the benchmarks: read once from QV_ARCHIVIO (or the folder
// configured at build time).
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "archive/archive.h"
#include "archive/national.h"
#include "support/paths.h"

namespace qvbench {

inline std::string readArchiveFile(const std::string& name) {
  const std::string dir = qvtest::archivioDir();
  std::ifstream in(dir + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("real archive not found in " + dir);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline const qv::Archive& realArchive() {
  static const qv::Archive archive = [] {
    qv::Archive a;
    a.draws = qv::parseArchiveFile(readArchiveFile("arcena.sl1")).draws;
    return a;
  }();
  return archive;
}

// The same with the national wheel of "ruotanazionale.dat".
inline const qv::Archive& realArchiveWithNational() {
  static const qv::Archive archive = [] {
    qv::Archive a = realArchive();
    a.national = qv::parseNationalFile(readArchiveFile("ruotanazionale.dat")).draws;
    a.nationalLoaded = true;
    return a;
  }();
  return archive;
}

}  // namespace qvbench
