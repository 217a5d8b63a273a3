#pragma once
// Internal to the repair of the archive's files (pair_repair.cpp, date_list_repair.cpp,
// national_repair.cpp): the draws' pair as the repair sees it, and the plans of the date
// list: its lines put back in their places, its weekdays mended, the lines of calendar
// draws written, the dates of draws the draws file lacks taken out.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/repair_items.h"
#include "archive/repair_texts.h"

namespace qv::repair {

// The draws file, the date list and their copies arcena2.sl1 and datelista.bak.
struct Pair {
  Items archive, dates, generation, backup;
  // The lines a repair writes anew, which the items of the lists it makes are views of.
  std::shared_ptr<std::deque<std::string>> made = std::make_shared<std::deque<std::string>>();

  std::string_view madeLine(std::string line) { return made->emplace_back(std::move(line)); }
};

// The dates of the pair's draws: the list's, or those of its copy datelista.bak.
inline DrawDates datesOf(const Pair& p) { return {{p.dates, p.backup}}; }

// What keeps line n of the date list from dating draw n.
std::string lineFault(std::string_view text, int n);

// The first line of the list (from 1) that is not in the place of its draw: empty, of
// another number, or of a number that does not read; 0 when every line is in its place.
// A line in its place that gives no date costs its draw's date alone: it is no fault.
int firstOutOfPlace(const Items& list);
// Every line of the list is in its place (each may give its date or not).
bool linesInPlace(const Items& list);
// The lines of a list from the first up to one out of its place: none of a list that does
// not read.
int placedLines(const Items& list);

// Dates of draws the draws file does not hold.
void cutDatesWithoutDraws(Pair& p, Plan& plan);

// Puts every line of the date list at the place its draw number says, for a list whose
// lines were moved (an empty line inserted, lines swapped, a line lost): no draw takes
// another draw's date, and no line that dates its draw is lost or changed. A place that no
// line of the list dates takes the line of datelista.bak of its number; up to the
// calendar's last draw, else the calendar's date; past it, the draw's number alone, which
// dates nothing, so that the lines after it keep their places. Lines that date no draw (a number no draw has, a
// second line of a draw with another date where neither is in its place) stay in the file
// set aside. Nothing changes for a list whose lines are all in their places.
void placeDateLines(Pair& p, Plan& plan);

// Gives every line whose weekday is not its date's own the date's weekday: the date stays.
void mendWeekdays(Pair& p, Plan& plan);

// Writes the lines that the list lacks at its end (a list missing, emptied or cut short):
// a draw never leaves the archive for want of its date. Each takes the line of
// datelista.bak of its number when it reads, else up to the calendar's last draw the
// calendar's date (the one shown), past it the draw's number alone ("data mancante"),
// which "Aggiornamento Rapido" or "Modifica Data Estr." fills.
void fillMissingLines(Pair& p, Plan& plan);

// A copy of the list (datelista.bak) read by the numbers its lines carry: each line at the
// place of its number, however the others were moved or garbled (of several lines of one
// number, the one in its place or the first of copies alike); a place no line takes is
// empty.
Items placedByNumber(const Items& list);

// The dates shown (past the calendar) that an action changes into others, by number.
std::vector<int> changedDates(const Items& before, const Items& after);

// The rows of a list's lines by draw: row d-1 the date of draw d where the line in its place
// gives it, else a row of day 0.
std::vector<DateRow> rowsByDraw(const Items& list);

// A date of the list past the calendar that breaks its order, each draw named once. Of two
// draws whose dates are out of order, the one to blame is the one whose date lies outside
// those of both its neighbours while theirs are in order; where that cannot be told, both.
struct DateOutOfOrder {
  int draw = 0;         // the draw whose date breaks the order
  int neighbour = 0;    // the draw its date is named against; 0: today
  bool later = true;    // its date is later than the neighbour's (or today's), else earlier
  bool either = false;  // the neighbour's date may as well be the wrong one
};
// Of draws up to `drawn`, their dates `rows` (qv::repair::rowsByDraw), and, with `today`,
// the dates later than it.
std::vector<DateOutOfOrder> datesOutOfOrder(const std::vector<DateRow>& rows, int drawn,
                                            const std::optional<DateRow>& today);
// Of the draws `found` names against another draw (both of a pair that cannot be told
// apart; not a date only later than today), the dates the copy `copy` (its rows by draw)
// gives them that fit strictly between those of their neighbours in `rows`, and up to
// `today` when given, with their own weekday: by draw.
std::map<int, DateRow> fittingCopyDates(const std::vector<DateRow>& rows, const std::vector<DateRow>& copy, int drawn,
                                        const std::vector<DateOutOfOrder>& found, const std::optional<DateRow>& today);

}  // namespace qv::repair
