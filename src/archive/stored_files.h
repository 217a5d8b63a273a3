#pragma once
// The archive's files as a change finds them in the program folder, and the files a
// change puts in their place. The plans of the start-up repair, the add, the edits and
// the update are functions from the one to the other; the windows only read the
// files, call them and write what they return.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* kArchiveName = "arcena.sl1";
inline constexpr const char* kArchiveBackupName = "arcena2.sl1";  // the draws file before the last change
inline constexpr const char* kDateListName = "datelista.txt";
inline constexpr const char* kDateListBackupName = "datelista.bak";  // the date list before the last change of it

// The files as found; nullopt for a file that is missing. A file that is there but
// cannot be read (too large, no permission) is nullopt too, and `unreadable` tells why.
struct StoredPair {
  std::optional<std::string> archive = std::nullopt, dateList = std::nullopt;  // arcena.sl1, datelista.txt
  std::optional<std::string> backupArchive = std::nullopt;   // arcena2.sl1, the draws file before the last change
  std::optional<std::string> backupDateList = std::nullopt;  // datelista.bak, the date list before the last change of it
  std::map<std::string, std::string> unreadable = {};        // name -> the reader's message
};

// The national file and its generation as found, as the draws' pair.
struct StoredNational {
  std::optional<std::string> file, generation;  // ruotanazionale.dat, ruotanazionale2.dat
  std::map<std::string, std::string> unreadable;
};

// A file of the program folder and what it is to hold: `bytes`, or, when `movedFrom`
// names another file of the folder, that file as it is, which is then no longer there
// under its old name (a file set aside is kept whole without being read).
struct FileWrite {
  std::string name;
  std::string bytes;
  std::optional<std::string> movedFrom = std::nullopt;
};
// Files to put in place together, in this order: a change takes effect whole or not at all.
using FileWrites = std::vector<FileWrite>;

// The live file `name` kept as its generation `generation` (the file before the last
// change), in place of the one there: moved, as it is, before its new file takes its name.
inline FileWrite keptAsGeneration(const char* name, const char* generation) { return {generation, {}, name}; }

}  // namespace qv
