#pragma once
// The checks of a new draw and of a new date, which serve the add, the edits and the
// update, the draws and dates typed by the user, and the new contents of the files
// after adding a draw, editing a draw or editing a draw's date. Nothing here touches a
// file: the callers read the files, build the new contents here and put them in place
// together.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/stored_files.h"
#include "platform/errors.h"

namespace qv {

// The texts of the 50 number boxes, archive positions 1..50.
using DrawTexts = std::array<std::string, kPositions>;

// The fault of a draw's numbers as the messages tell it ("sulla ruota di Bari il numero
// 0 non è valido: i numeri vanno da 1 a 90."), the first reading the wheels from Bari to
// Venezia with qv::wheelFault; nullopt when there is none. Every wheel of a new draw is
// drawn; `undrawnWheels` allows wheels of five zeros, as the edit of a stored draw does.
std::optional<std::string> drawFault(std::span<const int, kPositions> numbers, bool undrawnWheels);
std::optional<std::string> drawFault(const DrawRecord& record, bool undrawnWheels);

// A draw and its date as the viewer shows it; draw 0 for none.
struct DatedDraw {
  int draw = 0;
  DrawDate date;
};
// The nearest draw before n that has a date, as the viewer shows it: the built-in calendar
// up to its last draw, past it row d-1 of `dates` for draw d (a row of day 0 holds none).
DatedDraw previousDatedDraw(int n, const std::vector<DateRow>& dates);

// The fault of a new date of a draw as the messages tell it ("la data 31/04/2024 non
// esiste"), or nullopt: a real date of a year from 1939 to 9999 whose weekday is its own,
// after that of `previous` (qv::previousDatedDraw; draw 0: none) and before that of `next`
// when there is one.
std::optional<std::string> newDateFault(const DateRow& date, const DatedDraw& previous,
                                        const std::optional<DatedDraw>& next = std::nullopt);

// Reads the 50 boxes with the standard integer conversion (a text that is not a
// whole number throws ConversionError) and checks them with qv::drawFault.
Checked<DrawRecord> readTypedDraw(const DrawTexts& boxes, bool undrawnWheels);

// Reads a typed weekday (one of "lunedì" .. "domenica", in any case), day, month
// and year into a date list row (its number left 0). Refuses an unknown weekday and
// a date that does not exist or whose year is not between 1939 and 9999.
Checked<DateRow> readTypedDate(std::string_view weekday, std::string_view day, std::string_view month,
                               std::string_view year);

// The plans of the three changes a user makes: the files to put in place, from the
// files as found. Each throws qv::ArchiveDisagreement, adding what it did not do, while
// the files disagree (qv::pairFault), and qv::Error when a file it changes is missing or
// does not read; the draws file before an add or an edit is kept as arcena2.sl1, the
// date list before an add or a date edit as datelista.bak.

// The step that keeps the live date list as datelista.bak before a change of the dates;
// none while datelista.bak holds more lines (a longer history, kept until the list is
// as long) or a date that puts back the list's order (qv::copyHoldsDatesInOrder).
// `rows`: the live list's dates as read (parseDateList).
FileWrites keptDateList(const StoredPair& files, const std::vector<DateRow>& rows);

// Appends a draw: its record after the last complete record of the draws file (the
// header kept, a partial last record left behind), and its date line, numbered by the
// new draw count, after the line of the last draw (the lines a list cut short lacks
// before it written by qv::firstDateLines). A draw up to 6731 takes the built-in
// calendar's date (qv::calendarRow), which the viewer shows: any other is refused, naming
// it; a later one is refused when qv::newDateFault refuses its date after the nearest
// earlier one, the refusal saying that a wrong date of that draw is corrected with
// "Modifica Data Estr.". Throws also when the archive already holds the last draw a date
// line can number.
Checked<FileWrites> planAdd(const StoredPair& files, const DrawRecord& record, const DateRow& date);

// Replaces the record of draw d, which the window showed as `shown` (qv::shownRecord: a
// number that does not read as 0), whether it reads or not. Refuses when the draws file
// holds other numbers for it now: another copy of the program changed it since, and its
// change stays.
Checked<FileWrites> planDrawEdit(const StoredPair& files, int d, const DrawRecord& shown, const DrawRecord& record);

// Replaces the date line of draw d, whose date the window showed as `shown` (nullopt: as
// a line that does not read). Refuses when the list holds another date for it now (another
// copy changed it since), the date the draw already has (qv::sameDateText), and a date
// that qv::newDateFault refuses, between the nearest dates before and after it. It may
// mend a date list whose line d does not read.
Checked<FileWrites> planDateEdit(const StoredPair& files, int d, const std::optional<DateRow>& shown,
                                 const DateRow& date);

// The date of draw d as `rows` (the date list as read, row d-1 for draw d) hold it: nullopt
// when its row is no date of draw d (another draw's number, or no date read).
std::optional<DateRow> heldDate(const std::vector<DateRow>& rows, int d);

// What a date edit says of a new date that is the one draw d already has ("La data
// dell'estrazione n° 7000 è già venerdì 21/08/2026: ..."): nothing is written.
std::string sameDateText(int d, const DateRow& date);

// The refusal of `date` as the new date of draw d, between the dates of draws d-1 and d+1
// in `rows` (the date list as read, row d-1 for draw d; a row of day 0 holds no date), by
// qv::newDateFault; nullopt when it may be the draw's date.
std::optional<std::string> dateEditRefusal(const std::vector<DateRow>& rows, int d, const DateRow& date);

// The draws file with the record of draw `d` replaced; every other byte kept.
// Throws qv::Error when the file holds no draw `d`.
std::string replaceDraw(std::string_view archive, int d, const DrawRecord& record);

// The date list with line `d` replaced by `date`, numbered `d`; the other lines kept, and
// the lines a list cut short lacks before it written (qv::missingDateLine). Throws
// qv::Error for a draw no line can number.
std::string replaceDateLine(std::string_view dateList, int d, const DateRow& date);

}  // namespace qv
