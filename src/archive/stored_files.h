#pragma once
// The archive's files as a change finds them in the program folder, and the files a
// change puts in their place. The plans of the start-up repair, the add, the edits and
// the update are functions from the one to the other; the windows only read the
// files, call them and write what they return.
#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* kArchiveName = "arcena.sl1";
inline constexpr const char* kArchiveBackupName = "arcena2.sl1";  // the draws file before the last change
inline constexpr const char* kDateListName = "datelista.txt";
inline constexpr const char* kDateListBackupName = "datelista.bak";  // the date list before the last update

// The files as found; nullopt for a file that is missing (or, at start, cannot be read).
struct StoredPair {
  std::optional<std::string> archive, dateList;  // arcena.sl1, datelista.txt
  std::optional<std::string> backupArchive;      // arcena2.sl1, the draws file before the last change
};

// A file of the program folder and what it is to hold.
struct FileWrite {
  std::string name;
  std::string bytes;
};
// Files to put in place together, in this order.
using FileWrites = std::vector<FileWrite>;

}  // namespace qv
