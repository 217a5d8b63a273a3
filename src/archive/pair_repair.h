#pragma once
// The archive's files agree when the draws file and the date list read, each line of the
// list is in the place of its draw (the draws up to 6731 take their dates from the built-in
// calendar, the later ones from the list's line of the same number), the list holds no
// date of a draw the draws file lacks, and the kept generations arcena2.sl1 and
// datelista.bak, which the changes replace, hold no more draws than the draws file and no
// draw or date whole that the live files lack. A draw or a date line that does not read,
// and that no other file holds whole, costs only itself. The national file agrees with its
// generation ruotanazionale2.dat when it reads whole and holds every draw number the
// generation holds.
//
// Every change of the archive is one transaction, so a disagreement is never the
// program's own doing: it is damage from outside (a file cut, emptied, removed, a byte
// changed, an old copy put back). At start the repair mends what the generations can
// mend, filling from arcena2.sl1 and datelista.bak (the files before the last change)
// what the live files lack or cannot read while keeping all they read, writes the lines
// the list lacks (a draw never leaves the archive for want of its date), and takes out the
// dates one change cut short can leave ahead of their draws. What it cannot mend alone it
// reports, with the actions the program can take (each saying what the archive will then
// lack), and while the files disagree no change is made to them. Every file a repair
// replaces or sets aside is kept whole under a name of its own, which no later change
// touches.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/dates.h"
#include "archive/stored_files.h"
#include "platform/errors.h"

namespace qv {

// The most dates one change can leave without their draws: what an update brings when
// made within five weeks of the last one.
inline constexpr int kMostDrawsOfOneChange = 25;

// A change refused because the files disagree: the windows offer the repair.
class ArchiveDisagreement : public Refusal {
 public:
  using Refusal::Refusal;
};

// What keeps the writers (the add, the edit of a draw or of a date, the update) from
// changing the archive, as the user reads it: which file holds the longer history, what
// does not read, or a draw or a date that only a generation holds whole. nullopt when the
// files agree.
std::optional<std::string> pairFault(const StoredPair& files);
// Tells whether the files disagree only as the update can mend: the date list holds
// the dates of draws that the draws file lacks, and both read whole.
bool onlyDatesAhead(const StoredPair& files);
// Throws ArchiveDisagreement with the fault followed by `outcome` ("L'estrazione non è
// stata aggiunta.") while the files disagree, unless `mends` (the files the change would
// leave) agree and the files disagree only in their dates: the change mends a date line
// that does not read or completes the draws of the dates ahead of them.
void refuseDisagreement(const StoredPair& files, std::string_view outcome,
                        const std::function<StoredPair()>& mends = {});

// What keeps the national writers from the national file: a line that does not read, or
// a generation holding more draws. nullopt when the two agree.
std::optional<std::string> nationalFault(const StoredNational& files);
// Throws ArchiveDisagreement with the national fault followed by `outcome`.
void refuseNationalDisagreement(const StoredNational& files, std::string_view outcome);

// Tells whether a file of the program folder exists.
using TakenName = std::function<bool(const std::string&)>;

// The program folder as the repair sees it: its full path, which the messages give as
// the place of the files a repair keeps, and the names it holds.
struct RepairFolder {
  std::string path;
  TakenName taken;
};

// An action the repair can take only when the user agrees to it.
struct RepairOption {
  enum Kind {
    MendDraws,
    TakeCopyDraws,  // the numbers of arcena2.sl1 where the two files differ on a draw that does not read
    PutBackDraws,
    MendDates,
    PutBackDates,
    CutDates,
    DatesFromCopy,  // the dates of datelista.bak that put back the order of the list
    SetAsideGeneration,
    CutBack
  };
  Kind kind;
  std::string question;  // what it does and what the archive will lack, ending "?"
  std::string done;      // what was done, once made
  FileWrites files;      // to put in place
  // The archive's files will no longer hold draws or dates they hold now (kept aside in a
  // file of the repair at most), or a file that cannot be read is set aside: No is the
  // answer on Enter.
  bool loses = false;
};

struct PairRepair {
  FileWrites files;     // made without asking, in order; empty: nothing changes
  std::string message;  // for the user; empty when there is nothing to say
  std::string finding;  // what was found, for the message of a repair that cannot be written
  std::vector<RepairOption> options;  // when the files still disagree: asked in turn
  // The message tells only a last record of the draws file cut short, which the loads leave
  // out without a word at start: what they cannot read is still told.
  bool onlyCutRecord = false;
  // What the start leaves as it is, damage told once a state (a last record cut short,
  // numbers that no file holds that do not read); empty when there is none.
  std::string damageLeft;
};

// The repair of the draws file and the date list at start (see above).
PairRepair planPairRepair(const StoredPair& files, const RepairFolder& folder);
// The repair of the national file: mended from its generation when that agrees with
// it on the draws both hold (but for one, an edit), else reported with the actions. The
// date list (`dateList`: the text of datelista.txt, asked for only when the files need a
// repair) dates the national draws it names.
PairRepair planNationalRepair(const StoredNational& files, const std::function<std::string()>& dateList,
                              const RepairFolder& folder);

// What the start tells of the dates of the list out of order, past the calendar: a date
// later than that of the next draw with a date, or later than `today` (a draw is not
// dated ahead), naming the draw whose date lies outside both its neighbours' or, where that
// cannot be told, both; with the date datelista.bak holds for it when that one fits; nullopt
// when there is none. Such a date is kept as stored, and "Modifica Data Estr." corrects it.
std::optional<std::string> outOfOrderNotice(const StoredPair& files, const DateRow& today);
// The action that gives the draws whose dates break the list's order the dates datelista.bak
// holds for them that fit between their neighbours' with their own weekday (the question
// names both dates); none when there is no such date.
std::vector<RepairOption> datesFromCopy(const StoredPair& files, const DateRow& today, const RepairFolder& folder);
// Whether datelista.bak holds such a date: the only copy of it, which a change of the dates
// keeps as the generation until the list holds it. `rows`: the list's dates as read.
bool copyHoldsDatesInOrder(const StoredPair& files, const std::vector<DateRow>& rows);

// The message of a repair that could not be written: what was found, that a repair was
// needed and why it was not made (`cause`, the file error, which says what was left).
std::string failedRepairMessage(const PairRepair& repair, std::string_view cause);

// The file that keeps what a repair sets aside: `base` ("arcena.riparazione"), or when
// that is `taken` base + "2", base + "3", ...: the first free name.
std::string repairFileName(std::string_view base, const TakenName& taken);

}  // namespace qv
