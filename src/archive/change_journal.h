#pragma once
// The journal of a change of the archive: the list of files that a change puts in place
// together, written (and flushed to the disk) once every new file is on the disk beside
// the old ones and before the first of them takes its place. A change that a kill or a
// power cut stops is then completed at the next start when its journal is whole, and
// undone when it is not: the folder holds the state before the change or the state
// after it, never a mix.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/stored_files.h"

namespace qv {

// One step of a change, in the order they take effect: a new file takes its place, or a
// file of the folder is set aside under a name of its own (`movedFrom` set). `size` and
// `hash` are of the file the step puts at `name`: the new file, or the file it moves as it
// was when the change began. Of a file it moves the journal records nothing (`recorded`
// false) when the file could not be read or is larger than a change writes, nor did the
// journals of earlier versions.
struct JournalStep {
  std::string name;
  std::optional<std::string> movedFrom;
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool recorded = true;
};

// A whole journal: what the change was, for the user ("l'aggiunta dell'estrazione n° 7385
// del 22/08/2026"; empty when not told), and its steps.
struct Journal {
  std::string what;
  std::vector<JournalStep> steps;
};

// The most a journal and a new file of a change can be: a few lines, and the largest file
// of the archive (the date list and the national file, 1 MB each).
inline constexpr std::uint64_t kMaxJournalBytes = 64 * 1024;
inline constexpr std::uint64_t kMaxNewFileBytes = 1024 * 1024;

// A 64-bit hash of the bytes (FNV-1a): what tells a new file whole from one that is not.
std::uint64_t contentHash(std::string_view bytes);

// The bytes of a file a change moves, as it is before the change; nullopt when it is not
// to be read (see JournalStep).
using MovedBytes = std::function<std::optional<std::string>(const std::string& name)>;
// The journal of the change `what` that puts `files` in place, recording the files it
// moves as `moved` gives them.
std::string journalText(const FileWrites& files, std::string_view what = {}, const MovedBytes& moved = {});
// The journal, or nullopt when it is not whole (cut by a kill while it was written, or
// damaged: its last line holds the hash of everything before it) or names a file larger
// than a change writes.
std::optional<Journal> parseJournal(std::string_view text);
// Tells whether `bytes` are the file the step records.
bool holdsFile(const JournalStep& step, std::string_view bytes);

}  // namespace qv
