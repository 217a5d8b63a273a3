#pragma once
// The draws file and the date list agree when every draw has its date: the draws up
// to 6731 from the built-in calendar, the later ones from the list's line of the same
// number. A change cut short between writing the two files (a crash that kept the
// new draws file but not the new date list, or files left so by an older version)
// leaves the draws it was adding without their dates, and no draw can be added. At
// start such draws are taken out again; anything else that leaves draws without a
// date is damage that the program cannot undo, and it is only reported.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The most draws one change can leave without their dates. An add appends one draw;
// an update appends the draws published since the previous update. The Lotto draws at
// most five times a week, so this covers an update made within five weeks of the last
// one. A date list that lacks more lines than this was not left by one change cut
// short but emptied, cut or replaced: nothing is taken out for it.
inline constexpr int kMostDrawsOfOneChange = 25;

// The files as found in the program folder; nullopt for a file that is missing or
// cannot be read.
struct StoredPair {
  std::optional<std::string> archive, dateList;  // arcena.sl1, datelista.txt
  std::optional<std::string> backupArchive;      // arcena2.sl1, the draws file before the last change
};

struct PairRepair {
  std::optional<std::string> archive;  // the draws file to put in place; nullopt: nothing changes
  std::string message;                 // for the user; empty when there is nothing to say
};

// Nothing is done when every draw has its date, and when the draws file or the date
// list is missing or does not read (the load reports that). Draws without a date are
// taken out only when the list lacks at most kMostDrawsOfOneChange lines: the kept
// generation arcena2.sl1 is put back when it holds exactly the draws that have a
// date, else the draws without one are cut off. The draws file found is then to be
// kept whole as `keptAs`, which the message names. A list that lacks more lines is
// reported and nothing changes.
PairRepair planPairRepair(const StoredPair& files, std::string_view keptAs);

// The file that keeps what a repair takes out: "arcena.riparazione", or when that is
// `taken` (an earlier repair's) "arcena.riparazione2", "arcena.riparazione3", ...: the
// first free name, so that no repair overwrites another's file.
std::string repairFileName(const std::function<bool(const std::string&)>& taken);

}  // namespace qv
