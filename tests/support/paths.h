#pragma once
// The folders the tests and the benchmarks read: the real archive and the program's own
// data files. Only paths.cpp is built with their locations, so that no other source
// depends on where the checkout stands.
#include <string>

namespace qvtest {

// The real archive of draws: the folder named by QV_ARCHIVIO, or the one configured
// at build time.
std::string archivioDir();
// The program's own data files (data/ of the checkout).
std::string dataDir();
// The checkout's top folder.
std::string sourceDir();

}  // namespace qvtest
