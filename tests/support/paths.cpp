/*
 * Answers the folders the tests read: the archive from QV_ARCHIVIO when it is set and not empty,
 * otherwise the locations fixed at build time.
 */
#include "support/paths.h"

#include <cstdlib>

namespace qvtest {

std::string archivioDir() {
  const char* env = std::getenv("QV_ARCHIVIO");
  return env && *env ? env : QV_ARCHIVIO_DIR;
}

std::string dataDir() { return QV_SOURCE_DIR "/data"; }

std::string sourceDir() { return QV_SOURCE_DIR; }

}  // namespace qvtest
