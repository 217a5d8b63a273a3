#pragma once
// The changes of the archive as the program makes them, each one transaction under the
// folder's lock from the files read afresh (see file_set.h): a change made by another
// copy of the program in the meantime is never overwritten. The windows check what is
// typed, call these, then show the files again; they throw ArchiveDisagreement while
// the files disagree (offerRepairs then proposes the way forward), ArchiveBusy while
// another copy is changing them, FileError when the disk refuses.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/national.h"
#include "archive/pair_repair.h"
#include "archive/update_check.h"
#include "platform/dialogs.h"

namespace qv {

// Appends a draw and its date; the refusal of the date, or nullopt when added.
std::optional<std::string> addDraw(const DrawRecord& record, const DateRow& date);
// Replaces draw d, which the window showed as `shown`; the refusal, or nullopt when
// replaced. Another copy's change of the draw since it was shown is refused.
std::optional<std::string> editDraw(int d, const DrawRecord& shown, const DrawRecord& record);
// Replaces the date of draw d, which the window showed as `shown` (nullopt: as a line
// that does not read); the refusal, or nullopt when replaced.
std::optional<std::string> editDate(int d, const std::optional<DateRow>& shown, const DateRow& date);
// Puts a downloaded update in place when it is newer and sound; what was found.
DownloadCheck installUpdate(std::string_view archive, std::string_view dateList);
// Throws ArchiveDisagreement, followed by `outcome`, when the files (the national ones
// for `national`) disagree as an update cannot mend: checked before a download.
void checkBeforeUpdate(bool national, std::string_view outcome);
// The national writers; a change with its refusal set changed nothing.
NationalChange addNationalDraw(const NationalDraw& draw);
NationalChange editNationalDraw(int number, const NationalDraw& shown, const NationalDraw& draw);
NationalChange installNationalUpdate(std::string_view download);

// A question of the repair and whether its Yes loses draws or dates (then No is the
// answer to give on Enter); the answer, true for Yes.
using Ask = std::function<bool(const std::string& question, bool loses)>;
// A message of the start or of the repair, with the icon its weight calls for.
using Tell = std::function<void(const std::string& text, BoxIcon icon)>;

// What the start leaves the files with, as the user knows it: nothing amiss, damage told
// (with its way forward, or a repair that failed), or repairs the user declined.
enum class StartLeft { Nothing, DamageTold, RepairDeclined };
// The start: completes or undoes a change a kill left unfinished, removes what writers
// cut short left, makes the repairs the program makes alone and tells each, then
// proposes the others (offerRepairs). Another copy changing the archive meanwhile
// leaves it all to the next start.
StartLeft startArchive(const Ask& ask, const Tell& tell);
// Proposes, one by one, the repairs the files call for that the program makes only
// when the user agrees, for the draws' pair and for the national file; makes the
// first accepted of each, planned again from the files as they are then. Tells whether
// a repair was made.
bool offerRepairs(const Ask& ask, const Tell& tell);

}  // namespace qv
