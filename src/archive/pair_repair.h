#pragma once
// The draws file and the date list agree when every draw has its date (the draws up
// to 6731 from the built-in calendar, the later ones from the list's line of the same
// number) and the list holds no date of a draw the draws file lacks; and the kept
// generation arcena2.sl1, which every change replaces, holds no more draws than the
// draws file. A change cut short between writing the two files leaves draws without a
// date, or dates waiting for draws; at start the draws or dates of one such change are
// taken out again, or the generation is put back when it holds exactly the dated draws.
// Anything else is damage that the program cannot undo: it is reported, and while it
// lasts no change is made to the archive, so that nothing more of the history is lost.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "archive/stored_files.h"

namespace qv {

// The most draws one change can leave without their dates, or dates without their
// draws. An add appends one draw; an update appends the draws published since the
// previous update. The Lotto draws at most five times a week, so this covers an update
// made within five weeks of the last one. A file that lacks more than this was not left
// by one change cut short but emptied, cut or replaced: nothing is taken out for it.
inline constexpr int kMostDrawsOfOneChange = 25;

// What keeps every writer (the add, the edit of a draw or of a date, the update) from
// changing the archive: more dates than draws, or a generation longer than the draws
// file. The text says what is wrong, which file holds the longer history and what the
// user can do; the writer adds what it did not do. nullopt when the files agree. A
// missing file holds nothing; a date list counts the lines before the first that does
// not read, and one longer than an archive can be is left to the load to report.
std::optional<std::string> pairFault(const StoredPair& files);
// Throws qv::Error with the fault followed by `outcome` ("L'estrazione non è stata
// aggiunta.") when there is one.
void refuseDisagreement(const StoredPair& files, std::string_view outcome);

// Tells whether a file of the program folder exists.
using TakenName = std::function<bool(const std::string&)>;

struct PairRepair {
  FileWrites files;     // to put in place, in order; empty: nothing changes
  std::string message;  // for the user; empty when there is nothing to say
  std::string finding;  // what was found, for the message of a repair that cannot be written
};

// The repair at start. Nothing is done when the files agree, and when the draws file
// or the date list is missing or does not read (the load reports that). Draws without
// a date are taken out only when the list lacks at most kMostDrawsOfOneChange lines:
// the generation is put back when it reads whole, holds exactly the draws that have a
// date and equals the draws file found on every draw they share, else the draws
// without a date are cut off. With more dates than draws the generation is put back on
// the same terms however many draws the found file lacks; when it does not serve,
// dates of at most kMostDrawsOfOneChange draws beyond the last are cut off. The file
// found is kept whole first, under the first free name of `taken`
// ("arcena.riparazione", "datelista.riparazione"), which the message names. Anything
// else is reported and nothing changes.
PairRepair planPairRepair(const StoredPair& files, const TakenName& taken);

// The message of a repair that could not be written: what was found, that a repair was
// needed and why it was not made (`cause`, the file error, which says what was left).
std::string failedRepairMessage(const PairRepair& repair, std::string_view cause);

// The file that keeps what a repair takes out: `base` ("arcena.riparazione"), or when
// that is `taken` (an earlier repair's) base + "2", base + "3", ...: the first free
// name, so that no repair overwrites another's file.
std::string repairFileName(std::string_view base, const TakenName& taken);

}  // namespace qv
