/*
 * Checks and plans the three archive changes without touching any file. The typed numbers and date
 * are read into a record and a date-list row first. Each planner then takes the files as found,
 * throws when a file it needs is missing or the pair disagrees, and checks the new date against
 * its neighbours with dateFaultOf. It returns either a refusal or the writes to make, listed in a
 * fixed order: the backup steps first, then the new date list, then the draws file.
 */
#include "archive/draw_entry.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "archive/pair_repair.h"
#include "platform/errors.h"
#include "shared/text.h"

namespace qv {
namespace {

// The years a date may have: calendarFault refuses any year outside 1939..9999 before the month or
// day are looked at.
constexpr int kFirstYear = 1939;
constexpr int kLastYear = 9999;

// Gregorian rule: 1900 is not a leap year, 2000 and 2024 are.
bool leapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Expects a month of 1..12, which indexes the table directly; calendarFault ensures this before
// calling it.
int daysInMonth(int month, int year) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

// A fault of wheel 1..10 as the messages tell it.
std::string wheelFaultText(int wheel, const WheelFault& fault, bool undrawnWheels) {
  const std::string number = "sulla ruota di " + wheelName(wheel) + " il numero " + std::to_string(fault.number);
  if (fault.kind == WheelFault::Repeated)
    return number + " è ripetuto: i cinque numeri di una ruota devono essere diversi.";
  // Any fault other than Repeated is told as a number out of range, including the 0 a new draw's
  // undrawn wheel gets.
  return number + " non è valido: i numeri vanno da 1 a 90" +
         (undrawnWheels ? " (tutti 0 per una ruota non estratta)." : ".");
}

// A date that is not a real one, or of a year out of the archive's range.
std::optional<std::string> calendarFault(const DateRow& date) {
  const std::string shown = "la data " + formatDate(date.day, date.month, date.year);
  // The year is checked first, so 31/02/1900 is told as a year out of range, not as a day that
  // does not exist.
  if (date.year < kFirstYear || date.year > kLastYear)
    return shown + " non è valida (gli anni vanno dal " + std::to_string(kFirstYear) + " al " +
           std::to_string(kLastYear) + ")";
  // The month tests come first and short-circuit, so daysInMonth never indexes its table with a
  // month outside 1..12.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.month, date.year))
    return shown + " non esiste";
  return std::nullopt;
}

// A fault of a new date, and what the user can do about it.
struct DateFault {
  std::string text;
  const char* advice = "controlla il giorno, il mese e l'anno";
  // Only the "comes before draw k" fault sets it; planAdd then adds advice to correct draw k's
  // date instead.
  int after = 0;  // the earlier draw whose date it comes before, when that is the fault
};

std::string dateRefusal(const DateFault& fault) { return "Attenzione: " + fault.text + ": " + fault.advice + "."; }

// Compares year, month and day only: a different weekday still counts as the same evening.
bool sameEvening(const DateRow& date, const DrawDate& other) {
  return std::tie(date.year, date.month, date.day) == std::tie(other.year, other.month, other.day);
}

// The draw that has the evening of a date, when one has.
using EveningOf = std::function<std::optional<int>(const DateRow&)>;

// The faults of newDateFault: a date that is not a real one, a weekday that is not the
// date's own, a draw on the evening of another (`eveningOf` finds it among the earlier
// ones) or out of their order: after `previous` (draw 0: none) and before `next`.
std::optional<DateFault> dateFaultOf(const DateRow& date, const DatedDraw& previous,
                                     const std::optional<DatedDraw>& next, const EveningOf& eveningOf = {}) {
  // A real date is required first, so weekdayOf only ever sees a date that exists.
  if (auto fault = calendarFault(date)) return DateFault{*fault};
  if (const int own = weekdayOf(date.day, date.month, date.year); date.weekday != own) {
    const std::string right = weekdayNames()[own - 1];
    // A typed code outside 1..7 adds no "non ..." part, since it has no name to show.
    const std::string typed = date.weekday >= 1 && date.weekday <= 7 ? ", non " + weekdayNames()[date.weekday - 1] : "";
    return DateFault{formatDate("il", date.day, date.month, date.year) + " è " + right + typed,
                     "scegli il giorno della settimana giusto, o correggi la data"};
  }
  const auto day = std::tie(date.year, date.month, date.day);
  const auto taken = [&](int k) {
    return DateFault{"c'è già l'estrazione n° " + std::to_string(k) + " " +
                     formatDate("del", date.day, date.month, date.year) + " (un'estrazione per sera)"};
  };
  const DrawDate& before = previous.date;
  if (previous.draw > 0 && sameEvening(date, before)) return taken(previous.draw);
  // Tuple comparison is by year, then month, then day. A date before the previous draw's may be
  // the evening of a still earlier draw; when eveningOf is given (only planAdd gives it), that
  // draw is named as taken instead.
  if (previous.draw > 0 && day < std::tie(before.year, before.month, before.day)) {
    if (const auto other = eveningOf ? eveningOf(date) : std::nullopt) return taken(*other);
    return DateFault{"la data " + formatDate(date.day, date.month, date.year) +
                         " viene prima di quella dell'estrazione n° " + std::to_string(previous.draw) + " (" +
                         formatDate(before.day, before.month, before.year) + ")",
                     "controlla il giorno, il mese e l'anno", previous.draw};
  }
  // With no next draw, there is no upper bound on the date.
  if (!next) return std::nullopt;
  const DrawDate& after = next->date;
  if (sameEvening(date, after)) return taken(next->draw);
  // For example, 01/03/2024 against a next draw of 28/02/2024 compares (2024,3,1) > (2024,2,28)
  // and is refused.
  if (day > std::tie(after.year, after.month, after.day)) {
    return DateFault{"la data " + formatDate(date.day, date.month, date.year) + " viene dopo quella dell'estrazione n° " +
                     std::to_string(next->draw) + " (" + formatDate(after.day, after.month, after.year) + ")"};
  }
  return std::nullopt;
}

// The draw of the archive, up to draw `last`, that has the evening of `date`, if one has:
// by the built-in calendar up to its last draw, then by the list's rows.
std::optional<int> drawOfEvening(const DateRow& date, const std::vector<DateRow>& rows, int last) {
  // Draw i+1 is calendar[i]. Only draws up to `last` are searched, so the new draw's own row is
  // never matched.
  const std::vector<DrawDate> calendar = calendarDates(std::min(last, kLastCalendarDraw));
  for (size_t i = 0; i < calendar.size(); ++i)
    if (sameEvening(date, calendar[i])) return static_cast<int>(i) + 1;
  // Past the calendar, only rows that exist are searched. A row of day 0 cannot match, since the
  // date has already passed calendarFault.
  for (int d = kLastCalendarDraw + 1; d <= std::min(last, static_cast<int>(rows.size())); ++d)
    if (sameEvening(date, DrawDate{std::nullopt, rows[d - 1].day, rows[d - 1].month, rows[d - 1].year})) return d;
  return std::nullopt;
}

// The refusal of a date other than the built-in calendar's for draw n (up to 6731), which
// the viewer shows whatever the date list says.
std::optional<std::string> calendarDateRefusal(int n, const DateRow& date) {
  // The weekday must match as well as the day: the calendar row's weekday code is the one the
  // viewer shows.
  const DateRow calendar = calendarRow(n);
  if (std::tie(date.weekday, date.day, date.month, date.year) ==
      std::tie(calendar.weekday, calendar.day, calendar.month, calendar.year))
    return std::nullopt;
  return "Attenzione: l'estrazione n° " + std::to_string(n) + " è di " + weekdayNames()[calendar.weekday - 1] + " " +
         formatDate(calendar.day, calendar.month, calendar.year) + ": le date delle estrazioni fino alla n° " +
         std::to_string(kLastCalendarDraw) + " sono quelle del calendario del programma. Scrivi questa data.";
}

// A file a change needs, or qv::Error when it is missing.
const std::string& present(const std::optional<std::string>& file, const char* name, std::string_view outcome) {
  // The message ends with `outcome`, so the user learns that the change was not made.
  if (!file) throw Error("Attenzione: manca il file " + std::string(name) + ". " + std::string(outcome));
  return *file;
}

}  // namespace

std::optional<std::string> drawFault(std::span<const int, kPositions> numbers, bool undrawnWheels) {
  for (int w = 1; w <= kWheels; ++w) {
    // Wheel w covers positions 5(w-1)..5w-1; for example, wheel 2 is positions 5..9.
    const std::span<const int, 5> wheel(numbers.data() + 5 * (w - 1), 5);
    std::optional<WheelFault> fault = wheelFault(wheel);
    // A new draw draws every wheel.
    if (!fault && !undrawnWheels && wheel[0] == 0) fault = WheelFault{WheelFault::OutOfRange, 0};
    // Stops at the first faulty wheel, so only one fault is ever reported.
    if (fault) return wheelFaultText(w, *fault, undrawnWheels);
  }
  return std::nullopt;
}

std::optional<std::string> drawFault(const DrawRecord& record, bool undrawnWheels) {
  std::array<int, kPositions> numbers{};
  std::copy(record.begin(), record.end(), numbers.begin());
  return drawFault(numbers, undrawnWheels);
}

std::optional<std::string> newDateFault(const DateRow& date, const DatedDraw& previous,
                                        const std::optional<DatedDraw>& next) {
  // Edits and updates get no evening search and no advice: only the fault's text.
  if (auto fault = dateFaultOf(date, previous, next)) return fault->text;
  return std::nullopt;
}

DatedDraw previousDatedDraw(int n, const std::vector<DateRow>& dates) {
  int d = n - 1;
  while (d > kLastCalendarDraw && (d > static_cast<int>(dates.size()) || dates[d - 1].day == 0)) --d;
  // For n of 1 or less, no earlier draw exists; the result is draw 0, which dateFaultOf treats as
  // none.
  if (d < 1) return {};
  // A fresh weekday text: drawDate only carries it over for a draw of 0 or less, and d is at least
  // 1 here.
  std::string walk;
  return {d, drawDate(d, dates, walk)};
}

Checked<DrawRecord> readTypedDraw(const DrawTexts& boxes, bool undrawnWheels) {
  std::array<int, kPositions> numbers{};
  for (int k = 0; k < kPositions; ++k) numbers[k] = strToInt(boxes[k]);

  Checked<DrawRecord> result;
  if (const auto fault = drawFault(numbers, undrawnWheels)) {
    result.refusal = "Attenzione: " + *fault;
    return result;
  }
  // The numbers have passed drawFault, so each fits a byte.
  for (int k = 0; k < kPositions; ++k) result.value[k] = static_cast<std::uint8_t>(numbers[k]);
  return result;
}

Checked<DateRow> readTypedDate(std::string_view weekday, std::string_view day, std::string_view month,
                               std::string_view year) {
  Checked<DateRow> result;
  // An unknown weekday is refused before the day, month and year are read.
  const auto code = weekdayCode(weekday);
  if (!code) {
    result.refusal = "Attenzione: \"" + std::string(weekday) +
                     "\" non è un giorno della settimana: scegli il giorno dall'elenco (da lunedì a domenica).";
    return result;
  }
  const auto d = tryStrToInt(day), m = tryStrToInt(month), y = tryStrToInt(year);
  if (!d || !m || !y) {
    result.refusal = dateRefusal({"la data " + std::string(day) + "/" + std::string(month) + "/" +
                                  std::string(year) + " non esiste"});
    return result;
  }
  // Number 0: the planners number the line themselves.
  result.value = {0, *code, *d, *m, *y};
  if (const auto fault = calendarFault(result.value)) result.refusal = dateRefusal({*fault});
  return result;
}

FileWrites keptDateList(const StoredPair& files, const std::vector<DateRow>& rows) {
  // No backup step when there is no live list, when the backup holds more lines, or when
  // copyHoldsDatesInOrder says the backup holds a date that puts the list's order back.
  if (!files.dateList ||
      (files.backupDateList && dateLineCount(*files.backupDateList) > dateLineCount(*files.dateList)) ||
      copyHoldsDatesInOrder(files, rows))
    return {};
  return {keptAsGeneration(kDateListName, kDateListBackupName)};
}

Checked<FileWrites> planAdd(const StoredPair& files, const DrawRecord& record, const DateRow& date) {
  const std::string_view outcome = "L'estrazione non è stata aggiunta.";
  // Both files must be present, and the pair must agree, before anything is parsed or checked.
  const std::string& archive = present(files.archive, kArchiveName, outcome);
  const std::string& dateList = present(files.dateList, kDateListName, outcome);
  refuseDisagreement(files, outcome);
  const int count = wholeRecords(archive);
  // The new draw would be number count+1; at 9999 records, that number no longer fits the list's
  // four digits.
  if (count >= kLastNumberedDraw) {
    throw Error("Attenzione: l'archivio contiene già " + std::to_string(count) +
                " estrazioni: il file datelista.txt numera le estrazioni con quattro cifre e non può contenerne "
                "altre. L'estrazione non è stata aggiunta.");
  }
  const DateList dates = parseDateList(dateList);
  Checked<FileWrites> plan;
  const int number = count + 1;
  // Draw 6731 gets only the calendar's date check. Draw 6732 onward is checked against the nearest
  // earlier dated draw, with no next draw.
  if (number <= kLastCalendarDraw) {
    if (const auto refusal = calendarDateRefusal(number, date)) {
      plan.refusal = *refusal;
      return plan;
    }
  } else if (auto fault = dateFaultOf(date, previousDatedDraw(number, dates.rows), std::nullopt,
                                      [&](const DateRow& evening) { return drawOfEvening(evening, dates.rows, count); })) {
    // Either date may be the wrong one: the earlier draw's is corrected with the date edit.
    const std::string advice = std::string(fault->advice) + "; se invece è sbagliata la data dell'estrazione n° " +
                               std::to_string(fault->after) + ", correggila prima con \"Modifica Data Estr.\"";
    // When the fault is an order fault, the advice names the earlier draw whose date may be the
    // wrong one.
    plan.refusal = fault->after ? "Attenzione: " + fault->text + ": " + advice + "." : dateRefusal(*fault);
    return plan;
  }
  // The header as it is (two zero bytes for a file too short to have one), the
  // complete records, then the new one; a partial last record is left behind.
  std::string added = archive.size() >= kHeaderSize ? archive.substr(0, kHeaderSize) : std::string(kHeaderSize, '\0');
  // Exactly `count` whole records are copied, so a partial last record is dropped and the new
  // record goes right after the last whole one.
  if (count > 0) added.append(archive, kHeaderSize, static_cast<size_t>(count) * kRecordSize);
  added.append(reinterpret_cast<const char*>(record.data()), record.size());
  // Backup steps come first in the list, then the new date list, then the draws file.
  plan.value = keptDateList(files, dates.rows);
  plan.value.push_back(keptAsGeneration(kArchiveName, kArchiveBackupName));
  // The list is cut or padded to `count` lines, so the new line is line count+1 and matches the
  // new draw's number.
  plan.value.push_back({kDateListName, firstDateLines(dateList, count) +
                                           formatDateLine(number, date.weekday, date.day, date.month, date.year) +
                                           "\r\n",
                        std::nullopt});
  plan.value.push_back({kArchiveName, std::move(added), std::nullopt});
  return plan;
}

Checked<FileWrites> planDrawEdit(const StoredPair& files, int d, const DrawRecord& shown, const DrawRecord& record) {
  const std::string_view outcome = "L'estrazione non è stata modificata.";
  const std::string& archive = present(files.archive, kArchiveName, outcome);
  refuseDisagreement(files, outcome);
  // Built before the check, so a draw the file does not hold throws before any refusal is made.
  std::string edited = replaceDraw(archive, d, record);
  Checked<FileWrites> plan;
  // As the window showed it: a number that does not read as not drawn.
  if (shownRecord(recordBytes(archive, d)) != shown) {
    plan.refusal = "Attenzione: i numeri dell'estrazione n° " + std::to_string(d) +
                   " sono stati modificati da un'altra copia di Quadrivento dopo che li hai visti: l'estrazione non è "
                   "stata modificata. Ora sono mostrati i numeri salvati; se serve, ripeti la modifica.";
    return plan;
  }
  plan.value = {keptAsGeneration(kArchiveName, kArchiveBackupName), {kArchiveName, std::move(edited), std::nullopt}};
  return plan;
}

std::optional<DateRow> heldDate(const std::vector<DateRow>& rows, int d) {
  if (d < 1 || d > static_cast<int>(rows.size())) return std::nullopt;
  const DateRow& row = rows[static_cast<size_t>(d) - 1];
  // A row numbered for another draw, or a row of day 0, holds no date for d.
  if (row.number != d || row.day == 0) return std::nullopt;
  return row;
}

std::string sameDateText(int d, const DateRow& date) {
  // Expects a weekday of 1..7, which indexes the names.
  return "La data dell'estrazione n° " + std::to_string(d) + " è già " + weekdayNames()[date.weekday - 1] + " " +
         formatDate(date.day, date.month, date.year) + ": non c'è nulla da modificare.";
}

std::optional<std::string> dateEditRefusal(const std::vector<DateRow>& rows, int d, const DateRow& date) {
  // The dates around it: the nearest before and after it that the list gives (a missing
  // one says nothing of the order).
  std::optional<DatedDraw> next;
  // The nearest later row with a date; rows of day 0 are skipped, since they say nothing of the
  // order.
  for (int after = d + 1; !next && after <= static_cast<int>(rows.size()); ++after)
    if (const DateRow& row = rows[after - 1]; row.day != 0)
      next = DatedDraw{after, DrawDate{std::nullopt, row.day, row.month, row.year}};
  const auto fault = dateFaultOf(date, previousDatedDraw(d, rows), next);
  return fault ? std::optional(dateRefusal(*fault)) : std::nullopt;
}

Checked<FileWrites> planDateEdit(const StoredPair& files, int d, const std::optional<DateRow>& shown,
                                 const DateRow& date) {
  const std::string_view outcome = "La data non è stata modificata.";
  const std::string& dateList = present(files.dateList, kDateListName, outcome);
  // Throws here for a draw outside 1..9999, before any check is made.
  std::string edited = replaceDateLine(dateList, d, date);
  // The dates as the load reads them: up to a line that does not read.
  const std::vector<DateRow> rows = parseDateList(dateList).rows;
  const std::optional<DateRow> held = heldDate(rows, d);
  // Compares weekday and date, leaving out the line's number. Nullopt compares as all zeros, so
  // only nullopt matches nullopt.
  const auto fields = [](const std::optional<DateRow>& row) {
    return row ? std::tuple(row->weekday, row->day, row->month, row->year) : std::tuple(0, 0, 0, 0);
  };
  // The agreement check receives, as a function, the pair with the edited list in place of the
  // live one.
  refuseDisagreement(files, outcome, [&] {
    StoredPair after = files;
    after.dateList = edited;
    return after;
  });
  Checked<FileWrites> plan;
  if (held.has_value() != shown.has_value() || fields(held) != fields(shown)) {
    plan.refusal = "Attenzione: la data dell'estrazione n° " + std::to_string(d) +
                   " è stata modificata da un'altra copia di Quadrivento dopo che l'hai vista: la data non è stata "
                   "modificata. Ora è mostrata la data salvata; se serve, ripeti la modifica.";
    return plan;
  }
  // Only a held date can equal the new one, since the new date has a real day.
  if (held && fields(held) == fields(date)) {
    plan.refusal = sameDateText(d, date);
    return plan;
  }
  if (auto refusal = dateEditRefusal(rows, d, date)) {
    plan.refusal = std::move(*refusal);
    return plan;
  }
  plan.value = keptDateList(files, rows);
  plan.value.push_back({kDateListName, std::move(edited), std::nullopt});
  return plan;
}

std::string replaceDraw(std::string_view archive, int d, const DrawRecord& record) {
  if (d < 1 || d > wholeRecords(archive)) {
    throw Error("Attenzione: l'estrazione n° " + std::to_string(d) +
                " non è nel file arcena.sl1: l'estrazione non è stata modificata.");
  }
  std::string out(archive);
  // Draw d's record starts kHeaderSize + (d-1)*kRecordSize bytes in; draw 1 follows the header
  // directly.
  std::copy(record.begin(), record.end(), out.begin() + kHeaderSize + static_cast<size_t>(d - 1) * kRecordSize);
  return out;
}

std::string replaceDateLine(std::string_view dateList, int d, const DateRow& date) {
  std::string decoded;
  // `decoded` owns the text when the list was saved in UTF-16; otherwise the lines are views of
  // dateList.
  std::vector<std::string> lines = splitLines(dateListText(dateList, decoded));
  if (d < 1 || d > kLastNumberedDraw) {
    throw Error("Attenzione: il file datelista.txt non può avere la riga dell'estrazione n° " + std::to_string(d) +
                ": la data non è stata modificata.");
  }
  // The lines a list cut short lacks before it.
  for (int n = static_cast<int>(lines.size()) + 1; n < d; ++n) lines.push_back(missingDateLine(n));
  // A d exactly one past the last line gets a new line, which is filled just below.
  if (d > static_cast<int>(lines.size())) lines.emplace_back();
  lines[d - 1] = formatDateLine(d, date.weekday, date.day, date.month, date.year);
  // Every line, including the ones kept, is written back ended by CR LF.
  return joinLinesCrlf(lines);
}

}  // namespace qv
